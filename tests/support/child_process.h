// A program the tests start and stop themselves: started with extra environment
// variables, optionally with a pipe from one of its file descriptors, stopped
// (and waited for) when the object goes away. Used for the X server, the session
// bus and the programs under test.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace testsupport {

class ChildProcess {
 public:
  struct Options {
    std::vector<std::string> argv;           // argv[0] is looked up on PATH
    std::map<std::string, std::string> env;  // set on top of this process's environment
    std::vector<std::string> unsetEnv;       // removed from it
    int outputFd = -1;                       // child's fd whose writes Output() reads; -1: none
    bool quiet = true;                       // child's stdout and stderr to /dev/null
  };

  ChildProcess() = default;
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  // Starts the program; false (with Error() telling why) when it cannot be run.
  bool Start(const Options& options);
  const std::string& Error() const { return m_error; }

  pid_t Pid() const { return m_pid; }
  bool Running();

  // Reads from the output pipe until `done(text so far)` holds, the pipe closes or
  // the time is up; returns what was read.
  std::string ReadOutputUntil(bool (*done)(const std::string&), std::chrono::milliseconds limit);

  // SIGTERM, a bounded wait, then SIGKILL; also to the child's process group,
  // which holds what the child itself started.
  void Stop();

  // Exit status after the child ended (as waitpid gives it), when it has.
  std::optional<int> WaitStatus() const { return m_status; }

 private:
  bool Reap(bool block);

  pid_t m_pid = -1;
  int m_outputRead = -1;
  std::string m_output;
  std::string m_error;
  std::optional<int> m_status;
};

// True when `program` is found on PATH (or is an executable path).
bool ProgramOnPath(const std::string& program);

}  // namespace testsupport
