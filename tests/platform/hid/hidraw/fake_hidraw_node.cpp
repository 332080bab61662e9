/*
 * Plays a hidraw node for tests. Each open gets one end of a SOCK_SEQPACKET pair, and the node
 * keeps the far end plus a duplicate of the program's end. A device thread polls every far end and
 * a wake pipe. Each report it receives is recorded as an Arrival, and the Answer's reply is sent
 * to every open still held. open() and the destructor write to the wake pipe so the thread
 * rebuilds its poll set or returns. mutex_ guards ends_, arrivals_ and stopping_.
 */
#include "fake_hidraw_node.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <fstream>
#include <utility>

namespace hidraw_test {
namespace {

// Room for any report a test writes.
constexpr std::size_t kLargestReport = 1024;

void wake(int fd) {
  const char byte = 1;
  [[maybe_unused]] const ssize_t n = ::write(fd, &byte, 1);
}

}  // namespace

FakeHidrawNode::FakeHidrawNode(std::string path, Answer answer) : path_(std::move(path)), answer_(std::move(answer)) {
  std::ofstream{path_};
  int fds[2];
  // If the pipe fails, construction stops here with ready_ false and no device thread.
  if (::pipe2(fds, O_CLOEXEC | O_NONBLOCK) != 0) return;
  wakeRead_ = files::Descriptor(fds[0]);
  wakeWrite_ = files::Descriptor(fds[1]);
  // ready_ is true only when the file made above can be opened for reading.
  ready_ = std::ifstream(path_).good();
  device_ = std::thread([this] { serve(); });
}

FakeHidrawNode::~FakeHidrawNode() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // Set under the lock before the wake, so the thread sees it on its next pass and returns
    // before polling again.
    stopping_ = true;
  }
  wake(wakeWrite_.get());
  if (device_.joinable()) device_.join();
}

files::Descriptor FakeHidrawNode::open(int flags, const void* program) {
  int fds[2];
  if (::socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, fds) != 0) return {};
  files::Descriptor near(fds[0]);
  files::Descriptor far(fds[1]);
  if ((flags & O_NONBLOCK) != 0 && ::fcntl(near.get(), F_SETFL, O_NONBLOCK) != 0) return {};
  // The duplicate lets receive() ask FIONREAD of the program's queue even after the program has
  // closed its own handle.
  files::Descriptor view(::fcntl(near.get(), F_DUPFD_CLOEXEC, 0));
  if (!view) return {};
  {
    std::lock_guard<std::mutex> lock(mutex_);
    ends_.push_back({std::move(far), std::move(view), program});
  }
  // Wakes the device thread so the new far end joins its poll set.
  wake(wakeWrite_.get());
  return near;
}

files::Descriptor FakeHidrawNode::openLockFile() const {
  return files::Descriptor(::open(path_.c_str(), O_RDONLY | O_CLOEXEC));
}

std::vector<FakeHidrawNode::Arrival> FakeHidrawNode::arrivals(std::size_t count) {
  std::unique_lock<std::mutex> lock(mutex_);
  // Returns after at most 5 s, possibly with fewer than `count` arrivals.
  arrived_.wait_for(lock, std::chrono::seconds(5), [&] { return arrivals_.size() >= count; });
  return arrivals_;
}

void FakeHidrawNode::serve() {
  for (;;) {
    // Slot 0 is the wake pipe, and slot k maps to ends_[opens[k-1]] because closed ends are left
    // out.
    std::vector<pollfd> entries{{wakeRead_.get(), POLLIN, 0}};
    std::vector<std::size_t> opens;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      if (stopping_) return;
      for (std::size_t i = 0; i < ends_.size(); ++i) {
        if (!ends_[i].fd) continue;
        entries.push_back({ends_[i].fd.get(), POLLIN, 0});
        opens.push_back(i);
      }
    }
    if (::poll(entries.data(), entries.size(), -1) < 0) {
      if (errno == EINTR) continue;
      return;
    }
    // On a wake, reports waiting on far ends stay queued and are polled on the next pass.
    if (entries[0].revents != 0) {
      char drained[64];
      while (::read(wakeRead_.get(), drained, sizeof drained) > 0) {
      }
      continue;
    }
    for (std::size_t k = 1; k < entries.size(); ++k) {
      if (entries[k].revents != 0) receive(opens[k - 1]);
    }
  }
}

void FakeHidrawNode::receive(std::size_t from) {
  std::lock_guard<std::mutex> lock(mutex_);
  std::vector<std::uint8_t> report(kLargestReport);
  const ssize_t n = ::recv(ends_[from].fd.get(), report.data(), report.size(), MSG_DONTWAIT);
  if (n < 0 && (errno == EAGAIN || errno == EINTR)) return;
  // End of stream or a hard error closes the far end, taking it out of later poll sets.
  if (n <= 0) {
    ends_[from].fd.close();
    return;
  }
  report.resize(static_cast<std::size_t>(n));
  Arrival arrival{from, report, {}};
  for (std::size_t i = 0; i < ends_.size(); ++i) {
    int next = 0;  // the length of the report next in the queue
    // Any open with unread data counts, the writer's own included.
    if (::ioctl(ends_[i].view.get(), FIONREAD, &next) == 0 && next > 0) arrival.holding.push_back(i);
  }
  arrivals_.push_back(std::move(arrival));
  arrived_.notify_all();
  const std::vector<std::uint8_t> answer = answer_(report);
  if (answer.empty()) return;
  // A copy for every open, as the driver queues one, the writer's own last;
  // a full queue drops it.
  const void* writer = ends_[from].program;
  // First pass sends to other programs' opens, second to the writer's, so the writer reads its
  // answer last.
  for (const bool writers : {false, true}) {
    for (const End& end : ends_) {
      if (end.fd && (end.program == writer) == writers)
        ::send(end.fd.get(), answer.data(), answer.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
    }
  }
}

FakeNodeDirectory::FakeNodeDirectory(FakeHidrawNode& node) : node_(node) {
  paths = {node.path()};
  facts[node.path()] = chipFacts();
}

files::Descriptor FakeNodeDirectory::openNode(const std::string& path, int flags) {
  if (path != node_.path()) return TestDirectory::openNode(path, flags);
  return node_.open(flags, this);
}

files::Descriptor FakeNodeDirectory::lockFileOf(const std::string& path, int nodeFd) {
  if (path != node_.path()) return TestDirectory::lockFileOf(path, nodeFd);
  return node_.openLockFile();
}

}  // namespace hidraw_test
