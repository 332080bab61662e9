// The simulated HID backend: chips and devices of a chipsim::Simulation
// presented as HID interfaces, optionally backed by a state file.
#include "platform/hid/simulated/simulated_platform.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <iostream>
#include <unordered_map>
#include <utility>

#include "chipsim/state_file.h"
#include "chipsim/state_file_lock.h"
#include "platform/file/escaped_text.h"
#include "platform/file/exclusive_lock.h"
#include "platform/hid/backends.h"
#include "platform/hid/chip_turn.h"
#include "platform/hid/simulated/simulated_listing.h"

namespace hid {
namespace {

constexpr std::uint16_t kReportLength = chipsim::kReportSize;
constexpr std::uint16_t kVendorUsagePage = 0xFF00;

class SimulatedPlatform final : public Platform {
 public:
  // `stateFile` empty: no file is loaded or saved.
  SimulatedPlatform(std::shared_ptr<chipsim::Simulation> simulation, std::string stateFile)
      : sim_(std::move(simulation)), stateFile_(std::move(stateFile)) {
    // Shows the file's state (creating a missing file) from the start.
    beginOperation(true);
    endOperation();
  }

  ~SimulatedPlatform() override { endOperation(); }

  // Listing with no handle open starts a device operation: the file is read
  // as it is now. A listing that shows nothing ends it again.
  std::vector<std::string> listInterfaces() override {
    if (handles_.empty()) beginOperation(true);
    std::vector<std::string> paths;
    for (auto& entry : listSimulatedInterfaces(sim_->state())) paths.push_back(std::move(entry.path));
    if (paths.empty() && handles_.empty()) endOperation();
    return paths;
  }

  Handle open(const std::string& path, Access access, OpenFlags flags) override {
    // A first open after an operation ended (its last handle closed) starts
    // the next one.
    if (handles_.empty()) beginOperation(false);
    const Handle handle = openListed(path, access, flags);
    if (handles_.empty()) endOperation();
    return handle;
  }

  bool getAttributes(Handle handle, Attributes& out) override {
    const OpenHandle* open = find(handle);
    if (open == nullptr) return false;
    if (open->target.kind == SimulatedInterface::Kind::Chip) {
      const chipsim::Chip& chip = sim_->chip(open->target.index);
      out = {chip.vendorId, chip.productId, chip.versionNumber};
    } else {
      const chipsim::OtherDevice& device = sim_->state().devices.at(open->target.index);
      out = {device.vendorId, device.productId, device.versionNumber};
    }
    return true;
  }

  bool getCaps(Handle handle, Caps& out) override {
    if (find(handle) == nullptr) return false;
    out = {kVendorUsagePage, 1, kReportLength, kReportLength, 0};
    return true;
  }

  bool getProductString(Handle handle, std::string& out) override {
    const OpenHandle* open = find(handle);
    if (open == nullptr) return false;
    if (open->target.kind == SimulatedInterface::Kind::Chip) {
      out = sim_->chip(open->target.index).productString(open->target.record);
    } else {
      out = sim_->state().devices.at(open->target.index).product;
    }
    return true;
  }

  bool write(Handle handle, const std::uint8_t* buffer, std::size_t length, std::size_t& written) override {
    written = 0;
    const OpenHandle* open = find(handle);
    if (open == nullptr || noTurn()) return false;
    if (open->access != Access::ReadWrite) return fail(EACCES);
    if (length != kReportLength) return fail(EINVAL);
    if (open->target.kind == SimulatedInterface::Kind::Chip) {
      if (const int lost = keepable(); lost != 0) return fail(lost);
      if (!sim_->write(open->target.index, open->target.record, buffer)) return fail(EIO);
    }
    written = length;
    return true;
  }

  bool startRead(Handle handle, std::uint8_t* buffer, std::size_t length) override {
    OpenHandle* open = find(handle);
    if (open == nullptr || noTurn()) return false;
    if (open->access != Access::ReadWrite) return fail(EACCES);
    if (open->flags != OpenFlags::Overlapped || buffer == nullptr || length == 0) return fail(EINVAL);
    if (open->reading) return fail(EBUSY);
    open->reading = true;
    open->buffer = buffer;
    open->length = length;
    return true;
  }

