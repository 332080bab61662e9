// A scripted HID platform for the device-link tests: a list of interfaces
// with their facts, every open and close counted, every written report kept,
// and for each read a plan of wait results.
#pragma once

#include <cerrno>
#include <cstring>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/hid/hid_platform.h"

namespace test {

// One listed interface. The two open flags decide which access modes succeed, and productReadable
// decides whether its name can be read.
struct FakeInterface {
  std::string path;
  hid::Attributes attributes;
  std::string product;
  // Reports 65-byte reports, the size the search and command tests expect.
  hid::Caps caps{0xFF00, 1, 65, 65, 0};
  bool opensReadWrite = true;
  bool opensQueryOnly = true;
  bool productReadable = true;
};

// What one wait on a read handle does.
struct ReadStep {
  // Without a step, or with an empty plan, a wait times out.
  hid::WaitResult result = hid::WaitResult::TimedOut;
  std::vector<std::uint8_t> report;  // copied into the read buffer on Completed
};

class FakePlatform : public hid::Platform {
 public:
  struct OpenHandle {
    std::string path;
    hid::Access access;
    hid::OpenFlags flags;
    bool open = true;
  };
  struct Written {
    std::string path;
    std::vector<std::uint8_t> bytes;
  };

  std::vector<FakeInterface> interfaces;
  std::map<hid::Handle, OpenHandle> handles;
  std::vector<Written> written;
  // Plans per interface path, consumed one step per wait. An empty plan
  // answers every wait with TimedOut.
  std::map<std::string, std::deque<ReadStep>> readPlans;
  // When set, each report written to a path queues this answer at once.
  std::map<std::string, std::vector<std::uint8_t>> autoAnswer;
  // When set, decides the answer to each written report (none: no answer).
  std::function<std::optional<std::vector<std::uint8_t>>(const std::vector<std::uint8_t>&)> responder;
  // When set, it overrides the count a write reports; 0 makes the write fail and queues no answer.
  std::optional<std::size_t> writeLimit;  // bytes a write reports as written
  // Bumped by waitRead, cancelRead and startRead, so tests can count read activity.
  int waits = 0;
  int cancels = 0;
  int starts = 0;
  std::size_t lastReadLength = 0;
  // Set by failing calls and returned by lastError; a success never clears it.
  int errorCode = 0;

  FakeInterface& add(const std::string& path, std::uint16_t vendor, std::uint16_t product, const std::string& name,
                     std::uint16_t version = 0x1026) {
    // The vendor, product and version become the attributes, and `name` becomes the product
    // string.
    interfaces.push_back({path, {vendor, product, version}, name});
    return interfaces.back();
  }

  int openCount() const {
    int n = 0;
    // Closed handles stay in the map so tests can still inspect them, so only open ones are
    // counted.
    for (const auto& [handle, state] : handles) n += state.open ? 1 : 0;
    return n;
  }

  std::vector<std::string> listInterfaces() override {
    std::vector<std::string> paths;
    for (const auto& i : interfaces) paths.push_back(i.path);
    return paths;
  }

  hid::Handle open(const std::string& path, hid::Access access, hid::OpenFlags flags) override {
    const FakeInterface* i = find(path);
    // The access mode picks the flag to check; an unlisted path fails too, with EACCES.
    const bool ok = i && (access == hid::Access::ReadWrite ? i->opensReadWrite : i->opensQueryOnly);
    if (!ok) {
      errorCode = EACCES;
      return hid::kInvalidHandle;
    }
    // Handle numbers start at 3 and are never reused.
    const hid::Handle handle = next_++;
    handles[handle] = {path, access, flags};
    return handle;
  }

  bool getAttributes(hid::Handle handle, hid::Attributes& out) override {
    const FakeInterface* i = interfaceOf(handle);
    if (!i) return false;
    out = i->attributes;
    return true;
  }

  bool getCaps(hid::Handle handle, hid::Caps& out) override {
    const FakeInterface* i = interfaceOf(handle);
    if (!i) return false;
    out = i->caps;
    return true;
  }

  bool getProductString(hid::Handle handle, std::string& out) override {
    const FakeInterface* i = interfaceOf(handle);
    if (!i || !i->productReadable) return false;
    out = i->product;
    return true;
  }

