// Opening only a regular file, never waiting, and back to blocking after.
#include "platform/file/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>

#include "scratch_dir.h"

namespace {

using files::OpenOutcome;

TEST(RegularFile, ARegularFileOpensBlocking) {
  solva_test::ScratchDir dir;
  const std::string path = dir.file("plain");
  std::ofstream(path) << "abc";
  // With no O_NONBLOCK asked for, the descriptor comes back blocking and close-on-exec, and info
  // holds the file's stat: "abc" gives st_size 3.
  const files::RegularFile file = files::openRegularFile(path, O_RDONLY);
  ASSERT_EQ(file.outcome, OpenOutcome::Opened);
  EXPECT_TRUE(file.fd.valid());
  EXPECT_EQ(file.info.st_size, 3);
  const int status = ::fcntl(file.fd.get(), F_GETFL);
  EXPECT_EQ(status & O_NONBLOCK, 0);
  EXPECT_NE(::fcntl(file.fd.get(), F_GETFD) & FD_CLOEXEC, 0);

  // Asked for, non-blocking stays.
  const files::RegularFile nonBlocking = files::openRegularFile(path, O_RDONLY | O_NONBLOCK);
  // A caller's own O_NONBLOCK is left in place.
  ASSERT_EQ(nonBlocking.outcome, OpenOutcome::Opened);
  EXPECT_NE(::fcntl(nonBlocking.fd.get(), F_GETFL) & O_NONBLOCK, 0);
}

TEST(RegularFile, CreatesWhenAsked) {
  solva_test::ScratchDir dir;
  const std::string path = dir.file("new");
  // O_CREAT with mode 0600 makes the missing file, and the new file counts as regular.
  const files::RegularFile file = files::openRegularFile(path, O_RDONLY | O_CREAT, 0600);
  ASSERT_EQ(file.outcome, OpenOutcome::Opened);
  EXPECT_TRUE(std::filesystem::is_regular_file(path));
}

TEST(RegularFile, WhatIsNotRegularIsRefusedWithoutWaiting) {
  solva_test::ScratchDir dir;
  const std::string fifo = dir.file("fifo");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  std::filesystem::create_directory(dir.file("folder"));
  // A FIFO without a writer would hold a blocking open for good.
  for (const std::string& path : {fifo, dir.file("folder"), std::string("/dev/null")}) {
    // /dev/null is a character device, so it is refused like the FIFO and the directory, and no
    // descriptor is held.
    const files::RegularFile file = files::openRegularFile(path, O_RDONLY);
    EXPECT_EQ(file.outcome, OpenOutcome::NotRegular) << path;
    EXPECT_FALSE(file.fd.valid()) << path;
  }
}

// Counts the entries of /proc/self/fd; the iteration's own descriptor is in every count, so only
// the difference between two counts means anything.
std::size_t openDescriptors() {
  std::size_t count = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) ++count;
  return count;
}

TEST(RegularFile, WhatIsRefusedLeavesNoDescriptorOpen) {
  solva_test::ScratchDir dir;
  const std::string fifo = dir.file("fifo");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  std::filesystem::create_directory(dir.file("folder"));
  // Taken after the FIFO and the folder exist, so only descriptors the opens below leave behind
  // can change the count.
  const std::size_t before = openDescriptors();
  for (const std::string& path : {fifo, dir.file("folder"), std::string("/dev/null")}) {
    // Each refused path is tried read-only and read-write with O_CREAT, so neither way of opening
    // may leave a descriptor behind.
    for (const int flags : {O_RDONLY, O_RDWR | O_CREAT}) {
      const files::RegularFile file = files::openRegularFile(path, flags);
      EXPECT_NE(file.outcome, OpenOutcome::Opened) << path;
    }
  }
  // An unchanged count shows that no refusal left a descriptor open.
  EXPECT_EQ(openDescriptors(), before);
}

TEST(RegularFile, MissingAndFailed) {
  solva_test::ScratchDir dir;
  const files::RegularFile missing = files::openRegularFile(dir.file("none"), O_RDONLY);
  EXPECT_EQ(missing.outcome, OpenOutcome::Missing);
  EXPECT_EQ(missing.error, ENOENT);
  const std::string plain = dir.file("plain");
  std::ofstream(plain) << "x";
  // ENOENT gives Missing, while ENOTDIR from a path below a regular file gives Failed, and the
  // error keeps the system's code.
  const files::RegularFile failed = files::openRegularFile(plain + "/below", O_RDONLY);
  EXPECT_EQ(failed.outcome, OpenOutcome::Failed);
  EXPECT_EQ(failed.error, ENOTDIR);
}

}  // namespace