  // Virtual time: whatever is pending is there at once, and a wait for
  // nothing ends at once.
  WaitResult waitRead(Handle handle, int /*timeoutMs*/) override {
    OpenHandle* open = find(handle);
    if (open == nullptr) return WaitResult::Failed;
    if (!open->reading || open->target.kind != SimulatedInterface::Kind::Chip ||
        !sim_->takeInput(open->target.index, open->target.record, input_)) {
      return WaitResult::TimedOut;
    }
    open->lastCount = std::min(open->length, input_.size());
    std::copy_n(input_.begin(), open->lastCount, open->buffer);
    open->reading = false;
    open->buffer = nullptr;
    return WaitResult::Completed;
  }

  void cancelRead(Handle handle) override {
    OpenHandle* open = find(handle);
    if (open == nullptr) return;
    open->reading = false;
    open->buffer = nullptr;
  }

  std::size_t readByteCount(Handle handle) override {
    const OpenHandle* open = find(handle);
    return open == nullptr ? 0 : open->lastCount;
  }

  // The close of the last handle ends the operation; when what the chips
  // received cannot be saved, that close fails with the save's reason, so
  // that the command does not take the chip's answers for kept.
  bool close(Handle handle) override {
    if (handles_.erase(handle) == 0) return fail(EBADF);
    if (handles_.empty()) {
      if (const int lost = endOperation(); lost != 0) return fail(lost);
    }
    return true;
  }

  int lastError() const override { return error_; }
  std::string errorText(int code) const override { return std::strerror(code); }

 private:
  struct OpenHandle {
    SimulatedInterface target;
    Access access = Access::ReadWrite;
    OpenFlags flags = OpenFlags::None;
    bool reading = false;
    std::uint8_t* buffer = nullptr;
    std::size_t length = 0;
    std::size_t lastCount = 0;
  };

  chipsim::OpenMode openMode(const SimulatedInterface& entry) const {
    if (entry.kind == SimulatedInterface::Kind::Chip) {
      return sim_->chip(entry.index).interfaces[entry.record].open;
    }
    return sim_->state().devices[entry.index].open;
  }

  OpenHandle* find(Handle handle) {
    const auto it = handles_.find(handle);
    if (it == handles_.end()) {
      error_ = EBADF;
      return nullptr;
    }
    return &it->second;
  }

  bool fail(int code) {
    error_ = code;
    return false;
  }

  Handle openListed(const std::string& path, Access access, OpenFlags flags) {
    for (const SimulatedInterface& entry : listSimulatedInterfaces(sim_->state())) {
      if (entry.path != path) continue;
      const chipsim::OpenMode mode = openMode(entry);
      if (mode == chipsim::OpenMode::None || (mode == chipsim::OpenMode::QueryOnly && access == Access::ReadWrite)) {
        error_ = EACCES;
        return kInvalidHandle;
      }
      const Handle handle = next_++;
      handles_.emplace(handle, OpenHandle{entry, access, flags});
      return handle;
    }
    error_ = ENOENT;
    return kInvalidHandle;
  }

  // A device operation runs from the read of the state file to its write,
  // holding the file's lock all the while, so that programs sharing the
  // file take turns and every update lands on the state the previous one
  // left. `reread`: read the file again also when an operation runs already
  // (a listing always shows the file as it is).
  //
  // When the process's turn policy bounds the wait and the other program
  // keeps the lock past it, the operation runs without a turn: the file is
  // read all the same (every save replaces it whole by a rename, so a read
  // without the lock sees one whole state), so the chips are found, but
  // every report written or read fails and nothing is saved at its end.
  void beginOperation(bool reread) {
    if (stateFile_.empty()) return;
    if (active_ && !reread) return;
    std::string error;
    if (!active_) {
      // The other program may hold its turn for long (the editor tracking
      // keys): say why nothing happens, once per wait.
      const auto waiting = [this] {
        std::cerr << ("solva: simulated HID state file: " + files::escapedText(stateFile_) +
                      ": another program is using the simulated chip; waiting until it is free\n");
      };
      const auto take = [&waiting](int fd) { return waitForTurn(fd, waiting); };
      const chipsim::StateFileLock::Outcome outcome = lock_.lock(stateFile_, error, take);
      if (outcome == chipsim::StateFileLock::Outcome::Failed) {
        unreadable(error);
        return;
      }
      turn_ = outcome == chipsim::StateFileLock::Outcome::Held;
      active_ = true;
    }
    chipsim::State state;
    if (!chipsim::loadStateFile(stateFile_, state, error, &readText_)) {
      unreadable(error);
      return;
    }
    fileReadable_ = true;
    keep_ = Keep::Unchecked;
    reported_.clear();
    sim_->reset(std::move(state));
  }

