// The HID platform over Linux hidraw nodes.
//
// Interfaces are the /dev/hidraw* nodes. A handle is a small number standing
// for an open file descriptor, or, for a query-only handle, for the node's
// sysfs facts alone. Identity, report lengths and the product string are
// read from sysfs when a handle is opened; a node the user may not open for
// reading and writing (the system's keyboards, for one) still answers them
// through a query-only handle.
//
// A node that this program talks to is its alone for as long as a handle to
// it is open: the first report written or read through a read-write handle
// takes an exclusive advisory lock on the node, the last handle closed gives
// it up, so two programs on one chip take turns instead of taking each
// other's answers. A node that another program holds is waited for as the
// process's turn policy says (chip_turn.h: without a limit unless one is
// set); after a second of it one line on stderr says so. A wait that runs
// out fails the report with files::kLockBusy and writes nothing. Opening a node and asking its
// identity takes no lock, so a search that opens every node it may (other
// devices' among them, which their own programs may hold) never waits.
//
// The driver gives each open file of a node its own copy of every input
// report, so handles opened before the lock was taken hold the answers that
// the node gave the program that held it meanwhile: once the lock is taken,
// before the first report goes out, every handle of this program to the
// node is emptied of what it holds.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>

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
  // A node as the file system knows it (device and inode), so that two paths
  // to one node share one lock.
  using NodeId = std::pair<std::uint64_t, std::uint64_t>;

  struct Record {
    std::optional<ReportChannel> channel;  // none for a query-only handle
    bool overlapped = false;
    std::optional<NodeFacts> facts;
    int factsError = 0;          // why `facts` is missing
    std::optional<NodeId> node;  // a read-write handle's node, whose lock it shares
  };

  // This program's lock of one node: a descriptor of its own (for a node of
  // the system a duplicate of the first handle's, so it shares that open
  // file's lock), whether the lock is taken yet, and the read-write handles
  // open on the node.
  struct NodeLock {
    files::Descriptor fd;
    std::string path;  // as the first handle named it, for the waiting line
    bool locked = false;
    int users = 0;
  };

  Record* find(Handle handle);
  // The record's open channel; nullptr (and EBADF) for a query-only or unknown handle.
  ReportChannel* channel(Handle handle);
  // The record's facts; nullptr (with the reason as last error) when missing.
  const NodeFacts* facts(Handle handle);
  bool fail(int code);
  // Counts a read-write handle, opened as `fd`, among the users of its
  // node's lock (not yet taken); 0 (with the node in `node`) or an errno.
  int joinNode(const std::string& path, int fd, NodeId& node);
  // Before a handle's first report: takes its node's lock unless this
  // program holds it already, waiting for another program's turn to end.
  // false (with the reason as last error) when the lock cannot be had,
  // files::kLockBusy when the wait ran out of its bound.
  bool takeTurn(const Record& record);
  // Drops the reports queued so far on every read-write handle of `node`.
  void discardQueuedReports(const NodeId& node);
  // One handle fewer uses the node's lock; the last one gives it up.
  void releaseNode(const NodeId& node);

  std::unique_ptr<NodeDirectory> directory_;
  std::map<Handle, Record> records_;
  std::map<NodeId, NodeLock> locks_;
  Handle nextHandle_ = 1;
  int lastError_ = 0;
};

}  // namespace hid
