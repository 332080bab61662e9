// What the state file functions do with a path that is not a plain state
// file: a folder, a FIFO, a device node, a file too large, a symbolic link,
// a file with permission bits of its own.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "chipsim/state_file.h"
#include "scratch_dir.h"

namespace {

// Gives each test its own scratch folder. dir_ refers to the folder scratch_ holds, and it is
// declared after scratch_ so it is bound only after scratch_ is built.
class StateFileSafety : public ::testing::Test {
 protected:
  std::string path(const std::string& name) const { return scratch_.file(name); }

  // A FIFO, a folder and, where the test may make one, a device node of
  // its own that reads as zeros.
  std::vector<std::string> notRegular() const {
    std::vector<std::string> paths{path("fifo"), path("folder")};
    ::mkfifo(paths[0].c_str(), 0600);
    std::filesystem::create_directory(paths[1]);
    // When mknod fails, for example without the privilege to make device nodes, the node is left
    // out and only the FIFO and the folder are tested.
    if (::mknod(path("zero").c_str(), S_IFCHR | 0666, makedev(1, 5)) == 0) paths.push_back(path("zero"));
    return paths;
  }

  // Uses lstat, so a symbolic link's own mode is returned rather than its target's; a failed call
  // returns the zero-initialised mode.
  static mode_t modeOf(const std::string& p) {
    struct stat info {};
    ::lstat(p.c_str(), &info);
    return info.st_mode;
  }

  solva_test::ScratchDir scratch_;
  const std::filesystem::path& dir_ = scratch_.path();
};

// Load, check and save each refuse every path with the messages shown, and the entry's type and
// permission bits stay as they were.
TEST_F(StateFileSafety, WhatIsNotARegularFileIsNotReadNorReplaced) {
  const std::vector<std::string> paths = notRegular();
  for (const std::string& p : paths) {
    const mode_t before = modeOf(p);
    chipsim::State state;
    std::string error;
    EXPECT_FALSE(chipsim::loadStateFile(p, state, error)) << p;
    EXPECT_EQ(error, p + " is not a regular file");
    EXPECT_FALSE(chipsim::checkStatePath(p, error)) << p;
    error.clear();
    EXPECT_FALSE(chipsim::saveStateFile(p, chipsim::defaultState(), error)) << p;
    EXPECT_EQ(error, p + " is not a regular file; not written");
    EXPECT_EQ(modeOf(p), before) << p;
  }
  // Nothing was left beside them.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_), std::filesystem::directory_iterator()),
            static_cast<std::ptrdiff_t>(paths.size()));
}

// The file is grown to one byte past kMaxStateFileSize (16777216). The load must refuse it by size
// and leave its size unchanged.
TEST_F(StateFileSafety, AFileLargerThanTheBoundIsNotRead) {
  const std::string p = path("state.txt");
  { std::ofstream(p) << "chips = 1\n"; }
  std::filesystem::resize_file(p, chipsim::kMaxStateFileSize + 1);
  chipsim::State state;
  std::string error;
  EXPECT_FALSE(chipsim::loadStateFile(p, state, error));
  EXPECT_EQ(error, p + " is larger than 16777216 bytes");
  EXPECT_EQ(std::filesystem::file_size(p), chipsim::kMaxStateFileSize + 1);
}

// Each save replaces the file's content, yet its mode, even read-only 0444, must come back
// unchanged. The mode is then reset to 0644 so the next round can truncate the file.
TEST_F(StateFileSafety, ASaveKeepsThePermissionBits) {
  const std::string p = path("state.txt");
  for (mode_t bits : {mode_t{0640}, mode_t{0444}, mode_t{0604}}) {
    { std::ofstream(p, std::ios::trunc) << "chips = 1\n"; }
    ASSERT_EQ(::chmod(p.c_str(), bits), 0);
    std::string error;
    ASSERT_TRUE(chipsim::saveStateFile(p, chipsim::defaultState(), error)) << error;
    EXPECT_EQ(modeOf(p) & 07777, bits) << std::oct << bits;
    ::chmod(p.c_str(), 0644);
  }
}

// Under umask 027 a new file gets 0666 & ~027 = 0640. The old umask is restored before the ASSERT
// so a failure cannot leave the mask changed.
TEST_F(StateFileSafety, ANewFileGetsTheBitsOfAnyNewFile) {
  const mode_t mask = ::umask(027);
  std::string error;
  const bool saved = chipsim::saveStateFile(path("new.txt"), chipsim::defaultState(), error);
  ::umask(mask);
  ASSERT_TRUE(saved) << error;
  EXPECT_EQ(modeOf(path("new.txt")) & 07777, 0640u);
}

// A save through a symbolic link replaces the target's content, and lstat shows the link is still
// a link.
TEST_F(StateFileSafety, ASymbolicLinkStaysAndItsTargetIsReplaced) {
  const std::string target = path("target.txt");
  const std::string link = path("link.txt");
  { std::ofstream(target) << "chips = 1\n"; }
  std::filesystem::create_symlink(target, link);
  chipsim::State state = chipsim::defaultState();
  state.chips[0].eraseCounter = 3;
  std::string error;
  ASSERT_TRUE(chipsim::saveStateFile(link, state, error)) << error;
  EXPECT_TRUE(S_ISLNK(modeOf(link)));
  chipsim::State loaded;
  ASSERT_TRUE(chipsim::loadStateFile(target, loaded, error)) << error;
  EXPECT_EQ(loaded.chips[0].eraseCounter, 3);
}

}  // namespace
