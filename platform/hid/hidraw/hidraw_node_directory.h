// Where the hidraw backend learns which nodes exist and what they are, and
// how it opens them.
//
// The real directory asks udev and sysfs and opens the nodes as files; tests
// put a directory of their own in its place to run the backend over nodes of
// their making.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/file/descriptor.h"
#include "platform/hid/hidraw/sysfs_facts.h"

namespace hid {

class NodeDirectory {
 public:
  virtual ~NodeDirectory() = default;
  // Device paths of the present hidraw nodes, in the order the system lists them.
  virtual std::vector<std::string> listNodes() = 0;
  // The facts of the node at `path`; nullopt, with an errno value in
  // `error`, when the path is no present hidraw node.
  virtual std::optional<NodeFacts> lookUp(const std::string& path, int& error) = 0;
  // Opens the node at `path` with open(2)'s `flags`, for reports; none, with
  // errno set, when it does not open. By default open(2) itself.
  virtual files::Descriptor openNode(const std::string& path, int flags);
  // A descriptor of the open file that carries this program's lock of the
  // node that `nodeFd` (opened from `path`) is open on; its device and inode
  // name the node. None, with errno set, on failure. By default a duplicate
  // of `nodeFd`: the node's own open file.
  virtual files::Descriptor lockFileOf(const std::string& path, int nodeFd);
};

// The directory of the running system: udev's hidraw devices and their sysfs parents.
std::unique_ptr<NodeDirectory> makeUdevNodeDirectory();

}  // namespace hid
