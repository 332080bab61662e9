// A platform that passes every operation on to another and keeps the handles
// that are open, so tests can check that a run closed all it opened. It can
// also play a device that went away (it is no longer listed, and every wait
// fails), one chip that went away while another stays (its interfaces alone
// go), and a device that stays but whose reads cannot be started.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/hid/hid_platform.h"

namespace test {

class HandleCountingPlatform : public hid::Platform {
 public:
  explicit HandleCountingPlatform(std::unique_ptr<hid::Platform> inner) : inner_(std::move(inner)) {}

  std::vector<std::string> listInterfaces() override {
    if (unplugged_) return {};
    std::vector<std::string> paths;
    for (auto& path : inner_->listInterfaces())
      if (!gone(path)) paths.push_back(std::move(path));
    return paths;
  }
  hid::Handle open(const std::string& path, hid::Access access, hid::OpenFlags flags) override {
    if (unplugged_ || gone(path)) return hid::kInvalidHandle;
    const hid::Handle h = inner_->open(path, access, flags);
    if (h != hid::kInvalidHandle) {
      open_.insert(h);
      paths_[h] = path;
      ++opened_;
    }
    return h;
  }
  bool getAttributes(hid::Handle h, hid::Attributes& out) override { return inner_->getAttributes(h, out); }
  bool getCaps(hid::Handle h, hid::Caps& out) override { return inner_->getCaps(h, out); }
  bool getProductString(hid::Handle h, std::string& out) override { return inner_->getProductString(h, out); }
  bool write(hid::Handle h, const std::uint8_t* buffer, std::size_t length, std::size_t& written) override {
    return inner_->write(h, buffer, length, written);
  }
  bool startRead(hid::Handle h, std::uint8_t* buffer, std::size_t length) override {
    if (readStartsFail_) return false;
    return inner_->startRead(h, buffer, length);
  }
  hid::WaitResult waitRead(hid::Handle h, int timeoutMs) override {
    if (unplugged_ || (paths_.count(h) != 0 && gone(paths_[h]))) return hid::WaitResult::Failed;
    return inner_->waitRead(h, timeoutMs);
  }
  void cancelRead(hid::Handle h) override { inner_->cancelRead(h); }
  std::size_t readByteCount(hid::Handle h) override { return inner_->readByteCount(h); }
  bool close(hid::Handle h) override {
    open_.erase(h);
    paths_.erase(h);
    return inner_->close(h);
  }
  int lastError() const override { return inner_->lastError(); }
  std::string errorText(int code) const override { return inner_->errorText(code); }

  const std::set<hid::Handle>& stillOpen() const { return open_; }
  int opened() const { return opened_; }
  // From now on the device is gone, as one that was unplugged: no search
  // finds it, nothing opens and every wait fails.
  void unplug() { unplugged_ = true; }
  // From now on the interfaces whose paths begin with `prefix` are gone in
  // the same way; the others stay.
  void unplug(const std::string& prefix) { gonePrefixes_.push_back(prefix); }
  // From now on no read can be started; the device stays listed.
  void failReadStarts() { readStartsFail_ = true; }

 private:
  std::unique_ptr<hid::Platform> inner_;
  bool gone(const std::string& path) const {
    for (const auto& prefix : gonePrefixes_)
      if (path.rfind(prefix, 0) == 0) return true;
    return false;
  }

  std::set<hid::Handle> open_;
  std::map<hid::Handle, std::string> paths_;
  std::vector<std::string> gonePrefixes_;
  int opened_ = 0;
  bool unplugged_ = false;
  bool readStartsFail_ = false;
};

}  // namespace test
