/*
 * Implements Platform over hidraw with two tables: handle records, each holding an optional report
 * channel, sysfs facts and node id, and one lock entry per node shared by that node's read-write
 * handles. open adds a read-write handle to its node's entry without locking. write and startRead
 * call takeTurn, which takes the lock once per node under the turn policy and then empties every
 * handle's queued reports. close releases the node, and the last user erases the entry with its
 * descriptor. Failures are stored through fail, which always returns false.
 */
#include "platform/hid/hidraw/hidraw_platform.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <iostream>
#include <utility>

#include "platform/file/descriptor.h"
#include "platform/hid/backends.h"
#include "platform/hid/chip_turn.h"

namespace hid {

HidrawPlatform::HidrawPlatform() : HidrawPlatform(makeUdevNodeDirectory()) {}

HidrawPlatform::HidrawPlatform(std::unique_ptr<NodeDirectory> directory) : directory_(std::move(directory)) {}

bool HidrawPlatform::fail(int code) {
  lastError_ = code;
  return false;
}

// An unknown handle sets EBADF as the last error, so callers can return false at once.
HidrawPlatform::Record* HidrawPlatform::find(Handle handle) {
  auto it = records_.find(handle);
  if (it == records_.end()) {
    fail(EBADF);
    return nullptr;
  }
  return &it->second;
}

ReportChannel* HidrawPlatform::channel(Handle handle) {
  Record* record = find(handle);
  if (record == nullptr) return nullptr;
  if (!record->channel) {
    fail(EBADF);
    return nullptr;
  }
  return &*record->channel;
}

const NodeFacts* HidrawPlatform::facts(Handle handle) {
  Record* record = find(handle);
  if (record == nullptr) return nullptr;
  // A read-write handle stays open without facts; queries on it fail here with the errno that
  // lookUp gave at open.
  if (!record->facts) {
    fail(record->factsError);
    return nullptr;
  }
  return &*record->facts;
}

int HidrawPlatform::joinNode(const std::string& path, int fd, NodeId& node) {
  // The node is named by the lock file's device and inode, not by the path, so two paths or two
  // opens of one node share one entry.
  files::Descriptor lockFile = directory_->lockFileOf(path, fd);
  if (!lockFile) return errno;
  struct stat info {};
  if (::fstat(lockFile.get(), &info) != 0) return errno;
  node = {info.st_dev, info.st_ino};
  auto held = locks_.find(node);
  // A further handle only counts as a user; its lock file is not kept, so the first handle's lock
  // file carries the lock for all of them.
  if (held != locks_.end()) {
    ++held->second.users;
    return 0;
  }
  // The entry starts unlocked; the lock is taken only at the first report.
  NodeLock lock;
  lock.fd = std::move(lockFile);
  lock.path = path;
  lock.users = 1;
  locks_.emplace(node, std::move(lock));
  return 0;
}

bool HidrawPlatform::takeTurn(const Record& record) {
  // A record without a node takes no lock.
  if (!record.node) return true;
  auto held = locks_.find(*record.node);
  // Once this program holds the node's lock, reports on any of its handles go straight through.
  if (held == locks_.end() || held->second.locked) return true;
  const std::string& path = held->second.path;
  const auto waiting = [&path] {
    std::cerr << ("solva: HID node " + path + ": another program is using the chip; waiting until it is free\n");
  };
  // A turn refused (the program's wait has a bound) fails this report: nothing
  // is written, and the command ends as a failed transfer.
  if (const int failure = waitForTurn(held->second.fd.get(), waiting); failure != 0) return fail(failure);
  // Marked only after a successful wait, so a refused turn is tried again at the next report (as a
  // try only, while the refusal record stands).
  held->second.locked = true;
  // The queues are emptied after the lock is taken and before the first report goes out; earlier,
  // another program's answers could still arrive.
  discardQueuedReports(*record.node);
  return true;
}

void HidrawPlatform::discardQueuedReports(const NodeId& node) {
  for (auto& [handle, record] : records_) {
    if (record.node == node && record.channel) record.channel->discardQueued();
  }
}

void HidrawPlatform::releaseNode(const NodeId& node) {
  auto held = locks_.find(node);
  if (held == locks_.end()) return;
  // Erasing at zero users means a later open starts a fresh, unlocked entry.
  if (--held->second.users == 0) locks_.erase(held);
}

std::vector<std::string> HidrawPlatform::listInterfaces() { return directory_->listNodes(); }

Handle HidrawPlatform::open(const std::string& path, Access access, OpenFlags flags) {
  Record record;
  // Kept so that startRead can refuse a handle whose descriptor blocks.
  record.overlapped = flags == OpenFlags::Overlapped;
  int error = 0;
  if (access == Access::ReadWrite) {
    files::Descriptor fd =
        directory_->openNode(path, O_RDWR | O_CLOEXEC | O_NOCTTY | (record.overlapped ? O_NONBLOCK : 0));
    if (!fd) {
      fail(errno);
      return kInvalidHandle;
    }
    NodeId node;
    if (const int failure = joinNode(path, fd.get(), node); failure != 0) {
      fail(failure);
      return kInvalidHandle;
    }
    record.node = node;
    // Unlike a query-only open, missing facts do not fail a read-write open; the reason is kept in
    // factsError for later queries.
    record.facts = directory_->lookUp(path, error);
    // false when no report descriptor is known.
    const bool numbered = record.facts && record.facts->descriptor && record.facts->descriptor->numberedReports;
    // release() hands the descriptor to the channel.
    record.channel.emplace(fd.release(), numbered);
  } else {
    // No access to the node itself: everything is answered from sysfs.
    record.facts = directory_->lookUp(path, error);
    if (!record.facts) {
      fail(error);
      return kInvalidHandle;
    }
  }
  record.factsError = error;
  // Handles count up from 1 and are not reused by this object, so kInvalidHandle (-1) and a closed
  // handle name no live record.
  const Handle handle = nextHandle_++;
  records_.emplace(handle, std::move(record));
  return handle;
}

bool HidrawPlatform::getAttributes(Handle handle, Attributes& out) {
  const NodeFacts* known = facts(handle);
  if (known == nullptr) return false;
  // ENODATA when sysfs lacked this one fact; the other queries may still answer.
  if (!known->attributes) return fail(ENODATA);
  out = *known->attributes;
  return true;
}

bool HidrawPlatform::getCaps(Handle handle, Caps& out) {
  const NodeFacts* known = facts(handle);
  if (known == nullptr) return false;
  if (!known->descriptor) return fail(ENODATA);
  out = known->descriptor->caps;
  return true;
}

bool HidrawPlatform::getProductString(Handle handle, std::string& out) {
  const NodeFacts* known = facts(handle);
  if (known == nullptr) return false;
  if (!known->productString) return fail(ENODATA);
  out = *known->productString;
  return true;
}

bool HidrawPlatform::write(Handle handle, const std::uint8_t* buffer, std::size_t length, std::size_t& written) {
  // Zeroed first, so every failure reports 0 bytes written.
  written = 0;
  ReportChannel* open = channel(handle);
  // The turn is taken before anything is written; find cannot fail here, because channel already
  // found the record.
  if (open == nullptr || !takeTurn(*find(handle))) return false;
  if (!open->write(buffer, length, written)) return fail(open->error());
  return true;
}

bool HidrawPlatform::startRead(Handle handle, std::uint8_t* buffer, std::size_t length) {
  ReportChannel* open = channel(handle);
  if (open == nullptr) return false;
  // A read waited for needs a non-blocking descriptor.
  if (!find(handle)->overlapped) return fail(EINVAL);
  // A read takes the turn too, so a conversation that begins with a read also waits and clears
  // stale reports.
  if (!takeTurn(*find(handle))) return false;
  if (!open->startRead(buffer, length)) return fail(open->error());
  return true;
}

WaitResult HidrawPlatform::waitRead(Handle handle, int timeoutMs) {
  ReportChannel* open = channel(handle);
  if (open == nullptr) return WaitResult::Failed;
  // No turn is taken here: a startRead on this handle has already taken it.
  const WaitResult result = open->waitRead(timeoutMs);
  if (result == WaitResult::Failed) fail(open->error());
  return result;
}

// Unknown handles are ignored without touching lastError_; readByteCount gives 0 for them.
void HidrawPlatform::cancelRead(Handle handle) {
  auto it = records_.find(handle);
  if (it != records_.end() && it->second.channel) it->second.channel->cancelRead();
}

std::size_t HidrawPlatform::readByteCount(Handle handle) {
  auto it = records_.find(handle);
  if (it == records_.end() || !it->second.channel) return 0;
  return it->second.channel->readByteCount();
}

bool HidrawPlatform::close(Handle handle) {
  auto it = records_.find(handle);
  if (it == records_.end()) return fail(EBADF);
  bool closed = true;
  // A failed channel close still releases the node and drops the record; only the return value and
  // lastError_ report it.
  if (it->second.channel && !it->second.channel->close()) closed = fail(it->second.channel->error());
  if (it->second.node) releaseNode(*it->second.node);
  records_.erase(it);
  return closed;
}

std::string HidrawPlatform::errorText(int code) const { return std::strerror(code); }

std::unique_ptr<Platform> makeHidrawPlatform() { return std::make_unique<HidrawPlatform>(); }

}  // namespace hid
