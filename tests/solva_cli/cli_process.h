// Runs the built solva_cli binary as a child process against a simulated
// chip state file and collects its exit status and standard output.
#pragma once

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <utility>
#include <vector>

#include "chipsim/state_file.h"
#include "cli_test_support.h"

extern char** environ;

namespace cli_test {

struct CliRun {
  int status = -1;     // the process's exit status
  std::string out;     // standard output
  std::string err;     // standard error
  bool ended = false;  // false: still running at the bound, then killed
};

// Environment variables set for a run over the ones runCli sets itself.
using Environment = std::vector<std::pair<std::string, std::string>>;

// A run that has not ended after this long is stuck: it is killed and the
// test fails. A run that works ends long before.
inline constexpr std::chrono::seconds kRunBound{60};

// Starts solva_cli with arguments, SOLVA_HID_SIM = stateFile and a settings
// file that does not exist (so that no developer's settings leak in), then
// the variables of `environment`. Its output goes to files named after
// `name` in dir. `launcher`, when given, is a program (its full path first)
// and arguments that start solva_cli (as another user, say). Returns the
// process id, or -1.
inline pid_t startCli(const ScratchDir& dir, const std::string& stateFile, const std::vector<std::string>& arguments,
                      const Environment& environment = {}, const std::string& name = "cli",
                      const std::vector<std::string>& launcher = {}) {
  Environment settings{{"SOLVA_HID_SIM", stateFile}, {"SOLVA_SETTINGS", dir.file("no-such-settings.conf")}};
  settings.insert(settings.end(), environment.begin(), environment.end());
  std::vector<std::string> env;
  for (char** e = environ; *e != nullptr; ++e) env.emplace_back(*e);
  for (const auto& [key, value] : settings) {
    std::erase_if(env, [&key](const std::string& e) { return e.rfind(key + "=", 0) == 0; });
    env.push_back(key + "=" + value);
  }

  std::vector<std::string> args = launcher;
  args.push_back(SOLVA_CLI_PATH);
  args.insert(args.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv, envp;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  for (std::string& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);

  const std::string outPath = dir.file(name + "-stdout.txt");
  const std::string errPath = dir.file(name + "-stderr.txt");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  pid_t pid = 0;
  const bool started = posix_spawn(&pid, args[0].c_str(), &actions, nullptr, argv.data(), envp.data()) == 0;
  posix_spawn_file_actions_destroy(&actions);
  return started ? pid : -1;
}

// Waits for the run started as `name` to end, at most kRunBound.
inline CliRun finishCli(const ScratchDir& dir, pid_t pid, const std::string& name = "cli") {
  CliRun run;
  if (pid > 0) {
    const auto deadline = std::chrono::steady_clock::now() + kRunBound;
    int wstatus = 0;
    pid_t done = 0;
    while ((done = ::waitpid(pid, &wstatus, WNOHANG)) == 0 && std::chrono::steady_clock::now() < deadline) {
      const timespec pause{0, 2'000'000};
      ::nanosleep(&pause, nullptr);
    }
    if (done == 0) {
      ::kill(pid, SIGKILL);
      ::waitpid(pid, &wstatus, 0);
      ADD_FAILURE() << "solva_cli did not end within " << kRunBound.count() << " s";
    } else {
      run.ended = true;
      if (done == pid && WIFEXITED(wstatus)) run.status = WEXITSTATUS(wstatus);
    }
  }
  run.out = readFile(dir.file(name + "-stdout.txt"));
  run.err = readFile(dir.file(name + "-stderr.txt"));
  return run;
}

inline CliRun runCli(const ScratchDir& dir, const std::string& stateFile, const std::vector<std::string>& arguments,
                     const Environment& environment = {}) {
  return finishCli(dir, startCli(dir, stateFile, arguments, environment));
}

// The state file as the simulation left it.
inline chipsim::State readState(const std::string& stateFile) {
  const chipsim::ParsedState parsed = chipsim::parseStateText(readFile(stateFile));
  if (!parsed.errors.empty()) ADD_FAILURE() << "state file malformed: " << parsed.errors.front();
  return parsed.state;
}

}  // namespace cli_test
