// The hidraw backend's handles over nodes of the test's making: a FIFO
// stands for a node that opens for reading and writing, a directory for one
// that does not, and a directory object of the test's own gives their facts.
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <thread>
#include <vector>

#include "hidraw_test_directory.h"
#include "hidraw_two_programs.h"
#include "platform/file/descriptor.h"
#include "platform/file/exclusive_lock.h"
#include "platform/hid/chip_turn.h"
#include "platform/hid/hidraw/hidraw_platform.h"
#include "tests/platform/hid/bounded_turns.h"

namespace {

constexpr int kShortWaitMs = 10;

using hidraw_test::chipFacts;
using hidraw_test::directoryOf;
using hidraw_test::ProgramHandles;
using hidraw_test::StderrPipe;
using hidraw_test::TestDirectory;

class HidrawPlatformTest : public testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() / ("hidraw_platform_test." + std::to_string(::getpid()) + "." +
                                                     testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir_);
    fifo_ = (dir_ / "node").string();
    ASSERT_EQ(::mkfifo(fifo_.c_str(), 0600), 0);
    heldNode_ = (dir_ / "held").string();
    std::filesystem::create_directory(heldNode_);

    auto directory = std::make_unique<TestDirectory>();
    directory->paths = {fifo_, heldNode_};
    directory->facts[fifo_] = chipFacts();
    directory->facts[heldNode_] = chipFacts();
    directory->facts[heldNode_].productString = "Keyboard";
    platform_.emplace(std::move(directory));
    // The test's own end of the node.
    device_ = ::open(fifo_.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(device_, 0);
  }

  void TearDown() override {
    platform_.reset();
    if (device_ >= 0) ::close(device_);
    std::filesystem::remove_all(dir_);
  }

  std::filesystem::path dir_;
  std::string fifo_;
  std::string heldNode_;
  std::optional<hid::HidrawPlatform> platform_;
  int device_ = -1;
};

TEST_F(HidrawPlatformTest, ListsTheDirectorysNodes) {
  EXPECT_EQ(platform_->listInterfaces(), (std::vector<std::string>{fifo_, heldNode_}));
}

TEST_F(HidrawPlatformTest, ReadWriteHandleAnswersQueries) {
  const hid::Handle handle = platform_->open(fifo_, hid::Access::ReadWrite, hid::OpenFlags::None);
  ASSERT_NE(handle, hid::kInvalidHandle);
  hid::Attributes attributes;
  ASSERT_TRUE(platform_->getAttributes(handle, attributes));
  EXPECT_EQ(attributes.vendorId, 0x1209);
  EXPECT_EQ(attributes.productId, 0x0001);
  EXPECT_EQ(attributes.versionNumber, 0x1026);
  hid::Caps caps;
  ASSERT_TRUE(platform_->getCaps(handle, caps));
  EXPECT_EQ(caps.outputReportByteLength, 65);
  std::string product;
  ASSERT_TRUE(platform_->getProductString(handle, product));
  EXPECT_EQ(product, "ConfigInterface");
  EXPECT_TRUE(platform_->close(handle));
}

