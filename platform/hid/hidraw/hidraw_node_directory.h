// Where the hidraw backend learns which nodes exist and what they are.
//
// The real directory asks udev and sysfs; tests put a directory of their
// own in its place to run the backend over nodes of their making.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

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
};

// The directory of the running system: udev's hidraw devices and their sysfs parents.
std::unique_ptr<NodeDirectory> makeUdevNodeDirectory();

}  // namespace hid
