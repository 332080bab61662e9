/*
 * Starts a helper program with posix_spawnp in a process group of its own, with this process's
 * environment changed by the options, and stops it by signalling that whole group. Start checks
 * the program can be found, can route one child descriptor into a pipe that ReadOutputUntil
 * drains, and records the pid. Running and Reap record the exit status through waitpid. Stop sends
 * SIGTERM and then SIGKILL, and reaps whatever remains of the group; the destructor calls it too.
 */
#include "tests/support/child_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <thread>

extern char** environ;

namespace testsupport {
namespace {

using Clock = std::chrono::steady_clock;

// Order decides: inherited variables first, then the removals, then the options' values; entries
// without '=' are dropped, and the result is sorted by name.
std::vector<std::string> MergedEnvironment(const ChildProcess::Options& options) {
  std::map<std::string, std::string> merged;
  for (char** e = environ; *e; ++e) {
    const char* eq = std::strchr(*e, '=');
    if (eq) merged[std::string(*e, static_cast<size_t>(eq - *e))] = eq + 1;
  }
  for (const std::string& name : options.unsetEnv) merged.erase(name);
  for (const auto& [name, value] : options.env) merged[name] = value;
  std::vector<std::string> out;
  for (const auto& [name, value] : merged) out.push_back(name + "=" + value);
  return out;
}

// The pointers refer into strings, which must stay alive and unchanged until the spawn has
// happened.
std::vector<char*> Pointers(std::vector<std::string>& strings) {
  std::vector<char*> out;
  for (std::string& s : strings) out.push_back(s.data());
  out.push_back(nullptr);
  return out;
}

}  // namespace

// A name with a slash is checked as given; otherwise every PATH entry is tried as a directory,
// including an empty last one after a trailing colon.
bool ProgramOnPath(const std::string& program) {
  if (program.find('/') != std::string::npos) return access(program.c_str(), X_OK) == 0;
  const char* path = std::getenv("PATH");
  std::string dirs = path ? path : "/usr/bin:/bin";
  size_t start = 0;
  while (start <= dirs.size()) {
    size_t end = dirs.find(':', start);
    if (end == std::string::npos) end = dirs.size();
    const std::string candidate = dirs.substr(start, end - start) + "/" + program;
    struct stat st {};
    if (stat(candidate.c_str(), &st) == 0 && S_ISREG(st.st_mode) && access(candidate.c_str(), X_OK) == 0) return true;
    start = end + 1;
  }
  return false;
}

ChildProcess::~ChildProcess() { Stop(); }

bool ChildProcess::Start(const Options& options) {
  m_error.clear();
  if (options.argv.empty()) {
    m_error = "no program given";
    return false;
  }
  if (!ProgramOnPath(options.argv[0])) {
    m_error = options.argv[0] + " is not installed";
    return false;
  }
  int pipeFds[2] = {-1, -1};
  // Close-on-exec keeps both pipe ends out of the child; only the dup2 copy on outputFd is
  // inherited.
  if (options.outputFd >= 0 && pipe2(pipeFds, O_CLOEXEC) != 0) {
    m_error = std::string("pipe: ") + std::strerror(errno);
    return false;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // Quiet sends stdout and stderr to /dev/null, except the descriptor routed into the pipe.
  if (options.quiet) {
    if (options.outputFd != 1) posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    if (options.outputFd != 2) posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  }
  if (options.outputFd >= 0) posix_spawn_file_actions_adddup2(&actions, pipeFds[1], options.outputFd);
  // stdin always reads /dev/null, so the child never waits on the terminal.
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);

  // What the child starts and leaves behind (services a bus starts on demand)
  // comes back to this process when orphaned, so Stop can reap it.
  prctl(PR_SET_CHILD_SUBREAPER, 1);

  posix_spawnattr_t attr;
  posix_spawnattr_init(&attr);
  posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGMASK);
  // Group 0 makes the child's pid its group id, which Stop relies on when signalling -pid.
  posix_spawnattr_setpgroup(&attr, 0);  // a process group of its own
  sigset_t none;
  sigemptyset(&none);
  // An empty mask keeps the child from inheriting signals blocked in this process.
  posix_spawnattr_setsigmask(&attr, &none);

  std::vector<std::string> args = options.argv;
  std::vector<std::string> env = MergedEnvironment(options);
  std::vector<char*> argPtrs = Pointers(args);
  std::vector<char*> envPtrs = Pointers(env);
  const int rc = posix_spawnp(&m_pid, args[0].c_str(), &actions, &attr, argPtrs.data(), envPtrs.data());
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attr);
  // The parent drops its write end, so reads see end of file once the child closes its copy.
  if (pipeFds[1] >= 0) close(pipeFds[1]);
  if (rc != 0) {
    m_pid = -1;
    if (pipeFds[0] >= 0) close(pipeFds[0]);
    m_error = args[0] + ": " + std::strerror(rc);
    return false;
  }
  m_outputRead = pipeFds[0];
  m_status.reset();
  return true;
}

bool ChildProcess::Reap(bool block) {
  if (m_pid <= 0) return true;
  int status = 0;
  const pid_t r = waitpid(m_pid, &status, block ? 0 : WNOHANG);
  // ECHILD counts as ended even though status then stays 0.
  if (r == m_pid || (r < 0 && errno == ECHILD)) {
    m_status = status;
    return true;
  }
  return false;
}

bool ChildProcess::Running() {
  // Once a status is recorded, waitpid is not called again.
  if (m_pid <= 0 || m_status) return false;
  return !Reap(false);
}

// Reads in 256-byte chunks until done accepts the text, the deadline passes, or the pipe ends or
// errs, which closes it; output accumulates across calls.
std::string ChildProcess::ReadOutputUntil(bool (*done)(const std::string&), std::chrono::milliseconds limit) {
  const auto deadline = Clock::now() + limit;
  while (m_outputRead >= 0 && !done(m_output)) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    if (left.count() <= 0) break;
    pollfd p{m_outputRead, POLLIN, 0};
    if (poll(&p, 1, static_cast<int>(left.count())) <= 0) continue;
    char buffer[256];
    const ssize_t n = read(m_outputRead, buffer, sizeof buffer);
    if (n <= 0) {
      close(m_outputRead);
      m_outputRead = -1;
      break;
    }
    m_output.append(buffer, static_cast<size_t>(n));
  }
  return m_output;
}

void ChildProcess::Stop() {
  if (m_outputRead >= 0) {
    close(m_outputRead);
    m_outputRead = -1;
  }
  if (m_pid <= 0) return;
  // The group id equals the leader's pid, set by the spawn.
  const pid_t group = m_pid;
  if (!m_status) {
    kill(-group, SIGTERM);
    const auto deadline = Clock::now() + std::chrono::seconds(3);
    while (!Reap(false) && Clock::now() < deadline) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    if (!m_status) {
      kill(-group, SIGKILL);
      Reap(true);
    }
  }
  // Whatever of the group outlived its leader, killed and reaped.
  if (kill(-group, SIGKILL) == 0) {
    int status = 0;
    while (waitpid(-group, &status, 0) > 0) {
    }
  }
  m_pid = -1;
}

}  // namespace testsupport