TEST_F(HidrawPlatformTest, ReportsGoBothWays) {
  const hid::Handle writeHandle = platform_->open(fifo_, hid::Access::ReadWrite, hid::OpenFlags::None);
  const hid::Handle readHandle = platform_->open(fifo_, hid::Access::ReadWrite, hid::OpenFlags::Overlapped);
  ASSERT_NE(writeHandle, hid::kInvalidHandle);
  ASSERT_NE(readHandle, hid::kInvalidHandle);
  EXPECT_NE(writeHandle, readHandle);

  std::array<std::uint8_t, 65> report{};
  report[1] = 0x07;
  std::size_t written = 0;
  ASSERT_TRUE(platform_->write(writeHandle, report.data(), report.size(), written));
  EXPECT_EQ(written, 65u);
  std::array<std::uint8_t, 65> received{};
  ASSERT_EQ(::read(device_, received.data(), received.size()), 65);
  EXPECT_EQ(received, report);

  std::array<std::uint8_t, 64> answer;
  answer.fill(0x5A);
  ASSERT_EQ(::write(device_, answer.data(), answer.size()), 64);
  std::array<std::uint8_t, 65> buffer;
  buffer.fill(0xEE);
  ASSERT_TRUE(platform_->startRead(readHandle, buffer.data(), buffer.size()));
  EXPECT_EQ(platform_->waitRead(readHandle, kShortWaitMs), hid::WaitResult::Completed);
  EXPECT_EQ(platform_->readByteCount(readHandle), 65u);
  EXPECT_EQ(buffer[0], 0);
  EXPECT_TRUE(std::all_of(buffer.begin() + 1, buffer.end(), [](std::uint8_t b) { return b == 0x5A; }));

  // Nothing more comes: the wait times out and the read can be cancelled.
  ASSERT_TRUE(platform_->startRead(readHandle, buffer.data(), buffer.size()));
  EXPECT_EQ(platform_->waitRead(readHandle, kShortWaitMs), hid::WaitResult::TimedOut);
  platform_->cancelRead(readHandle);
  EXPECT_TRUE(platform_->close(readHandle));
  EXPECT_TRUE(platform_->close(writeHandle));
}

TEST_F(HidrawPlatformTest, ReadsNeedAHandleOpenedForOverlappedInput) {
  const hid::Handle handle = platform_->open(fifo_, hid::Access::ReadWrite, hid::OpenFlags::None);
  std::array<std::uint8_t, 65> buffer{};
  EXPECT_FALSE(platform_->startRead(handle, buffer.data(), buffer.size()));
  EXPECT_EQ(platform_->lastError(), EINVAL);
  EXPECT_EQ(platform_->waitRead(handle, 0), hid::WaitResult::Failed);
  platform_->close(handle);
}

TEST_F(HidrawPlatformTest, NodeThatWillNotOpenIsAnsweredQueryOnly) {
  EXPECT_EQ(platform_->open(heldNode_, hid::Access::ReadWrite, hid::OpenFlags::None), hid::kInvalidHandle);
  EXPECT_EQ(platform_->lastError(), EISDIR);

  for (auto flags : {hid::OpenFlags::None, hid::OpenFlags::Overlapped}) {
    const hid::Handle handle = platform_->open(heldNode_, hid::Access::QueryOnly, flags);
    ASSERT_NE(handle, hid::kInvalidHandle);
    hid::Attributes attributes;
    EXPECT_TRUE(platform_->getAttributes(handle, attributes));
    EXPECT_EQ(attributes.productId, 0x0001);
    hid::Caps caps;
    EXPECT_TRUE(platform_->getCaps(handle, caps));
    std::string product;
    EXPECT_TRUE(platform_->getProductString(handle, product));
    EXPECT_EQ(product, "Keyboard");

    std::array<std::uint8_t, 65> buffer{};
    std::size_t written = 1;
    EXPECT_FALSE(platform_->write(handle, buffer.data(), buffer.size(), written));
    EXPECT_EQ(written, 0u);
    EXPECT_EQ(platform_->lastError(), EBADF);
    EXPECT_FALSE(platform_->startRead(handle, buffer.data(), buffer.size()));
    EXPECT_EQ(platform_->waitRead(handle, 0), hid::WaitResult::Failed);
    platform_->cancelRead(handle);
    EXPECT_EQ(platform_->readByteCount(handle), 0u);
    EXPECT_TRUE(platform_->close(handle));
  }
}

TEST_F(HidrawPlatformTest, UnknownPathsDoNotOpen) {
  const std::string missing = (dir_ / "missing").string();
  EXPECT_EQ(platform_->open(missing, hid::Access::ReadWrite, hid::OpenFlags::None), hid::kInvalidHandle);
  EXPECT_EQ(platform_->lastError(), ENOENT);
  EXPECT_EQ(platform_->open(missing, hid::Access::QueryOnly, hid::OpenFlags::None), hid::kInvalidHandle);
  EXPECT_EQ(platform_->lastError(), ENODEV);
}

