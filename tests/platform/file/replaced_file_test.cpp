// A file written whole before it replaces the old one; every failure keeps
// the system's reason and leaves the old file as it was.
#include "platform/file/replaced_file.h"

#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "scratch_dir.h"

namespace {

std::string contentOf(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

std::size_t filesIn(const std::filesystem::path& dir) {
  std::size_t count = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir)) ++count;
  return count;
}

class ReplacedFile : public testing::Test {
 protected:
  solva_test::ScratchDir scratch_;
  std::string target_ = scratch_.file("target");
};

TEST_F(ReplacedFile, ReplacesOnlyAtCommitAndKeepsThePermissionBits) {
  std::ofstream(target_) << "old and longer";
  ASSERT_EQ(::chmod(target_.c_str(), 0640), 0);
  files::ReplacedFile file;
  ASSERT_TRUE(file.open(target_));
  EXPECT_TRUE(file.write("new"));
  EXPECT_EQ(contentOf(target_), "old and longer");
  ASSERT_TRUE(file.commit());
  EXPECT_EQ(contentOf(target_), "new");
  struct stat info {};
  ASSERT_EQ(::stat(target_.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0640u);
  EXPECT_EQ(filesIn(scratch_.path()), 1u);
}

TEST_F(ReplacedFile, DroppedWithoutCommitLeavesTheOldFile) {
  std::ofstream(target_) << "old";
  {
    files::ReplacedFile file;
    ASSERT_TRUE(file.open(target_));
    file.write("new");
  }
  EXPECT_EQ(contentOf(target_), "old");
  EXPECT_EQ(filesIn(scratch_.path()), 1u);
}

TEST_F(ReplacedFile, ASymbolicLinkStaysAndItsTargetIsReplaced) {
  std::ofstream(target_) << "old";
  const std::string link = scratch_.file("link");
  std::filesystem::create_symlink(target_, link);
  files::ReplacedFile file;
  ASSERT_TRUE(file.open(link));
  ASSERT_TRUE(file.write("new") && file.commit());
  EXPECT_TRUE(std::filesystem::is_symlink(link));
  EXPECT_EQ(contentOf(target_), "new");
}

TEST_F(ReplacedFile, FailuresKeepTheirStepAndReason) {
  files::ReplacedFile file;
  EXPECT_FALSE(file.open(scratch_.file("no/such/folder/x")));
  EXPECT_EQ(file.failedStep(), files::ReplacedFile::Step::Create);
  EXPECT_EQ(file.error(), ENOENT);
  EXPECT_FALSE(file.write("x"));
  EXPECT_FALSE(file.commit());

  std::filesystem::create_directory(scratch_.file("folder"));
  EXPECT_FALSE(file.open(scratch_.file("folder")));
  EXPECT_EQ(file.failedStep(), files::ReplacedFile::Step::NotRegular);
}

TEST_F(ReplacedFile, AWriteBeyondTheFileSizeLimitFailsWithItsReason) {
  std::ofstream(target_) << "old";
  rlimit saved{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
  const auto previous = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = saved;
  small.rlim_cur = 4096;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  files::ReplacedFile file;
  const bool opened = file.open(target_);
  const bool written = opened && file.write(std::string(40000, 'n'));
  ::setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, previous);
  ASSERT_TRUE(opened);
  EXPECT_FALSE(written);
  EXPECT_EQ(file.failedStep(), files::ReplacedFile::Step::Write);
  EXPECT_EQ(file.error(), EFBIG);
  EXPECT_FALSE(file.commit());
  EXPECT_EQ(contentOf(target_), "old");
  EXPECT_EQ(filesIn(scratch_.path()), 1u);
}

// On a file system that is full: the write fails with "No space left on
// device" and the old file stays. The tiny file system is mounted in a
// child's own mount namespace, so nothing of it outlives the child.
TEST_F(ReplacedFile, OnAFullFileSystemTheReasonIsNoSpace) {
  const std::string mountPoint = scratch_.file("tiny");
  std::filesystem::create_directory(mountPoint);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // 77: the file system cannot be made here.
    if (::unshare(CLONE_NEWNS) != 0) ::_exit(77);
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) ::_exit(77);
    if (::mount("tmpfs", mountPoint.c_str(), "tmpfs", 0, "size=16k") != 0) ::_exit(77);
    const std::string target = mountPoint + "/project";
    { std::ofstream(target) << "old"; }
    files::ReplacedFile file;
    if (!file.open(target)) ::_exit(10);
    const bool written = file.write(std::string(1 << 20, 'n'));
    if (written || file.error() != ENOSPC || file.failedStep() != files::ReplacedFile::Step::Write) ::_exit(11);
    if (contentOf(target) != "old" || filesIn(mountPoint) != 1) ::_exit(12);
    ::_exit(0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  if (WEXITSTATUS(status) == 77)
    GTEST_SKIP() << "no tiny file system can be mounted here (needs root and mount namespaces)";
  EXPECT_EQ(WEXITSTATUS(status), 0) << "10 open failed, 11 not ENOSPC on write, 12 old file touched";
}

// A seam that records the commit's steps and what the files were at the
// point just before the rename and at each flush.
class HeldBeforeRename : public files::ReplaceSeam {
 public:
  int closeError = 0;     // the close fails with this, when set
  int fileSyncError = 0;  // the flush of a file fails with this, when set
  std::string steps;
  unsigned temporaryMode = 0;
  std::string temporaryContent;
  std::string targetContent;
  std::string target;
  std::string flushedContent;       // the flushed file's bytes when it was flushed
  std::string targetAtFileFlush;    // the target's bytes when the new file was flushed
  std::string targetAtFolderFlush;  // the target's bytes when its folder was flushed
  bool flushedTheTargetsFolder = false;

  HeldBeforeRename() { files::setReplaceSeam(this); }
  ~HeldBeforeRename() override { files::setReplaceSeam(nullptr); }
  int sync(int fd) override {
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
      steps += "flush-closed ";
      return ReplaceSeam::sync(fd);
    }
    if (S_ISDIR(info.st_mode)) {
      steps += "flush-folder ";
      struct stat folder {};
      const std::string folderPath = std::filesystem::path(target).parent_path();
      flushedTheTargetsFolder =
          ::stat(folderPath.c_str(), &folder) == 0 && folder.st_ino == info.st_ino && folder.st_dev == info.st_dev;
      targetAtFolderFlush = contentOf(target);
      return ReplaceSeam::sync(fd);
    }
    steps += "flush-file ";
    flushedContent = contentOf("/proc/self/fd/" + std::to_string(fd));
    targetAtFileFlush = contentOf(target);
    return fileSyncError != 0 ? fileSyncError : ReplaceSeam::sync(fd);
  }
  int close(files::Descriptor& fd) override {
    steps += "close ";
    const int error = ReplaceSeam::close(fd);
    return closeError != 0 ? closeError : error;
  }
  void beforeRename(const std::string& temporary) override {
    steps += "rename ";
    struct stat info {};
    if (::stat(temporary.c_str(), &info) == 0) temporaryMode = info.st_mode & 07777;
    temporaryContent = contentOf(temporary);
    targetContent = contentOf(target);
  }
};

