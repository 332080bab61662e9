// The hidraw backend's handles over nodes of the test's making: a FIFO
// stands for a node that opens for reading and writing, a directory for one
// that does not, and a directory object of the test's own gives their facts.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <map>

#include "platform/hid/hidraw/hidraw_platform.h"

namespace {

constexpr int kShortWaitMs = 10;

hid::NodeFacts chipFacts() {
  hid::NodeFacts facts;
  facts.attributes = hid::Attributes{0x1209, 0x0001, 0x1026};
  facts.productString = "ConfigInterface";
  hid::DescriptorSummary summary;
  summary.caps = hid::Caps{0xFF00, 0x01, 65, 65, 0};
  facts.descriptor = summary;
  return facts;
}

class TestDirectory : public hid::NodeDirectory {
 public:
  std::vector<std::string> paths;
  std::map<std::string, hid::NodeFacts> facts;

  std::vector<std::string> listNodes() override { return paths; }
  std::optional<hid::NodeFacts> lookUp(const std::string& path, int& error) override {
    auto it = facts.find(path);
    if (it == facts.end()) {
      error = ENODEV;
      return std::nullopt;
    }
    return it->second;
  }
};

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
