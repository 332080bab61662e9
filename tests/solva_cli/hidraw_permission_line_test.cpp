// A chip on hidraw nodes the user may read but not write (no udev rule),
// through the hidraw backend itself: the search opens the configuration
// interface query-only and keeps the system's reason, and solva_cli says
// once on stderr which node it is, why, and where the rule is, while its
// console lines and exit code stay those of a failed transfer. A lack of
// permission is told whichever form it takes: the node's mode (EACCES) or a
// refusal of the open itself, as a device cgroup refuses it (EPERM); a
// node that fails for another reason adds no line.
//
// Each run is a child of its own that drops to an unprivileged user when the
// test runs as root, for whom a mode-0444 node still opens for writing.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <memory>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "chip/device_search.h"
#include "cli_test_support.h"
#include "platform/file/save_row_child.h"
#include "platform/hid/hidraw/hidraw_platform.h"
#include "platform/hid/hidraw/hidraw_test_directory.h"
#include "solva_cli/exit_codes.h"
#include "solva_cli/solva_cli_main.h"

namespace {

namespace fs = std::filesystem;

// The chip's six interfaces in the order the system lists them; the third
// is the configuration interface.
const std::array<std::string, 6> kProducts{"Keyboard",       "Mouse",      "ConfigInterface",
                                           "System Control", "Media Keys", "Vendor"};
constexpr std::size_t kConfigIndex = 2;

std::string nodePath(const std::string& dir, std::size_t index) { return dir + "/hidraw" + std::to_string(index); }

// The README section a user without access is sent to, as its heading
// stands; empty when the README has no such heading.
std::string udevRuleSection() {
  const std::string heading = "Real chips: hidraw and the udev rule";
  std::ifstream readme(SOLVA_README);
  std::string line;
  while (std::getline(readme, line))
    if (line == "## " + heading) return heading;
  return "";
}

// What a user without write access is told about the chip's node `node`
// refused with `error`: the node, the system's reason and the README
// section with the rule.
std::string accessProblem(const std::string& node, int error) {
  return "the chip's configuration interface " + node +
         " cannot be opened for reading and writing: " + std::strerror(error) + "; the udev rule in the README (\"" +
         udevRuleSection() + "\") gives access";
}

// Why the chip's nodes do not open for reading and writing.
struct Refusal {
  const char* name;
  int error;          // the errno of the refused open
  bool fromFileMode;  // the node's mode refuses (EACCES); else the open is refused with `error`
  bool named;         // a lack of permission, which the user is told of
};

void PrintTo(const Refusal& refusal, std::ostream* os) {
  *os << refusal.name << ": " << std::strerror(refusal.error)
      << (refusal.fromFileMode ? " from the node's mode" : " from the open")
      << (refusal.named ? ", named on stderr" : ", no line");
}

// The chip's nodes as the system lists them; a read-write open fails with
// `refusal`, or, when it is 0, as the node file's mode says.
class RefusingDirectory : public hidraw_test::TestDirectory {
 public:
  explicit RefusingDirectory(int refusal) : refusal_(refusal) {}
  files::Descriptor openNode(const std::string& path, int flags) override {
    if (refusal_ != 0 && (flags & O_ACCMODE) == O_RDWR) {
      errno = refusal_;
      return files::Descriptor();
    }
    return TestDirectory::openNode(path, flags);
  }