TEST_F(HidrawPlatformTest, MissingFactsFailTheirQuery) {
  auto directory = std::make_unique<TestDirectory>();
  directory->facts[fifo_] = hid::NodeFacts{};  // sysfs gave nothing
  hid::HidrawPlatform platform(std::move(directory));
  const hid::Handle handle = platform.open(fifo_, hid::Access::ReadWrite, hid::OpenFlags::None);
  ASSERT_NE(handle, hid::kInvalidHandle);
  hid::Attributes attributes;
  hid::Caps caps;
  std::string product;
  EXPECT_FALSE(platform.getAttributes(handle, attributes));
  EXPECT_FALSE(platform.getCaps(handle, caps));
  EXPECT_FALSE(platform.getProductString(handle, product));
  EXPECT_EQ(platform.lastError(), ENODATA);
  platform.close(handle);
}

TEST_F(HidrawPlatformTest, ClosedAndUnknownHandlesFail) {
  const hid::Handle handle = platform_->open(fifo_, hid::Access::ReadWrite, hid::OpenFlags::None);
  ASSERT_TRUE(platform_->close(handle));
  for (hid::Handle gone : {handle, hid::kInvalidHandle, hid::Handle{12345}}) {
    hid::Attributes attributes;
    EXPECT_FALSE(platform_->getAttributes(gone, attributes));
    EXPECT_EQ(platform_->lastError(), EBADF);
    EXPECT_FALSE(platform_->close(gone));
    EXPECT_EQ(platform_->waitRead(gone, 0), hid::WaitResult::Failed);
  }
  // A new handle never reuses a closed one's number.
  const hid::Handle next = platform_->open(fifo_, hid::Access::ReadWrite, hid::OpenFlags::None);
  EXPECT_NE(next, handle);
  platform_->close(next);
}

