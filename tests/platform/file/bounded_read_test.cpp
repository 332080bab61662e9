// Reading a whole file from a path given from outside: only a regular
// file, never waiting, never past the bound.
#include "platform/file/bounded_read.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "scratch_dir.h"

namespace {

using files::ReadOutcome;

class BoundedRead : public testing::Test {
 protected:
  std::string write(const std::string& name, const std::string& bytes) {
    const std::string path = scratch_.file(name);
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }

  solva_test::ScratchDir scratch_;
  const std::filesystem::path& dir_ = scratch_.path();
};

TEST_F(BoundedRead, ARegularFileUpToTheBoundIsReadWhole) {
  // The explicit length keeps every byte from the embedded NUL on, which a plain C string would
  // cut off.
  const std::string bytes("line 1\n\0\xff end", 14);
  // A bound equal to the file's length still gives a whole read.
  const files::BoundedRead read = files::readRegularFile(write("a", bytes), 14);
  EXPECT_EQ(read.outcome, ReadOutcome::Read);
  EXPECT_EQ(read.content, bytes);
  EXPECT_EQ(files::readRegularFile(write("empty", ""), 0).outcome, ReadOutcome::Read);
}

TEST_F(BoundedRead, OneByteOverTheBoundIsTooLarge) {
  // 15 bytes against a bound of 14: one byte over is refused, and content stays empty.
  const files::BoundedRead read = files::readRegularFile(write("a", std::string(15, 'x')), 14);
  EXPECT_EQ(read.outcome, ReadOutcome::TooLarge);
  EXPECT_TRUE(read.content.empty());
  // The failure text names the bound it was checked against.
  EXPECT_EQ(files::readFailureText(read, 14), "is larger than 14 bytes");
}

TEST_F(BoundedRead, ALargeSparseFileIsRefusedUnread) {
  const std::string path = write("sparse", "");
  // 64 << 30 gives a 64 GiB length that takes no disk space; against a bound of 1 << 20 bytes the
  // size alone must refuse it.
  std::filesystem::resize_file(path, std::uintmax_t{64} << 30);
  EXPECT_EQ(files::readRegularFile(path, 1 << 20).outcome, ReadOutcome::TooLarge);
}

TEST_F(BoundedRead, AFileThatGrowsBeyondItsSizeIsCutAtTheBound) {
  // /proc files are regular, report a size of 0 and hold more.
  const files::BoundedRead read = files::readRegularFile("/proc/self/status", 10);
  // The reported size is 0, yet more than 10 bytes come, so the read itself must stop at the
  // bound.
  EXPECT_EQ(read.outcome, ReadOutcome::TooLarge);
}

TEST_F(BoundedRead, WhatIsNotARegularFileIsNotRead) {
  const std::string fifo = (dir_ / "fifo").string();
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  std::filesystem::create_directory(dir_ / "folder");
  // A FIFO, a directory and /dev/zero, a device with no end, are each refused before any read.
  for (const std::string& path : {fifo, (dir_ / "folder").string(), std::string("/dev/zero")}) {
    const files::BoundedRead read = files::readRegularFile(path, 1024);
    EXPECT_EQ(read.outcome, ReadOutcome::NotRegular) << path;
    EXPECT_EQ(files::readFailureText(read, 1024), "is not a regular file");
  }
}

TEST_F(BoundedRead, MissingAndFailed) {
  const files::BoundedRead missing = files::readRegularFile((dir_ / "none").string(), 10);
  EXPECT_EQ(missing.outcome, ReadOutcome::Missing);
  EXPECT_EQ(missing.error, ENOENT);
  // A path below a regular file fails with ENOTDIR, which is Failed rather than Missing, and its
  // text is the system's message.
  const files::BoundedRead failed = files::readRegularFile(write("file", "x") + "/below", 10);
  EXPECT_EQ(failed.outcome, ReadOutcome::Failed);
  EXPECT_EQ(failed.error, ENOTDIR);
  EXPECT_EQ(files::readFailureText(failed, 10), std::strerror(ENOTDIR));
}

}  // namespace