  // Writes what changed back (only over a file that was read, in an
  // operation that had its turn) and gives the lock up. 0, or the errno of
  // a save that failed: what the chips received since the file was read is
  // then lost (the next operation reads the file as it was).
  int endOperation() {
    if (stateFile_.empty()) return 0;
    int lost = 0;
    if (turn_ && fileReadable_ && sim_->changed()) {
      std::string error;
      if (!chipsim::saveStateFile(stateFile_, sim_->state(), error, &lost))
        report(error + "; what the simulated chip received is lost");
      // Either way nothing is left to save: the end of the program does not
      // try again what this operation's command was told failed.
      sim_->markSaved();
    }
    lock_.unlock();
    active_ = false;
    turn_ = true;
    return lost;
  }

  // A chip stands for a memory that keeps what it takes: before the first
  // report of an operation reaches a chip, the state file is replaced by the
  // bytes it was read with, which proves that it can be replaced (its folder
  // may be written, the file-size limit and the disk leave room for it) and
  // leaves it as it was. Where it cannot, every report of the operation
  // fails with that reason, told once, and nothing is acknowledged that
  // would be lost at the save. 0 when the operation may go on.
  int keepable() {
    if (stateFile_.empty() || !fileReadable_) return 0;
    if (keep_ == Keep::Unchecked) {
      std::string error;
      const bool saved = chipsim::replaceStateFile(stateFile_, readText_, error, &keepError_);
      keep_ = saved ? Keep::Kept : Keep::Refused;
      if (!saved) report(error + "; the simulated chip takes no report");
    }
    return keep_ == Keep::Refused ? keepError_ : 0;
  }

  // An operation without its turn sends nothing: each report fails at once.
  bool noTurn() {
    if (turn_) return false;
    noteTurnRefused();
    fail(files::kLockBusy);
    return true;
  }

  // A file that cannot be read leaves a simulation without chips or
  // devices, and is not written over until it reads again.
  void unreadable(const std::string& error) {
    report(error);
    fileReadable_ = false;
    sim_->reset(chipsim::State{});
  }

  // Each trouble once, not again at every listing that meets it.
  void report(const std::string& error) {
    if (error == reported_) return;
    reported_ = error;
    std::cerr << "solva: simulated HID state file: " << error << "\n";
  }

  std::shared_ptr<chipsim::Simulation> sim_;
  std::string stateFile_;
  chipsim::StateFileLock lock_;
  bool active_ = false;  // an operation has begun and not ended
  bool turn_ = true;     // the operation holds the lock (always without a file)
  bool fileReadable_ = true;
  // Whether this operation's chips can keep what they receive (keepable()).
  enum class Keep { Unchecked, Kept, Refused };
  Keep keep_ = Keep::Unchecked;
  int keepError_ = 0;
  std::string readText_;  // the state file's bytes as this operation read them
  std::string reported_;
  std::unordered_map<Handle, OpenHandle> handles_;
  Handle next_ = 1;
  int error_ = 0;
  chipsim::Report input_{};
};

}  // namespace

std::unique_ptr<Platform> makeSimulatedPlatform(std::shared_ptr<chipsim::Simulation> simulation) {
  return std::make_unique<SimulatedPlatform>(std::move(simulation), std::string());
}

std::unique_ptr<Platform> makeSimulatedPlatform(const std::string& stateFile) {
  return std::make_unique<SimulatedPlatform>(std::make_shared<chipsim::Simulation>(), stateFile);
}

}  // namespace hid
