// A chip's hidraw node played by the test, with the driver's queues: each
// open of the node gets its own copy of every input report.
//
// An open hands out one end of a new socket pair (SOCK_SEQPACKET keeps one
// report per read, as hidraw does); the node keeps the far end, and a
// duplicate of the program's end to see what its queue holds. A device
// thread answers each report written through any open by sending its answer
// to every open, the one it came through among them; as the node holds each
// open's queue, a program's close does not end it, and the copies for a
// program that has closed its handles lie unread. The
// driver queues every copy before it wakes a reader, but a socket wakes its
// reader at once: so the copies for the other programs go first and those
// of the program that wrote the report last, and no program reads its answer
// before the others hold theirs. A
// regular file at the node's path stands for the node in the file system:
// the programs' lock of the node is taken on it, and its device and inode
// are the node's identity, the same for every program.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "hidraw_test_directory.h"
#include "platform/file/descriptor.h"

namespace hidraw_test {

class FakeHidrawNode {
 public:
  // The device's answer to one written report; empty: it gives none.
  using Answer = std::function<std::vector<std::uint8_t>(const std::vector<std::uint8_t>& report)>;

  // One report as the device received it.
  struct Arrival {
    std::size_t from = 0;  // the open it came through: 0 for the first open of the node, and so on
    std::vector<std::uint8_t> report;
    std::vector<std::size_t> holding;  // the opens whose queues held unread reports when it came
  };

  // The node at `path`, a regular file made here.
  FakeHidrawNode(std::string path, Answer answer);
  ~FakeHidrawNode();
  FakeHidrawNode(const FakeHidrawNode&) = delete;
  FakeHidrawNode& operator=(const FakeHidrawNode&) = delete;

  const std::string& path() const { return path_; }
  // false when the node could not be set up.
  bool ready() const { return ready_; }

  // A new open of the node by `program` (any token that tells the programs
  // apart): its end of the pair, non-blocking when `flags` has O_NONBLOCK;
  // none, with errno set, on failure.
  files::Descriptor open(int flags, const void* program);
  // The file the lock is taken on, opened anew.
  files::Descriptor openLockFile() const;
  // The reports received so far, once `count` of them have come or 5 s passed.
  std::vector<Arrival> arrivals(std::size_t count);

 private:
  void serve();
  void receive(std::size_t from);

  std::string path_;
  Answer answer_;
  bool ready_ = false;
  files::Descriptor wakeRead_;  // tells the device thread of a new open or of the end
  files::Descriptor wakeWrite_;
  std::mutex mutex_;
  std::condition_variable arrived_;
  // One open: the device's end, the node's look at the program's end.
  struct End {
    files::Descriptor fd;
    files::Descriptor view;
    const void* program = nullptr;
  };

  std::vector<End> ends_;  // by open
  std::vector<Arrival> arrivals_;
  bool stopping_ = false;
  std::thread device_;
};

// A directory of the one fake node, listed with the chip's facts, whose
// opens and lock go to the fake.
class FakeNodeDirectory : public TestDirectory {
 public:
  explicit FakeNodeDirectory(FakeHidrawNode& node);
  files::Descriptor openNode(const std::string& path, int flags) override;
  files::Descriptor lockFileOf(const std::string& path, int nodeFd) override;

 private:
  FakeHidrawNode& node_;
};

}  // namespace hidraw_test
