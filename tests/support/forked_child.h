// A piece of a test run in a forked child of the test program and waited for
// within a bound: a fault that ends the process (a signal) or never ends
// fails the test that met it, and the tests after it still run.
#pragma once

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <thread>

namespace testsupport {

// Waits for the child pid to end, at most limit, and kills it then. Its wait
// status, or none when it was still running at the bound.
inline std::optional<int> WaitForChild(pid_t pid, std::chrono::milliseconds limit) {
  const auto giveUp = std::chrono::steady_clock::now() + limit;
  int status = 0;
  for (;;) {
    const pid_t done = ::waitpid(pid, &status, WNOHANG);
    if (done == pid) return status;
    if (done < 0) return std::nullopt;
    if (std::chrono::steady_clock::now() > giveUp) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  ::kill(pid, SIGKILL);
  ::waitpid(pid, &status, 0);
  return std::nullopt;
}

// True when the child ended by itself with exit code `code`.
inline bool ExitedWith(const std::optional<int>& status, int code) {
  return status && WIFEXITED(*status) && WEXITSTATUS(*status) == code;
}

// How the child ended, for a failure message: "exit code 3", "signal 13
// (Broken pipe)", or "still running at the bound".
inline std::string ChildEnd(const std::optional<int>& status) {
  if (!status) return "still running at the bound";
  if (WIFEXITED(*status)) return "exit code " + std::to_string(WEXITSTATUS(*status));
  if (WIFSIGNALED(*status))
    return "signal " + std::to_string(WTERMSIG(*status)) + " (" + ::strsignal(WTERMSIG(*status)) + ")";
  return "wait status " + std::to_string(*status);
}

// Runs body in a forked child, whose exit code is what body returns; the
// child's wait status as WaitForChild gives it.
inline std::optional<int> RunForked(const std::function<int()>& body, std::chrono::milliseconds limit) {
  std::fflush(nullptr);
  const pid_t pid = ::fork();
  if (pid < 0) return std::nullopt;
  if (pid == 0) ::_exit(body());
  return WaitForChild(pid, limit);
}

}  // namespace testsupport
