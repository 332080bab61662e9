// The simulated backend's handles: opens, queries, writes and reads in
// virtual time, and their errors.
#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <memory>
#include <ostream>

#include "platform/hid/simulated/simulated_platform.h"
#include "tests/support/case_name.h"

namespace {

using hid::Access;
using hid::OpenFlags;
using hid::WaitResult;

constexpr const char* kConfigPath = "sim:chip0/if2";  // the default configuration record

// An all-zero 65-byte report, which the configuration record answers with a report carrying the
// chip's serial.
std::array<std::uint8_t, 65> infoRequest() { return {}; }

// Adds one other device, listed as "sim:device0", and gives chip 0 a product id and version unlike
// the defaults before the backend is made. The backend shares `sim`, so tests can still change the
// chip or device state afterwards, and the handles see it.
struct SimulatedPlatformTest : ::testing::Test {
  std::shared_ptr<chipsim::Simulation> sim = std::make_shared<chipsim::Simulation>();
  std::unique_ptr<hid::Platform> platform;

  void SetUp() override {
    chipsim::OtherDevice mouse;
    mouse.vendorId = 0x1111;
    mouse.productId = 0x2222;
    mouse.versionNumber = 0x0333;
    mouse.product = "Optical Mouse";
    sim->state().devices.push_back(mouse);
    sim->chip(0).productId = 0x0002;
    sim->chip(0).versionNumber = 0x1025;
    platform = hid::makeSimulatedPlatform(sim);
  }

