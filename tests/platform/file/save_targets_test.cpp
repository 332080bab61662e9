// The targets a save meets, written as an ordinary user and as root. Each
// row runs in a child of its own, which drops to an unprivileged user for
// the ordinary rows when the test runs as root, so root's pass through
// permission checks never hides what a user meets. A row tells what the
// save did (saved, or the step and reason of its refusal), the bytes and
// mode of the file that holds the result, and every name left in the
// folder, so a temporary file left behind shows.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <vector>

#include "platform/file/replaced_file.h"
#include "save_row_child.h"
#include "scratch_dir.h"

namespace {

namespace fs = std::filesystem;
using Step = files::ReplacedFile::Step;

const std::string kOld = "old project";
const std::string kNew = "new project";
// More than the file-size limit (4 KiB) and the tiny file system (16 KiB) take.
const std::string kLarge(1 << 20, 'n');
const std::string kProject = "project.solva";
// A legal name of 248 bytes: room for no long temporary name beside it.
const std::string kLongName = std::string(242, 'n') + ".solva";

std::string contentOf(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

struct Result {
  bool saved = false;
  Step step = Step::None;
  int error = 0;
  const std::string* content = nullptr;  // kOld or kNew
  unsigned mode = 0;
  std::vector<std::string> names;  // the folder's names; a link's ends in "@"
};

std::string textOf(bool saved, Step step, int error, const std::string& content, unsigned mode,
                   std::vector<std::string> names) {
  std::ostringstream out;
  out << (saved ? "saved" : "refused") << ", step " << static_cast<int>(step) << ", errno " << error << ", holds "
      << (content == kOld   ? "the old bytes"
          : content == kNew ? "the new bytes"
                            : std::to_string(content.size()) + " other bytes")
      << ", mode " << std::oct << mode << ", folder:";
  std::sort(names.begin(), names.end());
  for (const std::string& name : names) out << " " << name;
  return out.str();
}

std::string textOf(const Result& r) { return textOf(r.saved, r.step, r.error, *r.content, r.mode, r.names); }

struct Row {
  const char* what;
  // Makes what the folder holds before the save, as the row's user.
  std::function<void(const std::string& dir)> make;
  std::string saveTo;        // the name the save is given
  std::string holder;        // the name of the file that holds the result
  const std::string* bytes;  // what the save writes
  bool limitFileSize;
  bool fullFileSystem;
  Result ordinary;
  Result root;
};

void writeOld(const std::string& path, unsigned mode) {
  std::ofstream(path) << kOld;
  ::chmod(path.c_str(), mode);
}

// What the child finds after its save, in the same words as the expectation.
std::string observe(const Row& row, const std::string& dir, const files::ReplacedFile& file, bool saved) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir))
    names.push_back(entry.path().filename().string() + (fs::is_symlink(entry.symlink_status()) ? "@" : ""));
  struct stat info {};
  const std::string holder = dir + "/" + row.holder;
  ::stat(holder.c_str(), &info);
  return textOf(saved, file.failedStep(), file.error(), contentOf(holder), info.st_mode & 07777, names);
}

// Runs the row's save in a child as the user given and returns what it
// found; empty when the row cannot be made here.
std::string runRow(const Row& row, bool asOrdinary, const std::string& dir) {
  const std::string resultPath = dir + ".result";
  const pid_t child = ::fork();
  if (child == 0) {
    solva_test::enterRow(dir.c_str(), row.fullFileSystem, asOrdinary);
    row.make(dir);
    rlimit saved{};
    ::getrlimit(RLIMIT_FSIZE, &saved);
    if (row.limitFileSize) saved = solva_test::limitFileSize();
    files::ReplacedFile file;
    const bool done = file.open(dir + "/" + row.saveTo) && file.write(*row.bytes) && file.commit();
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::ofstream(resultPath) << observe(row, dir, file, done);
    ::_exit(0);
  }
  return solva_test::rowResult(child, resultPath);
}

