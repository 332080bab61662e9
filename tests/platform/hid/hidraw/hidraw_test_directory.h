// A node directory of a test's own: the paths it lists and the facts it
// gives each one, so that the hidraw backend runs over nodes the test made.
#pragma once

#include <cerrno>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/hid/hidraw/hidraw_node_directory.h"

namespace hidraw_test {

// The facts of one of a chip's nodes on pair A (1209:0001, version 1026):
// 65-byte reports on a vendor page, and the interface's product string.
inline hid::NodeFacts chipNodeFacts(const std::string& product) {
  hid::NodeFacts facts;
  facts.attributes = hid::Attributes{0x1209, 0x0001, 0x1026};
  facts.productString = product;
  hid::DescriptorSummary summary;
  summary.caps = hid::Caps{0xFF00, 0x01, 65, 65, 0};
  facts.descriptor = summary;
  return facts;
}

class TestDirectory : public hid::NodeDirectory {
 public:
  std::vector<std::string> paths;
  std::map<std::string, hid::NodeFacts> facts;

  std::vector<std::string> listNodes() override { return paths; }
  // A path without facts is no hidraw node.
  std::optional<hid::NodeFacts> lookUp(const std::string& path, int& error) override {
    auto it = facts.find(path);
    if (it == facts.end()) {
      error = ENODEV;
      return std::nullopt;
    }
    return it->second;
  }
};

// The facts of the chip's configuration interface.
inline hid::NodeFacts chipFacts() { return chipNodeFacts("ConfigInterface"); }

// A directory of the one node at `path`, the chip's configuration interface.
inline std::unique_ptr<TestDirectory> directoryOf(const std::string& path) {
  auto directory = std::make_unique<TestDirectory>();
  directory->paths = {path};
  directory->facts[path] = chipFacts();
  return directory;
}

}  // namespace hidraw_test
