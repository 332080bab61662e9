/*
 * Default node access: open(2) wrapped in a Descriptor, and a close-on-exec duplicate of the
 * node's descriptor as its lock file.
 */
#include "platform/hid/hidraw/hidraw_node_directory.h"

#include <fcntl.h>

namespace hid {

files::Descriptor NodeDirectory::openNode(const std::string& path, int flags) {
  return files::Descriptor(::open(path.c_str(), flags));
}

files::Descriptor NodeDirectory::lockFileOf(const std::string&, int nodeFd) {
  return files::Descriptor(::fcntl(nodeFd, F_DUPFD_CLOEXEC, 0));
}

}  // namespace hid
