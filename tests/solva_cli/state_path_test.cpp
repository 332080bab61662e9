// SOLVA_HID_SIM and SOLVA_SETTINGS naming what is not a regular file, or
// one too large: refused at once with a line on standard error, and left as
// they were. A state file that is saved keeps its permission bits. The lines
// about the state file and the settings show a name's control characters
// escaped.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>

#include "cli_run_fixture.h"
#include "non_regular_paths.h"

namespace {

using cli_test::CliRunTest;
using cli_test::red;

const char* const kPinText = "0123456789abcdef";

class StatePath : public CliRunTest {
 protected:
  // Runs "-i" with the state file at `path`.
  cli_test::CliRun informationFrom(const std::string& path) { return cli_test::runCli(dir_, path, {"-i"}); }
};

TEST_F(StatePath, WhatIsNotARegularFileShowsNoChipAndIsLeftAlone) {
  std::filesystem::create_directory(dir_.file("folder"));
  std::vector<std::string> paths{cli_test::makeFifo(dir_, "state.fifo"), dir_.file("folder")};
  for (const auto& [name, minor] : {std::pair<const char*, unsigned>{"null", 3}, {"zero", 5}}) {
    const std::string node = cli_test::deviceNode(dir_, name, minor);
    if (!node.empty()) paths.push_back(node);
  }
  for (const std::string& path : paths) {
    ASSERT_FALSE(path.empty());
    const cli_test::FileIdentity before = cli_test::identityOf(path);
    const cli_test::CliRun r = informationFrom(path);
    EXPECT_TRUE(r.ended) << path;
    EXPECT_EQ(r.status, 1) << path;
    EXPECT_EQ(r.out, red("Error: No SOLVA found on system", "0001")) << path;
    EXPECT_EQ(r.err, "solva: simulated HID state file: " + path + " is not a regular file\n") << path;
    EXPECT_EQ(cli_test::identityOf(path), before) << path;
    EXPECT_FALSE(std::filesystem::exists(path + ".lock")) << path;
  }
}

TEST_F(StatePath, AStateFileTooLargeToBeOneShowsNoChipAndIsKept) {
  const std::string huge = cli_test::sparseFile(dir_, "huge.state", off_t{17} * 1024 * 1024);
  ASSERT_FALSE(huge.empty());
  const cli_test::FileIdentity before = cli_test::identityOf(huge);
  const cli_test::CliRun r = informationFrom(huge);
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "solva: simulated HID state file: " + huge + " is larger than 16777216 bytes\n");
  EXPECT_EQ(cli_test::identityOf(huge), before);
}

mode_t permissionsOf(const std::string& path) {
  struct stat info {};
  ::stat(path.c_str(), &info);
  return info.st_mode & 07777;
}

TEST_F(StatePath, ASavedStateFileKeepsItsPermissionBits) {
  for (mode_t mode : {mode_t{0640}, mode_t{0444}, mode_t{0600}}) {
    chipState("chips = 1\n");
    ASSERT_EQ(::chmod(state_.c_str(), mode), 0);
    const unsigned before = cli_test::readState(state_).chips[0].eraseCounter;
    EXPECT_EQ(run({"-c", "-p", kPinText}).status, 0);
    EXPECT_EQ(permissionsOf(state_), mode) << std::oct << mode;
    EXPECT_EQ(cli_test::readState(state_).chips[0].eraseCounter, before + 1);
    ::chmod(state_.c_str(), 0644);
  }
}

TEST_F(StatePath, ANewStateFileGetsTheBitsOfAnyNewFile) {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  EXPECT_EQ(run({"-i"}).status, 0);
  EXPECT_EQ(permissionsOf(state_), 0666 & ~mask);
}

TEST_F(StatePath, ASymbolicLinkStaysAndItsTargetIsUpdated) {
  chipState("chips = 1\n");
  const std::string link = dir_.file("link.state");
  std::filesystem::create_symlink(state_, link);
  EXPECT_EQ(cli_test::runCli(dir_, link, {"-c", "-p", kPinText}).status, 0);
  EXPECT_TRUE(std::filesystem::is_symlink(link));
  EXPECT_EQ(cli_test::readState(state_).chips[0].eraseCounter, 1);
}

TEST_F(StatePath, SettingsThatAreNotARegularFileLeaveTheDefaults) {
  chipState("chips = 1\n");
  std::vector<std::string> paths{cli_test::makeFifo(dir_, "settings.fifo")};
  const std::string zero = cli_test::deviceNode(dir_, "zero", 5);
  if (!zero.empty()) paths.push_back(zero);
  for (const std::string& path : paths) {
    ASSERT_FALSE(path.empty());
    const cli_test::CliRun r = run({"-i"}, {{"SOLVA_SETTINGS", path}});
    EXPECT_TRUE(r.ended) << path;
    // The chip on the built-in pair A is found.
    EXPECT_EQ(r.status, 0) << path << r.out;
    EXPECT_EQ(r.err, path + ": is not a regular file; the built-in settings are used\n") << path;
  }
}

TEST_F(StatePath, SettingsTooLargeLeaveTheDefaults) {
  chipState("chips = 1\n");
  const std::string settings = dir_.file("settings.conf");
  cli_test::writeFile(settings, "pair_a = 1234:5678\n" + std::string(64 * 1024, '#'));
  const cli_test::CliRun r = run({"-i"}, {{"SOLVA_SETTINGS", settings}});
  EXPECT_EQ(r.status, 0) << r.out;
  EXPECT_EQ(r.err, settings + ": is larger than 65536 bytes; the built-in settings are used\n");
}

// The same for the state file's name: a folder whose name holds a line feed
// and a backslash is refused on one line, each shown as '\x' and two hex digits.
TEST_F(StatePath, TheLineOfAStateFileNameWithALineFeedStaysOneLine) {
  const std::string folder = dir_.file("chip\nstate\\x");
  std::filesystem::create_directory(folder);
  const cli_test::CliRun r = informationFrom(folder);
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "solva: simulated HID state file: " + dir_.file("chip") + "\\x0A" + "state" + "\\x5C" + "x" +
                       " is not a regular file\n");
}

// A line feed in the name would split the line in two: it is shown as a
// backslash, 'x' and its two hex digits.
TEST_F(StatePath, TheLineOfASettingsNameWithALineFeedStaysOneLine) {
  chipState("chips = 1\n");
  const std::string settings = dir_.file("solva\nsettings.conf");
  cli_test::writeFile(settings, "no value here\n");
  const cli_test::CliRun r = run({"-i"}, {{"SOLVA_SETTINGS", settings}});
  EXPECT_EQ(r.status, 0) << r.out;
  EXPECT_EQ(r.err, dir_.file("solva") + "\\x0A" + "settings.conf: line 1: expected key = value\n");
}

}  // namespace
