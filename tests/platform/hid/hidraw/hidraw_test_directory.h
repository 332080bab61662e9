// A node directory of a test's own: the paths it lists and the facts it
// gives each one, so that the hidraw backend runs over nodes the test made.
#pragma once

#include <cerrno>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/hid/hidraw/hidraw_node_directory.h"

namespace hidraw_test {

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

}  // namespace hidraw_test