  // Opens read-write without flags unless a test asks otherwise.
  hid::Handle open(const std::string& path, Access access = Access::ReadWrite, OpenFlags flags = OpenFlags::None) {
    return platform->open(path, access, flags);
  }
  // Returns the count the backend reports rather than its result. The count starts at 99, so a
  // test sees whether the backend sets it, to 0 on a refusal.
  std::size_t write(hid::Handle handle, const std::array<std::uint8_t, 65>& report) {
    std::size_t written = 99;
    platform->write(handle, report.data(), report.size(), written);
    return written;
  }
};

// The chip's vendor stays 0x1209 while its product id and version come from the state set in
// `SetUp`. Another record of the same chip gives a non-empty string other than "ConfigInterface",
// and the extra device answers with its own identity and string.
TEST_F(SimulatedPlatformTest, IdentityCapsAndProductStrings) {
  const hid::Handle config = open(kConfigPath);
  hid::Attributes attributes;
  ASSERT_TRUE(platform->getAttributes(config, attributes));
  EXPECT_EQ(attributes.vendorId, 0x1209);
  EXPECT_EQ(attributes.productId, 0x0002);
  EXPECT_EQ(attributes.versionNumber, 0x1025);
  hid::Caps caps;
  ASSERT_TRUE(platform->getCaps(config, caps));
  EXPECT_EQ(caps.outputReportByteLength, 65);
  EXPECT_EQ(caps.inputReportByteLength, 65);
  std::string product;
  ASSERT_TRUE(platform->getProductString(config, product));
  EXPECT_EQ(product, "ConfigInterface");

  const hid::Handle other = open("sim:chip0/if0");
  ASSERT_TRUE(platform->getProductString(other, product));
  EXPECT_FALSE(product.empty());
  EXPECT_NE(product, "ConfigInterface");

  const hid::Handle mouse = open("sim:device0");
  ASSERT_TRUE(platform->getAttributes(mouse, attributes));
  EXPECT_EQ(attributes.vendorId, 0x1111);
  EXPECT_EQ(attributes.productId, 0x2222);
  EXPECT_EQ(attributes.versionNumber, 0x0333);
  ASSERT_TRUE(platform->getProductString(mouse, product));
  EXPECT_EQ(product, "Optical Mouse");
}

struct OpenCase {
  chipsim::OpenMode mode;
  bool readWriteOpens;
  bool queryOpens;
};

// Prints the mode and both expected outcomes, so a failing parameter reads as a sentence.
void PrintTo(const OpenCase& c, std::ostream* os) {
  *os << testing::PrintToString(c.mode) << ": read-write " << (c.readWriteOpens ? "opens" : "refused") << ", query "
      << (c.queryOpens ? "opens" : "refused");
}

class OpenModes : public SimulatedPlatformTest, public ::testing::WithParamInterface<OpenCase> {};

// The mode applies to chip record 4 and to device 0 alike, with and without Overlapped. Every
// refused open must leave EACCES. QueryOnly admits only query handles, and None admits no handle
// at all.
TEST_P(OpenModes, ChipRecordsAndDevicesOpenAsTheStateSays) {
  sim->chip(0).interfaces[4].open = GetParam().mode;
  sim->state().devices[0].open = GetParam().mode;
  for (const char* path : {"sim:chip0/if4", "sim:device0"}) {
    for (OpenFlags flags : {OpenFlags::None, OpenFlags::Overlapped}) {
      const hid::Handle rw = open(path, Access::ReadWrite, flags);
      EXPECT_EQ(rw != hid::kInvalidHandle, GetParam().readWriteOpens) << path;
      if (rw == hid::kInvalidHandle) {
        EXPECT_EQ(platform->lastError(), EACCES);
      }
      const hid::Handle query = open(path, Access::QueryOnly, flags);
      EXPECT_EQ(query != hid::kInvalidHandle, GetParam().queryOpens) << path;
      if (query == hid::kInvalidHandle) {
        EXPECT_EQ(platform->lastError(), EACCES);
      }
    }
  }
  // The neighbour opens normally.
  EXPECT_NE(open("sim:chip0/if3"), hid::kInvalidHandle);
}

// Each known mode gets its own name. A mode value outside the three falls through the switch to a
// numbered name built from the case's index.
INSTANTIATE_TEST_SUITE_P(Modes, OpenModes,
                         ::testing::Values(OpenCase{chipsim::OpenMode::Normal, true, true},
                                           OpenCase{chipsim::OpenMode::QueryOnly, false, true},
                                           OpenCase{chipsim::OpenMode::None, false, false}),
                         [](const ::testing::TestParamInfo<OpenCase>& info) -> std::string {
                           switch (info.param.mode) {
                             case chipsim::OpenMode::Normal:
                               return "Normal";
                             case chipsim::OpenMode::QueryOnly:
                               return "QueryOnly";
                             case chipsim::OpenMode::None:
                               return "None";
                           }
                           return testsupport::CaseName(info.index, "Mode", static_cast<unsigned>(info.param.mode), 1);
                         });

// A chip path this state does not hold and a device-node path outside the "sim:" scheme both fail
// with ENOENT.
TEST_F(SimulatedPlatformTest, UnknownPathIsNotFound) {
  EXPECT_EQ(open("sim:chip1/if0"), hid::kInvalidHandle);
  EXPECT_EQ(platform->lastError(), ENOENT);
  EXPECT_EQ(open("/dev/hidraw0"), hid::kInvalidHandle);
  EXPECT_EQ(platform->lastError(), ENOENT);
}

// A query handle gets the identity, the caps and the string. A write on it reports 0 bytes with
// EACCES and leaves nothing in `received`, and a read started on an overlapped query handle is
// refused the same way.
TEST_F(SimulatedPlatformTest, QueryOnlyHandleAnswersQueriesButTakesNoReports) {
  const hid::Handle query = open(kConfigPath, Access::QueryOnly);
  hid::Attributes attributes;
  hid::Caps caps;
  std::string product;
  EXPECT_TRUE(platform->getAttributes(query, attributes));
  EXPECT_TRUE(platform->getCaps(query, caps));
  EXPECT_TRUE(platform->getProductString(query, product));
  EXPECT_EQ(write(query, infoRequest()), 0u);
  EXPECT_EQ(platform->lastError(), EACCES);
  EXPECT_TRUE(sim->received().empty());

  const hid::Handle queryRead = open(kConfigPath, Access::QueryOnly, OpenFlags::Overlapped);
  std::uint8_t buffer[65];
  EXPECT_FALSE(platform->startRead(queryRead, buffer, sizeof buffer));
  EXPECT_EQ(platform->lastError(), EACCES);
}

// A handle that was closed and `kInvalidHandle` behave alike: calls fail with EBADF, and `write`
// resets `written` from 5 to 0. `waitRead` reports Failed, and a second close fails. The backend's
// error text is the C library's `strerror` text.
TEST_F(SimulatedPlatformTest, InvalidAndClosedHandlesAreBadHandles) {
  const hid::Handle handle = open(kConfigPath);
  ASSERT_TRUE(platform->close(handle));
  hid::Attributes attributes;
  std::uint8_t buffer[65] = {};
  for (hid::Handle bad : {handle, hid::kInvalidHandle}) {
    EXPECT_FALSE(platform->getAttributes(bad, attributes));
    EXPECT_EQ(platform->lastError(), EBADF);
    std::size_t written = 5;
    EXPECT_FALSE(platform->write(bad, buffer, 65, written));
    EXPECT_EQ(written, 0u);
    EXPECT_EQ(platform->lastError(), EBADF);
    EXPECT_EQ(platform->waitRead(bad, 5000), WaitResult::Failed);
    EXPECT_FALSE(platform->close(bad));
    EXPECT_EQ(platform->lastError(), EBADF);
  }
  EXPECT_EQ(platform->errorText(EBADF), std::strerror(EBADF));
}

// Only a 65-byte write is accepted, so 64 and 66 bytes both fail with EINVAL and a count of 0. The
// buffer holds 66 bytes so that the longer write stays in bounds.
TEST_F(SimulatedPlatformTest, WriteOfAnotherLengthIsRefused) {
  const hid::Handle handle = open(kConfigPath);
  std::uint8_t buffer[66] = {};
  std::size_t written = 1;
  EXPECT_FALSE(platform->write(handle, buffer, 64, written));
  EXPECT_FALSE(platform->write(handle, buffer, 66, written));
  EXPECT_EQ(written, 0u);
  EXPECT_EQ(platform->lastError(), EINVAL);
  EXPECT_TRUE(sim->received().empty());
}

// The serial is set after the handles open, so the answer reads the chip as it is at write time.
// Serial 0x04030201 shows up as 0x01 at byte 25 and 0x04 at byte 28, low byte first. The write is
// recorded against interface 2.
TEST_F(SimulatedPlatformTest, AnswerIsReadThroughTheOverlappedHandle) {
  const hid::Handle writer = open(kConfigPath);
  const hid::Handle reader = open(kConfigPath, Access::ReadWrite, OpenFlags::Overlapped);
  sim->chip(0).serial = 0x04030201;
  EXPECT_EQ(write(writer, infoRequest()), 65u);

  std::uint8_t buffer[65] = {};
  ASSERT_TRUE(platform->startRead(reader, buffer, sizeof buffer));
  ASSERT_EQ(platform->waitRead(reader, 5000), WaitResult::Completed);
  EXPECT_EQ(platform->readByteCount(reader), 65u);
  EXPECT_EQ(buffer[2], 0);
  EXPECT_EQ(buffer[25], 0x01);
  EXPECT_EQ(buffer[28], 0x04);
  ASSERT_EQ(sim->received().size(), 1u);
  EXPECT_EQ(sim->received()[0].interface, 2u);
}

// An empty queue times out at once in virtual time: sixteen waits of 5000 ms each must finish
// within one real second. `cancelRead` clears the pending read, so the next `startRead` is not
// refused as busy.
TEST_F(SimulatedPlatformTest, WaitWithNothingPendingTimesOutAtOnce) {
  const hid::Handle reader = open(kConfigPath, Access::ReadWrite, OpenFlags::Overlapped);
  std::uint8_t buffer[65];
  const auto start = std::chrono::steady_clock::now();
  for (int attempt = 0; attempt < 16; ++attempt) {
    ASSERT_TRUE(platform->startRead(reader, buffer, sizeof buffer));
    EXPECT_EQ(platform->waitRead(reader, 5000), WaitResult::TimedOut);
    platform->cancelRead(reader);
  }
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
}

// A second `startRead` while one is pending fails with EBUSY. After the cancel, the answer to the
// later write waits in the queue, so a zero-timeout wait on the next read completes.
TEST_F(SimulatedPlatformTest, CancelledReadLeavesTheAnswerForTheNext) {
  const hid::Handle writer = open(kConfigPath);
  const hid::Handle reader = open(kConfigPath, Access::ReadWrite, OpenFlags::Overlapped);
  std::uint8_t buffer[65] = {};
  ASSERT_TRUE(platform->startRead(reader, buffer, sizeof buffer));
  EXPECT_FALSE(platform->startRead(reader, buffer, sizeof buffer));
  EXPECT_EQ(platform->lastError(), EBUSY);
  platform->cancelRead(reader);
  EXPECT_EQ(write(writer, infoRequest()), 65u);
  ASSERT_TRUE(platform->startRead(reader, buffer, sizeof buffer));
  EXPECT_EQ(platform->waitRead(reader, 0), WaitResult::Completed);
  // Waiting again with no read started finds nothing.
  EXPECT_EQ(platform->waitRead(reader, 0), WaitResult::TimedOut);
}

// A handle opened without Overlapped cannot start a read and gets EINVAL.
TEST_F(SimulatedPlatformTest, ReadNeedsAnOverlappedHandle) {
  const hid::Handle plain = open(kConfigPath);
  std::uint8_t buffer[65];
  EXPECT_FALSE(platform->startRead(plain, buffer, sizeof buffer));
  EXPECT_EQ(platform->lastError(), EINVAL);
}

// Both a non-configuration record and a plain device accept the 65 bytes but never answer, so each
// read times out.
TEST_F(SimulatedPlatformTest, OtherRecordsAndDevicesTakeReportsWithoutAnswering) {
  for (const char* path : {"sim:chip0/if0", "sim:device0"}) {
    const hid::Handle writer = open(path);
    const hid::Handle reader = open(path, Access::ReadWrite, OpenFlags::Overlapped);
    EXPECT_EQ(write(writer, infoRequest()), 65u) << path;
    std::uint8_t buffer[65];
    ASSERT_TRUE(platform->startRead(reader, buffer, sizeof buffer));
    EXPECT_EQ(platform->waitRead(reader, 5000), WaitResult::TimedOut) << path;
  }
  // Only the chip's record is recorded.
  ASSERT_EQ(sim->received().size(), 1u);
  // Only the write on the chip's record 0 is recorded, and the device's write leaves no entry.
  EXPECT_EQ(sim->received()[0].interface, 0u);
}

// With this fault in place, the first report fails with 0 bytes and EIO, and the next write goes
// through in full.
TEST_F(SimulatedPlatformTest, NoWriteFaultReportsZeroBytes) {
  sim->chip(0).faults.push_back({chipsim::Fault::Kind::NoWrite, 0, chipsim::Fault::Trigger::Report, 1});
  const hid::Handle writer = open(kConfigPath);
  EXPECT_EQ(write(writer, infoRequest()), 0u);
  EXPECT_EQ(platform->lastError(), EIO);
  EXPECT_EQ(write(writer, infoRequest()), 65u);
}

}  // namespace