const Result kSavedNew{true, Step::None, 0, &kNew, 0644, {kProject}};
const Result kRefusedOld{false, Step::None, 0, &kOld, 0644, {kProject}};

Result refused(Step step, int error, unsigned mode = 0644) {
  Result r = kRefusedOld;
  r.step = step;
  r.error = error;
  r.mode = mode;
  return r;
}

Result savedAs(std::vector<std::string> names, unsigned mode = 0644) {
  Result r = kSavedNew;
  r.names = std::move(names);
  r.mode = mode;
  return r;
}

const std::vector<Row>& rows() {
  static const std::vector<Row> table = [] {
    std::vector<Row> t;
    const auto old = [](unsigned mode) {
      return [mode](const std::string& dir) { writeOld(dir + "/" + kProject, mode); };
    };
    Result readOnlyForRoot = kSavedNew;
    readOnlyForRoot.mode = 0444;
    t.push_back({"a read-only file", old(0444), kProject, kProject, &kNew, false, false,
                 refused(Step::NotWritable, EACCES, 0444), readOnlyForRoot});
    t.push_back({"a file-size limit", old(0644), kProject, kProject, &kLarge, true, false, refused(Step::Write, EFBIG),
                 refused(Step::Write, EFBIG)});
    t.push_back({"a name of 248 bytes", [](const std::string&) {}, kLongName, kLongName, &kNew, false, false,
                 savedAs({kLongName}), savedAs({kLongName})});
    const auto dangling = [](const std::string& dir) { fs::create_symlink("named.solva", dir + "/link.solva"); };
    t.push_back({"a dangling link", dangling, "link.solva", "named.solva", &kNew, false, false,
                 savedAs({"link.solva@", "named.solva"}), savedAs({"link.solva@", "named.solva"})});
    const auto linked = [](const std::string& dir) {
      writeOld(dir + "/" + kProject, 0640);
      fs::create_symlink(kProject, dir + "/link.solva");
    };
    t.push_back({"a link to a file", linked, "link.solva", kProject, &kNew, false, false,
                 savedAs({"link.solva@", kProject}, 0640), savedAs({"link.solva@", kProject}, 0640)});
    const auto folder = [](const std::string& dir) { fs::create_directory(dir + "/" + kProject); };
    Result refusedFolder = refused(Step::NotRegular, 0, 0755);
    static const std::string kNone;
    refusedFolder.content = &kNone;
    t.push_back({"a folder", folder, kProject, kProject, &kNew, false, false, refusedFolder, refusedFolder});
    t.push_back({"a full file system", old(0644), kProject, kProject, &kLarge, false, true,
                 refused(Step::Write, ENOSPC), refused(Step::Write, ENOSPC)});
    return t;
  }();
  return table;
}

class SaveTargets : public testing::TestWithParam<bool> {};

TEST_P(SaveTargets, EachTargetIsSavedOrRefusedWithItsReason) {
  const bool asOrdinary = GetParam();
  if (!asOrdinary && ::geteuid() != 0) GTEST_SKIP() << "the rows as root need root";
  solva_test::ScratchDir scratch;
  // The unprivileged user walks into the scratch folder and writes the results.
  fs::permissions(scratch.path(), fs::perms::all);
  int index = 0;
  for (const Row& row : rows()) {
    const std::string dir = scratch.file("row" + std::to_string(index++));
    fs::create_directory(dir);
    fs::permissions(dir, fs::perms::all);
    const std::string found = runRow(row, asOrdinary, dir);
    if (found.empty()) {
      std::cout << "not run here: " << row.what << " (needs root and mount namespaces)\n";
      continue;
    }
    EXPECT_EQ(found, textOf(asOrdinary ? row.ordinary : row.root)) << row.what;
  }
}

INSTANTIATE_TEST_SUITE_P(Users, SaveTargets, testing::Values(true, false),
                         [](const testing::TestParamInfo<bool>& info) {
                           return info.param ? "AsOrdinaryUser" : "AsRoot";
                         });

}  // namespace