unsigned modeOf(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 ? info.st_mode & 07777 : 0;
}

TEST_F(ReplacedFile, TheTemporaryFileIsTheOwnersAloneUntilItTakesTheTargetsBits) {
  for (const unsigned mode : {0600u, 0644u}) {
    std::ofstream(target_) << "PIN line\nold";
    ASSERT_EQ(::chmod(target_.c_str(), mode), 0);
    // Whatever the umask, others never read the copy while it is written.
    const mode_t savedMask = ::umask(0);
    HeldBeforeRename seam;
    seam.target = target_;
    files::ReplacedFile file;
    const bool opened = file.open(target_);
    ::umask(savedMask);
    ASSERT_TRUE(opened);
    EXPECT_EQ(modeOf(file.temporary()), 0600u);
    ASSERT_TRUE(file.write("PIN line\nnew") && file.commit());
    EXPECT_EQ(seam.temporaryMode, mode);
    EXPECT_EQ(modeOf(target_), mode);
    EXPECT_EQ(filesIn(scratch_.path()), 1u);
  }
}

// The new file's bytes reach the disk before its name does, and the name
// after the rename: a crash at any point finds the old file or the new one
// whole under the target's name.
TEST_F(ReplacedFile, TheRenameComesAfterTheWriteTheFlushAndTheCloseAndTheFolderIsFlushedAfterIt) {
  std::ofstream(target_) << "old";
  HeldBeforeRename seam;
  seam.target = target_;
  files::ReplacedFile file;
  ASSERT_TRUE(file.open(target_));
  ASSERT_TRUE(file.write("new and whole"));
  ASSERT_TRUE(file.commit());
  EXPECT_EQ(seam.steps, "flush-file close rename flush-folder ");
  EXPECT_EQ(seam.temporaryContent, "new and whole");
  EXPECT_EQ(seam.targetContent, "old");
  EXPECT_EQ(contentOf(target_), "new and whole");
  // The file flushed is the new one, whole, while the target is still the
  // old file; the folder flushed is the target's, and it already names the
  // new file.
  EXPECT_EQ(seam.flushedContent, "new and whole");
  EXPECT_EQ(seam.targetAtFileFlush, "old");
  EXPECT_TRUE(seam.flushedTheTargetsFolder);
  EXPECT_EQ(seam.targetAtFolderFlush, "new and whole");
}