// A chip's node played by a pseudo-terminal in raw mode: the programs open
// its slave by path, the test answers on the master.
class PtyNode {
 public:
  PtyNode() {
    master_ = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (master_ < 0 || ::grantpt(master_) != 0 || ::unlockpt(master_) != 0) return;
    path_ = ::ptsname(master_);
    // Held open for the settings to stay; it reads nothing.
    slave_ = ::open(path_.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
    termios mode{};
    if (slave_ < 0 || ::tcgetattr(slave_, &mode) != 0) return;
    ::cfmakeraw(&mode);
    if (::tcsetattr(slave_, TCSANOW, &mode) == 0) ready_ = true;
  }
  ~PtyNode() {
    if (slave_ >= 0) ::close(slave_);
    if (master_ >= 0) ::close(master_);
  }
  bool ready() const { return ready_; }
  const std::string& path() const { return path_; }
  // The next report a program wrote, waited for at most 5 s; empty when none came.
  std::vector<std::uint8_t> received(std::size_t length) {
    std::vector<std::uint8_t> report;
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (report.size() < length && std::chrono::steady_clock::now() < giveUp) {
      pollfd ready{master_, POLLIN, 0};
      if (::poll(&ready, 1, 50) != 1) continue;
      std::uint8_t chunk[128];
      const ssize_t n = ::read(master_, chunk, std::min(sizeof chunk, length - report.size()));
      if (n > 0) report.insert(report.end(), chunk, chunk + n);
    }
    return report;
  }
  // Whether nothing at all was written to the node for `ms` milliseconds.
  bool quiet(int ms) {
    pollfd ready{master_, POLLIN, 0};
    return ::poll(&ready, 1, ms) == 0;
  }
  void answer(std::uint8_t fill) {
    std::array<std::uint8_t, 64> bytes;
    bytes.fill(fill);
    ASSERT_EQ(::write(master_, bytes.data(), bytes.size()), 64);
  }

 private:
  int master_ = -1;
  int slave_ = -1;
  std::string path_;
  bool ready_ = false;
};

// Two programs on one node: the second, which opens the node while the first
// is talking to it, waits at its first report for the first to close its
// handles, says so once after a second, and each gets its own answer.
TEST(HidrawNodeLockTest, ASecondProgramWaitsItsTurnAndBothGetTheirOwnAnswers) {
  PtyNode node;
  ASSERT_TRUE(node.ready());
  hid::HidrawPlatform firstPlatform(directoryOf(node.path()));
  hid::HidrawPlatform secondPlatform(directoryOf(node.path()));
  ProgramHandles first{firstPlatform};
  ProgramHandles second{secondPlatform};
  first.open(node.path());
  ASSERT_NE(first.write, hid::kInvalidHandle);
  ASSERT_NE(first.read, hid::kInvalidHandle);
  ASSERT_TRUE(first.send(0x01));

  StderrPipe err;
  std::atomic<bool> secondOpened{false};
  std::atomic<bool> secondSent{false};
  std::atomic<int> secondAnswer{-1};
  const auto start = std::chrono::steady_clock::now();
  std::thread other([&] {
    second.open(node.path());
    secondOpened = second.write != hid::kInvalidHandle && second.read != hid::kInvalidHandle;
    if (second.send(0x02)) {
      secondSent = true;
      secondAnswer = second.answer();
    }
    second.close();
  });
  // Whatever fails below, the first program lets go and the second ends.
  const hidraw_test::BothProgramsEnd end{first, other};

  // The second program's line, waited for at most 5 s.
  while (err.text().find('\n') == std::string::npos &&
         std::chrono::steady_clock::now() - start < std::chrono::seconds(5))
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  const auto spoke = std::chrono::steady_clock::now() - start;
  EXPECT_GE(spoke, std::chrono::milliseconds(1000));
  // Held well past another second or two: the line is not said again.
  std::this_thread::sleep_for(std::chrono::milliseconds(2500));
  const std::string heldOn = err.text();
  EXPECT_EQ(std::count(heldOn.begin(), heldOn.end(), '\n'), 1) << heldOn;
  // Its open went on at once; its report waits.
  EXPECT_TRUE(secondOpened);
  EXPECT_FALSE(secondSent);
  // The first program's exchange while the second waits: its answer alone.
  const std::vector<std::uint8_t> firstReport = node.received(65);
  ASSERT_EQ(firstReport.size(), 65u);
  EXPECT_EQ(firstReport[1], 0x01);
  node.answer(0xA1);
  EXPECT_EQ(first.answer(), 0xA1);
  EXPECT_FALSE(secondSent);
  first.close();

  const std::vector<std::uint8_t> secondReport = node.received(65);
  ASSERT_EQ(secondReport.size(), 65u);
  EXPECT_EQ(secondReport[1], 0x02);
  node.answer(0xB2);
  other.join();
  EXPECT_TRUE(secondSent);
  EXPECT_EQ(secondAnswer, 0xB2);
  const std::string said = err.text();
  EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
  EXPECT_NE(said.find(node.path()), std::string::npos) << said;
}

// A node is taken at the first report through one of its read-write
// handles, not at the open: a search that opens every node and asks only
// its identity never waits for a node that another program holds, and
// takes none from it. Within one program the node's handles share the lock,
// which goes with the last of them.
TEST(HidrawNodeLockTest, TheFirstReportTakesTheNodeAndTheLastHandleGivesItUp) {
  PtyNode node;
  ASSERT_TRUE(node.ready());
  const auto heldByAnother = [&] {
    files::Descriptor probe(::open(node.path().c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC));
    return probe && ::flock(probe.get(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
  };
  hid::HidrawPlatform platform(directoryOf(node.path()));
  ProgramHandles one{platform};
  ProgramHandles again{platform};
  one.open(node.path());
  ASSERT_NE(one.write, hid::kInvalidHandle);
  hid::Attributes attributes;
  ASSERT_TRUE(platform.getAttributes(one.write, attributes));
  EXPECT_FALSE(heldByAnother());

  // Another program holds the node: this one's open and questions go on.
  {
    files::Descriptor holder(::open(node.path().c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC));
    ASSERT_TRUE(holder);
    ASSERT_EQ(::flock(holder.get(), LOCK_EX | LOCK_NB), 0);
    again.open(node.path());
    ASSERT_NE(again.write, hid::kInvalidHandle);
    ASSERT_NE(again.read, hid::kInvalidHandle);
    std::string product;
    EXPECT_TRUE(platform.getProductString(again.write, product));
  }

  ASSERT_TRUE(one.send(0x01));
  EXPECT_TRUE(heldByAnother());
  // The program's other handles use the lock it holds: no wait.
  ASSERT_TRUE(again.send(0x02));
  one.close();
  EXPECT_TRUE(heldByAnother());
  again.close();
  EXPECT_FALSE(heldByAnother());
  // A query-only handle takes no lock.
  const hid::Handle query = platform.open(node.path(), hid::Access::QueryOnly, hid::OpenFlags::None);
  ASSERT_NE(query, hid::kInvalidHandle);
  EXPECT_FALSE(heldByAnother());
  platform.close(query);
}

// With a bound on the wait (the editor's), a node that another program keeps
// past it fails the report with the lock's own failure, writes nothing and
// puts the refusal on record; the same handle's report goes out once the
// node is free.
TEST(HidrawNodeLockTest, ANodeHeldPastTheBoundFailsTheReportUnwritten) {
  PtyNode node;
  ASSERT_TRUE(node.ready());
  hid::HidrawPlatform platform(directoryOf(node.path()));
  ProgramHandles handles{platform};
  handles.open(node.path());
  ASSERT_NE(handles.write, hid::kInvalidHandle);
  files::Descriptor holder(::open(node.path().c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC));
  ASSERT_TRUE(holder);
  ASSERT_EQ(::flock(holder.get(), LOCK_EX | LOCK_NB), 0);
  const hidtest::BoundedTurns bounded(std::chrono::milliseconds(100));

  const auto start = std::chrono::steady_clock::now();
  EXPECT_FALSE(handles.send(0x01));
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(100));
  EXPECT_EQ(platform.lastError(), files::kLockBusy);
  EXPECT_TRUE(hid::turnRefused());
  std::array<std::uint8_t, 65> buffer{};
  EXPECT_FALSE(platform.startRead(handles.read, buffer.data(), buffer.size()));
  EXPECT_EQ(platform.lastError(), files::kLockBusy);
  EXPECT_TRUE(node.quiet(100));

  holder.close();
  hid::clearTurnRefused();
  EXPECT_TRUE(handles.send(0x02));
  const std::vector<std::uint8_t> report = node.received(65);
  ASSERT_EQ(report.size(), 65u);
  EXPECT_EQ(report[1], 0x02);
  handles.close();
}

TEST(HidrawErrorTextTest, IsTheSystemsText) {
  hid::HidrawPlatform platform(std::make_unique<TestDirectory>());
  EXPECT_EQ(platform.errorText(ENOENT), std::strerror(ENOENT));
  EXPECT_EQ(platform.errorText(EACCES), std::strerror(EACCES));
}

// The running system's directory: nodes it lists are hidraw device nodes,
// and a path that is no hidraw node has no facts.
TEST(UdevNodeDirectoryTest, KnowsOnlyHidrawNodes) {
  auto directory = hid::makeUdevNodeDirectory();
  for (const std::string& path : directory->listNodes()) EXPECT_EQ(path.rfind("/dev/hidraw", 0), 0u) << path;
  int error = 0;
  EXPECT_FALSE(directory->lookUp("/dev/null", error).has_value());
  EXPECT_EQ(error, ENODEV);
  EXPECT_FALSE(directory->lookUp("/nonexistent/hidraw0", error).has_value());
  EXPECT_EQ(error, ENOENT);
}

}  // namespace
