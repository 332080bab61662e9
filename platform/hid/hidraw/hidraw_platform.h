// The HID platform over Linux hidraw nodes.
//
// Interfaces are the /dev/hidraw* nodes. A handle is a small number standing
// for an open file descriptor, or, for a query-only handle, for the node's
// sysfs facts alone. Identity, report lengths and the product string are
// read from sysfs when a handle is opened; a node the user may not open for
// reading and writing (the system's keyboards, for one) still answers them
// through a query-only handle.
#pragma once

#include <map>
#include <memory>
#include <optional>

#include "platform/hid/hid_platform.h"
#include "platform/hid/hidraw/hidraw_node_directory.h"
#include "platform/hid/hidraw/report_channel.h"

namespace hid {

class HidrawPlatform : public Platform {
 public:
  // Over the running system's nodes.
  HidrawPlatform();
  // Over the nodes `directory` lists and describes.
  explicit HidrawPlatform(std::unique_ptr<NodeDirectory> directory);

  std::vector<std::string> listInterfaces() override;
  Handle open(const std::string& path, Access access, OpenFlags flags) override;
  bool getAttributes(Handle handle, Attributes& out) override;
  bool getCaps(Handle handle, Caps& out) override;
  bool getProductString(Handle handle, std::string& out) override;
  bool write(Handle handle, const std::uint8_t* buffer, std::size_t length, std::size_t& written) override;
  bool startRead(Handle handle, std::uint8_t* buffer, std::size_t length) override;
  WaitResult waitRead(Handle handle, int timeoutMs) override;
  void cancelRead(Handle handle) override;
  std::size_t readByteCount(Handle handle) override;
  bool close(Handle handle) override;
  int lastError() const override { return lastError_; }
  std::string errorText(int code) const override;

 private:
  struct Record {
    std::optional<ReportChannel> channel;  // none for a query-only handle
    bool overlapped = false;
    std::optional<NodeFacts> facts;
    int factsError = 0;  // why `facts` is missing
  };

  Record* find(Handle handle);
  // The record's open channel; nullptr (and EBADF) for a query-only or unknown handle.
  ReportChannel* channel(Handle handle);
  // The record's facts; nullptr (with the reason as last error) when missing.
  const NodeFacts* facts(Handle handle);
  bool fail(int code);

  std::unique_ptr<NodeDirectory> directory_;
  std::map<Handle, Record> records_;
  Handle nextHandle_ = 1;
  int lastError_ = 0;
};

}  // namespace hid
