// The HID operations the device link needs, as one interface.
//
// Every operation the chip link performs on the host's HID devices goes
// through hid::Platform: listing the present interfaces, opening one, asking
// for its identity, report lengths and product string, writing one report,
// and one overlapped read that can be waited for with a time-out, cancelled
// and asked for its byte count. Two backends implement it: hidraw for real
// devices and the simulated chip (chosen when SOLVA_HID_SIM is set).
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace hid {

// A handle is a plain number. Copies of it are just numbers: nothing is
// duplicated or closed when a record holding one is destroyed.
using Handle = std::int64_t;
inline constexpr Handle kInvalidHandle = -1;

// Access asked for when opening: reading and writing, or no access at all
// (a query-only handle that answers identity, lengths and strings).
enum class Access { ReadWrite, QueryOnly };

// How an interface is opened: plain (synchronous writes, queries) or for
// overlapped input (reads started, then waited for).
enum class OpenFlags { None, Overlapped };

enum class WaitResult { Completed, TimedOut, Failed };

// Vendor ID, product ID and version number (bcdDevice) of an interface.
struct Attributes {
  std::uint16_t vendorId = 0;
  std::uint16_t productId = 0;
  std::uint16_t versionNumber = 0;
};

// The capabilities the device link reads: the report lengths, each
// including the one report-ID byte.
struct Caps {
  std::uint16_t usagePage = 0;
  std::uint16_t usage = 0;
  std::uint16_t inputReportByteLength = 0;
  std::uint16_t outputReportByteLength = 0;
  std::uint16_t featureReportByteLength = 0;
};

// Error codes are errno values.
class Platform {
 public:
  virtual ~Platform() = default;

  // Paths of the HID interfaces present now, in the order the system lists them.
  virtual std::vector<std::string> listInterfaces() = 0;
  // kInvalidHandle when the path cannot be opened with this access.
  virtual Handle open(const std::string& path, Access access, OpenFlags flags) = 0;
  virtual bool getAttributes(Handle handle, Attributes& out) = 0;
  virtual bool getCaps(Handle handle, Caps& out) = 0;
  // The interface's product string (UTF-8); false when it cannot be read.
  virtual bool getProductString(Handle handle, std::string& out) = 0;
  // Writes one output report (buffer[0] is the report ID). `written` gets
  // the bytes written, 0 on failure.
  virtual bool write(Handle handle, const std::uint8_t* buffer, std::size_t length, std::size_t& written) = 0;
  // Starts one read of up to `length` bytes into `buffer` on a handle opened
  // for overlapped input. The buffer must stay valid until the read completed
  // or was cancelled. At most one read is outstanding per handle.
  virtual bool startRead(Handle handle, std::uint8_t* buffer, std::size_t length) = 0;
  // Waits up to timeoutMs for the outstanding read.
  virtual WaitResult waitRead(Handle handle, int timeoutMs) = 0;
  // Cancels the outstanding read; when it returns, the buffer is no longer used.
  virtual void cancelRead(Handle handle) = 0;
  // Bytes transferred by the read that completed last.
  virtual std::size_t readByteCount(Handle handle) = 0;
  virtual bool close(Handle handle) = 0;

  // The code of the last failed operation and the system's text for a code.
  virtual int lastError() const = 0;
  virtual std::string errorText(int code) const = 0;
};

// The process-wide platform: the simulated chip when SOLVA_HID_SIM names a
// state file, hidraw otherwise. Chosen on first use.
Platform& platform();

// Replaces the process-wide platform (tests); returns the previous one.
std::unique_ptr<Platform> setPlatform(std::unique_ptr<Platform> replacement);

}  // namespace hid
