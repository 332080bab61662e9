// Save as over the targets a person meets, as an ordinary user and as
// root. Each row saves in a child of the test with the editor's form as it
// stands, so the row's user, file-size limit or tiny file system never
// touch the test itself; for an ordinary row the child of a test run as
// root drops to an unprivileged user first. The limited row ignores SIGXFSZ
// as the editor's main does; the end-to-end test runs the built editor
// itself under a limit. A row tells the box and its
// reason (or that none came), the bytes and mode of the file that holds the
// result, the folder's names (a temporary file left behind shows), and that
// the editor still saves afterwards.
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <functional>

#include "platform/file/replaced_file.h"
#include "tests/platform/file/save_row_child.h"
#include "tests/solva_editor/app/editor_form_fixture.h"
#include "tests/solva_editor/project/project_bytes.h"

namespace {

using edtest::ContentOf;

const QByteArray kOld = "old project";
const QByteArray kFolder = "(a folder)";  // what a row holds that kept its folder
const QString kProject = QStringLiteral("project.solva");
const QString kLongName = QString(242, u'n') + QStringLiteral(".solva");  // 248 bytes

QString SaveFailed(const QString& path, const QString& reason) {
  return QStringLiteral("The project file could not be saved; an existing file was left as it was:\n%1\n%2")
      .arg(path, reason);
}
QString Reason(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

void WriteOld(const QString& path, QFile::Permissions permissions) {
  ASSERT_TRUE(edtest::WriteFile(path, kOld));
  QFile::setPermissions(path, permissions);
}

const QFile::Permissions kMode644 =
    QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser | QFile::ReadGroup | QFile::ReadOther;
const QFile::Permissions kMode444 = QFile::ReadOwner | QFile::ReadUser | QFile::ReadGroup | QFile::ReadOther;

// What a row ended with, in words.
QString Describe(const QString& box, const QByteArray& content, unsigned mode, QStringList names, bool alive) {
  const QByteArray saved = edtest::FileOf(edtest::StartUpProjectLines());
  names.sort();
  return QStringLiteral("%1; holds %2; mode %3; folder: %4; %5")
      .arg(box.isEmpty() ? QStringLiteral("no box") : QStringLiteral("box ") + box,
           content == kOld      ? QStringLiteral("the old bytes")
           : content == kFolder ? QStringLiteral("a folder")
           : content == saved   ? QStringLiteral("the saved project")
                                : QString::number(content.size()) + QStringLiteral(" other bytes"),
           QString::number(mode, 8), names.join(u' '),
           alive ? QStringLiteral("saves again") : QStringLiteral("saves no more"));
}

struct Row {
  const char* what;
  std::function<void(const QString& dir)> make;
  QString saveTo;
  QString holder;
  bool limitFileSize;
  bool fullFileSystem;
  // The box's reason (empty: saved), the holder's mode and the folder's
  // names, for an ordinary user and for root.
  QString ordinaryReason;
  unsigned ordinaryMode;
  QString rootReason;
  unsigned rootMode;
  QStringList names;
  QByteArray before = kOld;  // what the holder holds when nothing was saved
};

class SaveTargets : public edtest::EditorFormFixture, public ::testing::WithParamInterface<bool> {
 protected:
  void SaveAs(const QString& path) {
    prompt.fileAnswers.push_back(path);
    form.OnSaveProject();
  }

  // Runs the row in a child and gives what it found; empty when the row
  // cannot be made here.
  QString Run(const Row& row, bool asOrdinary, const QString& dir, const QString& spare) {
    const QString resultPath = dir + QStringLiteral(".result");
    const pid_t child = ::fork();
    if (child == 0) {
      solva_test::enterRow(QFile::encodeName(dir).constData(), row.fullFileSystem, asOrdinary);
      row.make(dir);
      rlimit saved{};
      ::getrlimit(RLIMIT_FSIZE, &saved);
      if (row.limitFileSize) saved = solva_test::limitFileSize();
      SaveAs(dir + u'/' + row.saveTo);
      ::setrlimit(RLIMIT_FSIZE, &saved);
      const QString box = prompt.boxes.empty()
                              ? QString()
                              : prompt.boxes.back().caption + QStringLiteral(": ") + prompt.boxes.back().text;
      const std::size_t boxes = prompt.boxes.size();
      SaveAs(spare);
      const bool alive =
          prompt.boxes.size() == boxes && ContentOf(spare) == edtest::FileOf(edtest::StartUpProjectLines());
      const QString holder = dir + u'/' + row.holder;
      struct stat info {};
      ::stat(QFile::encodeName(holder).constData(), &info);
      QStringList names;
      for (const QFileInfo& entry :
           QDir(dir).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
        names << entry.fileName() + (entry.isSymLink() ? QStringLiteral("@") : QString());
      QFile result(resultPath);
      if (!result.open(QIODevice::WriteOnly)) ::_exit(3);
      const QByteArray content = QFileInfo(holder).isDir() ? kFolder : ContentOf(holder);
      result.write(Describe(box, content, info.st_mode & 07777, names, alive).toUtf8());
      result.close();
      ::_exit(0);
    }
    return QString::fromStdString(solva_test::rowResult(child, resultPath.toStdString()));
  }
};

std::vector<Row> Rows() {
  const auto old = [](QFile::Permissions permissions) {
    return [permissions](const QString& dir) { WriteOld(dir + u'/' + kProject, permissions); };
  };
  const QString noSpace = Reason(ENOSPC);
  return {
      {"a read-only file",
       old(kMode444),
       kProject,
       kProject,
       false,
       false,
       Reason(EACCES),
       0444,
       QString(),
       0444,
       {kProject}},
      {"a file-size limit",
       old(kMode644),
       kProject,
       kProject,
       true,
       false,
       Reason(EFBIG),
       0644,
       Reason(EFBIG),
       0644,
       {kProject}},
      {"a name of 248 bytes",
       [](const QString&) {},
       kLongName,
       kLongName,
       false,
       false,
       QString(),
       0644,
       QString(),
       0644,
       {kLongName}},
      {"a dangling link",
       [](const QString& dir) { QFile::link(QStringLiteral("named.solva"), dir + QStringLiteral("/link.solva")); },
       QStringLiteral("link.solva"),
       QStringLiteral("named.solva"),
       false,
       false,
       QString(),
       0644,
       QString(),
       0644,
       {QStringLiteral("link.solva@"), QStringLiteral("named.solva")}},
      {"a link to a file",
       [](const QString& dir) {
         WriteOld(dir + u'/' + kProject, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);
         QFile::link(kProject, dir + QStringLiteral("/link.solva"));
       },
       QStringLiteral("link.solva"),
       kProject,
       false,
       false,
       QString(),
       0600,
       QString(),
       0600,
       {QStringLiteral("link.solva@"), kProject}},
      {"a folder",
       [](const QString& dir) { QDir(dir).mkdir(kProject); },
       kProject,
       kProject,
       false,
       false,
       QStringLiteral("Not a regular file"),
       0755,
       QStringLiteral("Not a regular file"),
       0755,
       {kProject},
       kFolder},
      {"a full file system", old(kMode644), kProject, kProject, false, true, noSpace, 0644, noSpace, 0644, {kProject}},
  };
}

TEST_P(SaveTargets, EachTargetIsSavedOrRefusedWithItsBox) {
  const bool asOrdinary = GetParam();
  if (!asOrdinary && ::geteuid() != 0) GTEST_SKIP() << "the rows as root need root";
  // The unprivileged user walks into the test's folder and writes there.
  QFile::setPermissions(filesDir.path(), QFile::Permissions(0x7777));
  int index = 0;
  for (const Row& row : Rows()) {
    const QString dir = PathOf(QStringLiteral("row%1").arg(index++));
    ASSERT_TRUE(QDir().mkdir(dir));
    QFile::setPermissions(dir, QFile::Permissions(0x7777));
    const QString found = Run(row, asOrdinary, dir, PathOf(QStringLiteral("spare%1.solva").arg(index)));
    if (found.isEmpty()) {
      std::cout << "not run here: " << row.what << " (needs root and mount namespaces)\n";
      continue;
    }
    const QString& reason = asOrdinary ? row.ordinaryReason : row.rootReason;
    const bool saved = reason.isEmpty();
    const QString box = saved ? QString() : QStringLiteral("Error: ") + SaveFailed(dir + u'/' + row.saveTo, reason);
    const QByteArray held = saved ? edtest::FileOf(edtest::StartUpProjectLines()) : row.before;
    EXPECT_EQ(found.toStdString(),
              Describe(box, held, asOrdinary ? row.ordinaryMode : row.rootMode, row.names, true).toStdString())
        << row.what;
  }
}

INSTANTIATE_TEST_SUITE_P(Users, SaveTargets, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& info) {
                           return info.param ? "AsOrdinaryUser" : "AsRoot";
                         });

// The write and its close are confirmed before the file takes the target's
// place: a close that fails leaves the old file and shows its reason.
class FailingClose : public files::ReplaceSeam {
 public:
  FailingClose() { files::setReplaceSeam(this); }
  ~FailingClose() override { files::setReplaceSeam(nullptr); }
  int close(files::Descriptor& fd) override {
    ReplaceSeam::close(fd);
    return EIO;
  }
};

using SaveClose = edtest::EditorFormFixture;

TEST_F(SaveClose, AFailedCloseLeavesTheOldFileAndShowsTheReason) {
  const QString path = PathOf(kProject);
  WriteOld(path, kMode644);
  {
    const FailingClose seam;
    prompt.fileAnswers.push_back(path);
    form.OnSaveProject();
  }
  ASSERT_EQ(prompt.boxes.size(), 1u);
  EXPECT_EQ(prompt.boxes[0].caption, QStringLiteral("Error"));
  EXPECT_EQ(prompt.boxes[0].text, SaveFailed(path, Reason(EIO)));
  EXPECT_EQ(ContentOf(path), kOld);
  EXPECT_EQ(QDir(filesDir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            QStringList{kProject});
}

}  // namespace
