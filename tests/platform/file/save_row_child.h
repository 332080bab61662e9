// The child process one row of a save-target table runs in: it may mount a
// tiny file system of its own, drop to an unprivileged user and take a
// file-size limit, none of which touches the test that forked it.
#pragma once

#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>

#include "platform/file/file_size_signal.h"

namespace solva_test {

// The unprivileged user the ordinary rows run as when the test runs as root.
inline constexpr uid_t kUnprivilegedUser = 65534;
// The child's exit status when its row cannot be made here.
inline constexpr int kRowCannotRun = 77;
// The file-size limit of a limited row; a save of the project is larger.
inline constexpr rlim_t kRowFileSizeLimit = 4096;

inline bool writeProcFile(const char* path, const std::string& text) {
  std::ofstream out(path);
  out << text;
  out.flush();
  return static_cast<bool>(out);
}

// Lets a test that does not run as root mount a file system of its own: in
// a user namespace of the child's own, where the user is root over what
// the child mounts and over nothing else. A full file system refuses the
// same bytes to any user, so the row tells the same truth.
inline bool enterOwnUserNamespace() {
  const uid_t uid = ::geteuid();
  const gid_t gid = ::getegid();
  return ::unshare(CLONE_NEWUSER) == 0 && writeProcFile("/proc/self/setgroups", "deny") &&
         writeProcFile("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1") &&
         writeProcFile("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1");
}

// In the row's child: mounts a 16 KiB file system on dir when asked (in a
// mount namespace of the child's own), drops to the unprivileged user when
// asked and the test runs as root, and sets the umask 022. Ends the child
// with kRowCannotRun when a step cannot be made.
inline void enterRow(const char* dir, bool fullFileSystem, bool asOrdinary) {
  const bool root = ::geteuid() == 0;
  if (fullFileSystem) {
    if (!root && !enterOwnUserNamespace()) ::_exit(kRowCannotRun);
    if (::unshare(CLONE_NEWNS) != 0) ::_exit(kRowCannotRun);
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) ::_exit(kRowCannotRun);
    if (::mount("tmpfs", dir, "tmpfs", 0, "size=16k,mode=0777") != 0) ::_exit(kRowCannotRun);
  }
  if (asOrdinary && root &&
      (::setresgid(kUnprivilegedUser, kUnprivilegedUser, kUnprivilegedUser) != 0 ||
       ::setresuid(kUnprivilegedUser, kUnprivilegedUser, kUnprivilegedUser) != 0))
    ::_exit(kRowCannotRun);
  ::umask(022);
}

// Puts the child's file-size limit at `bytes` (kRowFileSizeLimit unless
// given) with SIGXFSZ ignored, as the programs' mains ignore it. Returns the
// limit before.
inline rlimit limitFileSize(rlim_t bytes = kRowFileSizeLimit) {
  rlimit saved{};
  ::getrlimit(RLIMIT_FSIZE, &saved);
  files::ignoreFileSizeSignal();
  rlimit small = saved;
  small.rlim_cur = bytes;
  if (::setrlimit(RLIMIT_FSIZE, &small) != 0) ::_exit(kRowCannotRun);
  return saved;
}

// Waits for the row's child and gives what it wrote to resultPath; empty
// when the row cannot be made here, the status when the child failed.
inline std::string rowResult(pid_t child, const std::string& resultPath) {
  int status = -1;
  if (child > 0) ::waitpid(child, &status, 0);
  if (WIFEXITED(status) && WEXITSTATUS(status) == kRowCannotRun) return "";
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return "the child ended with status " + std::to_string(status);
  std::ifstream in(resultPath, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace solva_test
