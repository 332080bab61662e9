// The project file named with "-f" as a hostile user may name it: only a
// regular file is read, the open never waits, and no more than 1 MiB is
// read.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "cli_run_fixture.h"
#include "non_regular_paths.h"

namespace {

using cli_test::CliRunTest;
using cli_test::red;

const char* const kPinText = "0123456789abcdef";
constexpr std::size_t kMiB = 1024 * 1024;

class ProjectFileBounds : public CliRunTest {
 protected:
  cli_test::CliRun program(const std::string& file) { return run({"-f", file, "-p", kPinText}); }
};

TEST_F(ProjectFileBounds, WhatIsNotARegularFileIsNoFileToProgram) {
  chipState("chips = 1\n");
  std::filesystem::create_directory(dir_.file("folder"));
  const std::string zero = cli_test::deviceNode(dir_, "zero", 5);
  std::vector<std::string> paths{cli_test::makeFifo(dir_, "no-writer.fifo"), dir_.file("folder")};
  if (!zero.empty()) paths.push_back(zero);
  for (const std::string& path : paths) {
    ASSERT_FALSE(path.empty());
    const cli_test::CliRun r = program(path);
    EXPECT_TRUE(r.ended) << path;
    EXPECT_EQ(r.status, 8) << path;
    EXPECT_EQ(r.out, red("Error: No file to programm", "0008")) << path;
  }
  EXPECT_TRUE(received().empty());
}

TEST_F(ProjectFileBounds, AHugeFileIsNotValidContentAndIsNotRead) {
  chipState("chips = 1\n");
  const std::string huge = cli_test::sparseFile(dir_, "huge.solva", off_t{8192} * kMiB);
  ASSERT_FALSE(huge.empty());
  const auto start = std::chrono::steady_clock::now();
  const cli_test::CliRun r = program(huge);
  // Reading 8 GiB takes far longer than this; refusing the file at once
  // takes a process start.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
  EXPECT_EQ(r.status, 255);
  EXPECT_EQ(r.out, red("Error: File content not correct", "0100"));
  EXPECT_TRUE(received().empty());
}

// A valid 8-bit project followed by comment lines (each shorter than one
// read of the reader), to exactly `size` bytes.
std::string paddedProject(std::size_t size) {
  std::string bytes = cli_test::eightBitFile(cli_test::newProjectLines());
  while (bytes.size() + 100 <= size) bytes += "#" + std::string(98, 'x') + "\n";
  if (bytes.size() < size) bytes += "#" + std::string(size - bytes.size() - 1, 'x');
  return bytes;
}

TEST_F(ProjectFileBounds, OneMebibyteIsReadOneByteMoreIsNot) {
  chipState("chips = 1\n");
  const std::string file = dir_.file("padded.solva");

  cli_test::writeFile(file, paddedProject(kMiB));
  ASSERT_EQ(std::filesystem::file_size(file), kMiB);
  cli_test::CliRun r = program(file);
  EXPECT_EQ(r.status, 0) << r.out;
  EXPECT_EQ(cli_test::readState(state_).chips[0].eraseCounter, 1);

  cli_test::writeFile(file, paddedProject(kMiB + 1));
  ASSERT_EQ(std::filesystem::file_size(file), kMiB + 1);
  r = program(file);
  EXPECT_EQ(r.status, 255);
  EXPECT_EQ(r.out, red("Error: File content not correct", "0100"));
  EXPECT_EQ(cli_test::readState(state_).chips[0].eraseCounter, 1);
}

}  // namespace