  bool write(hid::Handle handle, const std::uint8_t* buffer, std::size_t length, std::size_t& count) override {
    count = 0;
    const FakeInterface* i = interfaceOf(handle);
    // Writes on closed or query-only handles fail with EBADF and are not recorded.
    if (!i || handles[handle].access != hid::Access::ReadWrite) {
      errorCode = EBADF;
      return false;
    }
    written.push_back({i->path, std::vector<std::uint8_t>(buffer, buffer + length)});
    count = writeLimit ? *writeLimit : length;
    // autoAnswer and responder may both queue an answer for one write, in that order.
    if (count > 0 && autoAnswer.count(i->path))
      readPlans[i->path].push_back({hid::WaitResult::Completed, autoAnswer[i->path]});
    if (count > 0 && responder) {
      if (auto answer = responder(written.back().bytes))
        readPlans[i->path].push_back({hid::WaitResult::Completed, *answer});
    }
    return count > 0;
  }

  bool startRead(hid::Handle handle, std::uint8_t* buffer, std::size_t length) override {
    ++starts;
    // Remembered for the next Completed wait.
    pendingBuffer_ = buffer;
    lastReadLength = length;
    return interfaceOf(handle) != nullptr;
  }

  hid::WaitResult waitRead(hid::Handle handle, int) override {
    ++waits;
    const FakeInterface* i = interfaceOf(handle);
    if (!i) {
      errorCode = EBADF;
      return hid::WaitResult::Failed;
    }
    auto& plan = readPlans[i->path];
    if (plan.empty()) {
      errorCode = ETIMEDOUT;
      return hid::WaitResult::TimedOut;
    }
    ReadStep step = plan.front();
    plan.pop_front();
    if (step.result == hid::WaitResult::Completed) {
      // Truncated to the read length: a 65-byte answer into a 64-byte read copies 64 bytes.
      const std::size_t n = std::min(step.report.size(), lastReadLength);
      std::memcpy(pendingBuffer_, step.report.data(), n);
      byteCount_ = n;
      pendingBuffer_ = nullptr;
    } else {
      // TimedOut sets ETIMEDOUT and any other result sets EIO; the pending buffer is kept for a
      // later wait.
      errorCode = step.result == hid::WaitResult::TimedOut ? ETIMEDOUT : EIO;
    }
    return step.result;
  }

  void cancelRead(hid::Handle) override {
    ++cancels;
    pendingBuffer_ = nullptr;
  }
  // The count from the last completed wait; nothing resets it.
  std::size_t readByteCount(hid::Handle) override { return byteCount_; }

  bool close(hid::Handle handle) override {
    auto it = handles.find(handle);
    // Closing twice, or closing an unknown handle, returns false; the entry stays for inspection.
    if (it == handles.end() || !it->second.open) return false;
    it->second.open = false;
    return true;
  }

  int lastError() const override { return errorCode; }
  std::string errorText(int code) const override { return std::strerror(code); }

 private:
  const FakeInterface* find(const std::string& path) const {
    for (const auto& i : interfaces)
      if (i.path == path) return &i;
    return nullptr;
  }
  // A closed handle maps to no interface, so every later call on it fails.
  const FakeInterface* interfaceOf(hid::Handle handle) const {
    auto it = handles.find(handle);
    if (it == handles.end() || !it->second.open) return nullptr;
    return find(it->second.path);
  }

  hid::Handle next_ = 3;
  std::uint8_t* pendingBuffer_ = nullptr;
  std::size_t byteCount_ = 0;
};

// Installs a FakePlatform for the lifetime of the object.
class ScopedFakePlatform {
 public:
  ScopedFakePlatform() {
    auto fake = std::make_unique<FakePlatform>();
    fake_ = fake.get();
    // The fake is owned by the platform slot while installed, so fake_ stays valid until the
    // destructor puts the previous platform back.
    previous_ = hid::setPlatform(std::move(fake));
  }
  ~ScopedFakePlatform() { hid::setPlatform(std::move(previous_)); }
  FakePlatform& operator*() { return *fake_; }
  FakePlatform* operator->() { return fake_; }

 private:
  FakePlatform* fake_;
  std::unique_ptr<hid::Platform> previous_;
};

}  // namespace test