// A flush or close that fails ends the commit there with its own reason.
TEST_F(ReplacedFile, AFailedFlushOrCloseLeavesTheOldFileWithItsReason) {
  struct Row {
    int HeldBeforeRename::*failing;
    int error;
    const char* steps;
  };
  for (const Row& row : {Row{&HeldBeforeRename::fileSyncError, ENOSPC, "flush-file "},
                         Row{&HeldBeforeRename::closeError, EIO, "flush-file close "}}) {
    SCOPED_TRACE(row.steps);
    std::ofstream(target_) << "old";
    HeldBeforeRename seam;
    seam.target = target_;
    seam.*row.failing = row.error;
    files::ReplacedFile file;
    ASSERT_TRUE(file.open(target_));
    ASSERT_TRUE(file.write("new"));
    EXPECT_FALSE(file.commit());
    EXPECT_EQ(seam.steps, row.steps);
    EXPECT_EQ(file.failedStep(), files::ReplacedFile::Step::Write);
    EXPECT_EQ(file.error(), row.error);
    EXPECT_EQ(contentOf(target_), "old");
    EXPECT_EQ(filesIn(scratch_.path()), 1u);
  }
}

}  // namespace

// Root saving over a user's file leaves it that user's, with its bits: a
// 0600 file that became root's would shut its user out.
TEST_F(ReplacedFile, RootKeepsTheOwnerAndGroupOfTheFileItReplaces) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root may give a file to another user";
  constexpr uid_t kUser = 65534;
  constexpr gid_t kGroup = 65534;
  std::ofstream(target_) << "old";
  ASSERT_EQ(::chown(target_.c_str(), kUser, kGroup), 0);
  ASSERT_EQ(::chmod(target_.c_str(), 0600), 0);
  files::ReplacedFile file;
  ASSERT_TRUE(file.open(target_));
  ASSERT_TRUE(file.write("new") && file.commit());
  struct stat info {};
  ASSERT_EQ(::stat(target_.c_str(), &info), 0);
  EXPECT_EQ(info.st_uid, kUser);
  EXPECT_EQ(info.st_gid, kGroup);
  EXPECT_EQ(info.st_mode & 07777, 0600u);
  EXPECT_EQ(contentOf(target_), "new");
}