 private:
  int refusal_;
};

std::size_t openDescriptors() {
  std::size_t count = 0;
  for ([[maybe_unused]] const auto& entry : fs::directory_iterator("/proc/self/fd")) ++count;
  return count;
}

// Makes the chip's nodes in dir as plain files of mode 0444 (as the
// running user, so that the owner's bits decide), installs a hidraw
// backend whose directory lists them with pair A's facts and refuses their
// read-write opens as `refusal` says, and returns what is wrong with them
// as the user meets them: empty when each opens for reading and refuses
// writing with EACCES.
std::string makeUnwritableChip(const std::string& dir, const Refusal& refusal) {
  auto directory = std::make_unique<RefusingDirectory>(refusal.fromFileMode ? 0 : refusal.error);
  std::string wrong;
  for (std::size_t i = 0; i < kProducts.size(); ++i) {
    const std::string path = nodePath(dir, i);
    std::ofstream{path};
    ::chmod(path.c_str(), 0444);
    const int readable = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (readable < 0) wrong += path + " does not open for reading\n";
    if (readable >= 0) ::close(readable);
    const int writable = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
    if (writable >= 0) ::close(writable);
    if (writable >= 0 || errno != EACCES) wrong += path + " is not refused with EACCES\n";

    directory->paths.push_back(path);
    directory->facts[path] = hidraw_test::chipNodeFacts(kProducts[i]);
  }
  hid::setPlatform(std::make_unique<hid::HidrawPlatform>(std::move(directory)));
  return wrong;
}

// Runs `body` in a child as the unprivileged user (when the test runs as
// root) over the chip of makeUnwritableChip, with its stdout and stderr in
// dir's "out" and "err". Returns what the body gave; empty when the child
// cannot drop to that user.
std::string runWithoutWriteAccess(const std::string& dir, const Refusal& refusal,
                                  const std::function<std::string()>& body) {
  const std::string resultPath = dir + "/result";
  const pid_t child = ::fork();
  if (child == 0) {
    solva_test::enterRow(dir.c_str(), false, true);
    // No developer's settings (nor a refusal to read them) come in.
    ::setenv("SOLVA_SETTINGS", (dir + "/no-such-settings.conf").c_str(), 1);
    std::string result = makeUnwritableChip(dir, refusal);
    std::fflush(nullptr);
    std::cout.flush();
    const int out = ::open((dir + "/out").c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    const int err = ::open((dir + "/err").c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (out < 0 || err < 0 || ::dup2(out, STDOUT_FILENO) < 0 || ::dup2(err, STDERR_FILENO) < 0) ::_exit(1);
    ::close(out);
    ::close(err);
    result += body();
    std::fflush(nullptr);
    std::cout.flush();
    std::cerr.flush();
    std::ofstream(resultPath) << result;
    ::_exit(0);
  }
  return solva_test::rowResult(child, resultPath);
}

class HidrawPermissionLine : public testing::TestWithParam<Refusal> {
 protected:
  void SetUp() override {
    // The unprivileged user walks into the folder and writes there.
    fs::permissions(scratch_.path(), fs::perms::all);
    dir_ = scratch_.path().string();
  }
  // What the child gave; a failure when it could not drop to the user.
  std::string run(const std::function<std::string()>& body) {
    const std::string result = runWithoutWriteAccess(dir_, GetParam(), body);
    if (result.empty()) ADD_FAILURE() << "the child could not drop to an unprivileged user";
    return result;
  }

  solva_test::ScratchDir scratch_;
  std::string dir_;
};

// The search keeps every interface, the configuration interface on a
// query-only handle that remembers the refusal, and the problem sentence
// names that node; closing the records leaves no descriptor open.
TEST_P(HidrawPermissionLine, TheSearchOpensTheNodeQueryOnlyAndKeepsTheReason) {
  const std::string found = run([] {
    std::ostringstream seen;
    const std::size_t before = openDescriptors();
    chip::HidInterfaceList list;
    seen << "chips " << chip::solva_open_devices(list) << "\n";
    const chip::HidInterface& config = list.interfaces[kConfigIndex];
    seen << "product " << config.product << "\n";
    seen << "path " << config.path << "\n";
    seen << "refusal " << config.readWriteError << "\n";
    seen << "handles " << (config.writeHandle != hid::kInvalidHandle) << (config.readHandle != hid::kInvalidHandle)
         << "\n";
    const std::uint8_t report[65] = {};
    std::size_t written = 0;
    const bool sent = hid::platform().write(config.writeHandle, report, sizeof report, written);
    seen << "write " << sent << " " << hid::platform().lastError() << "\n";
    seen << "problem " << chip::config_interface_access_problem(list) << "\n";
    chip::close_interfaces(list);
    seen << "descriptors left " << openDescriptors() - before << "\n";
    return seen.str();
  });
  ASSERT_FALSE(udevRuleSection().empty());
  const std::string node = nodePath(dir_, kConfigIndex);
  const Refusal& refusal = GetParam();
  EXPECT_EQ(found, "chips 1\nproduct ConfigInterface\npath " + node + "\nrefusal " + std::to_string(refusal.error) +
                       "\nhandles 11\nwrite 0 " + std::to_string(EBADF) + "\nproblem " +
                       (refusal.named ? accessProblem(node, refusal.error) : "") + "\ndescriptors left 0\n");
}

// solva_cli -i: the failed read's line and code as always, one line on
// stderr with the node, the reason and the rule, no descriptor left open.
TEST_P(HidrawPermissionLine, SolvaCliNamesTheNodeOnStderrAndKeepsItsLinesAndCode) {
  const std::string found = run([] {
    const std::size_t before = openDescriptors();
    const char* const argv[] = {"solva_cli", "-i", nullptr};
    const int status = solva_cli::ProcessExitStatus(solva_cli::SolvaCliMain(2, argv));
    return "status " + std::to_string(status) + "\ndescriptors left " + std::to_string(openDescriptors() - before) +
           "\n";
  });
  EXPECT_EQ(found, "status 4\ndescriptors left 0\n");
  EXPECT_EQ(cli_test::readFile(dir_ + "/out"),
            "\x1b[31mError: Can not get device information of SOLVA. Code=0x0004\x1b[0m\n");
  ASSERT_FALSE(udevRuleSection().empty());
  const Refusal& refusal = GetParam();
  EXPECT_EQ(cli_test::readFile(dir_ + "/err"),
            refusal.named ? "solva_cli: " + accessProblem(nodePath(dir_, kConfigIndex), refusal.error) + "\n" : "");
}

INSTANTIATE_TEST_SUITE_P(Refusals, HidrawPermissionLine,
                         testing::Values(Refusal{"NodeMode", EACCES, true, true},
                                         Refusal{"OpenNotPermitted", EPERM, false, true},
                                         Refusal{"InputOutputError", EIO, false, false}),
                         [](const testing::TestParamInfo<Refusal>& info) { return std::string(info.param.name); });

}  // namespace
