// The paths File > Open... and the command line refuse: what is not a
// regular file, a file that cannot be read and a file larger than a project
// can be. Each gives one box naming the file and why, never waits, and
// leaves the editor as it was; a file at the size bound still opens.
#include <fcntl.h>
#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <QFile>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <functional>
#include <mutex>
#include <thread>

#include "solva_editor/app/solva_editor_doc.h"
#include "solva_editor/pages/tab_pin.h"
#include "tests/solva_editor/app/editor_form_fixture.h"
#include "tests/solva_editor/project/project_bytes.h"

namespace {

using Clock = std::chrono::steady_clock;

// The longest a refusal may take, far above its honest run.
constexpr auto kRowLimit = std::chrono::seconds(5);

// A project file is read whole up to 1 MiB; one byte more is refused.
constexpr std::size_t kProjectBound = 1024 * 1024;

// Runs work within kRowLimit. Should it still run then, `rescue` is called
// once from another thread to set it free (a FIFO's open waiting for a
// writer gets one), so the test fails instead of hanging.
bool RunsInTime(const std::function<void()>& work, const std::function<void()>& rescue) {
  std::mutex mutex;
  std::condition_variable done;
  bool finished = false;
  std::thread watchdog([&] {
    std::unique_lock<std::mutex> lock(mutex);
    if (!done.wait_for(lock, kRowLimit, [&] { return finished; }) && rescue) rescue();
  });
  const auto start = Clock::now();
  work();
  const auto took = Clock::now() - start;
  {
    std::lock_guard<std::mutex> lock(mutex);
    finished = true;
  }
  done.notify_one();
  watchdog.join();
  return took < kRowLimit;
}

// Takes from this thread the power to read what its permission bits forbid
// (root's CAP_DAC_OVERRIDE and CAP_DAC_READ_SEARCH), as a user who lacks the
// permission would be, for as long as the object lives.
class WithoutReadOverride {
 public:
  WithoutReadOverride() {
    if (::geteuid() != 0) {
      m_ok = true;
      return;
    }
    if (::syscall(SYS_capget, &m_header, m_saved) != 0) return;
    __user_cap_data_struct reduced[2];
    std::memcpy(reduced, m_saved, sizeof reduced);
    const unsigned mask = (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH);
    reduced[0].effective &= ~mask;
    m_ok = m_changed = ::syscall(SYS_capset, &m_header, reduced) == 0;
  }
  ~WithoutReadOverride() {
    if (m_changed) ::syscall(SYS_capset, &m_header, m_saved);
  }
  WithoutReadOverride(const WithoutReadOverride&) = delete;
  WithoutReadOverride& operator=(const WithoutReadOverride&) = delete;
  bool Active() const { return m_ok; }

 private:
  __user_cap_header_struct m_header{_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct m_saved[2]{};
  bool m_ok = false;
  bool m_changed = false;
};

enum class Kind { Folder, Fifo, Device, Unreadable, OverTheBound };

struct Refusal {
  const char* name;
  Kind kind;
};

std::string ReasonOf(Kind kind) {
  switch (kind) {
    case Kind::Folder:
    case Kind::Fifo:
    case Kind::Device:
      return "Not a regular file (a folder, FIFO or device)";
    case Kind::Unreadable:
      return std::strerror(EACCES);
    case Kind::OverTheBound:
      return "Larger than " + std::to_string(kProjectBound) + " bytes, more than a project file can hold";
  }
  return {};
}

void PrintTo(const Refusal& c, std::ostream* os) {
  *os << c.name << ": refused with " << testsupport::Quoted(ReasonOf(c.kind));
}

// A project file of exactly `size` bytes (size even, large enough): a
// comment line that fills it, then the 256 lines with `pin` in line 0.
QByteArray ProjectOfSize(std::size_t size, const QString& pin) {
  std::vector<QString> lines = edtest::NewProjectLines();
  lines[0] = pin;
  const QByteArray project = edtest::FileOf(lines);
  const qsizetype fill = static_cast<qsizetype>(size) - project.size();
  // "#", the filling characters and the line feed, two bytes each.
  const QString comment = QStringLiteral("#") + QString(fill / 2 - 2, u'c') + QStringLiteral("\n");
  return edtest::Utf16Le(comment) + project;
}

class ProjectOpenRefusals : public edtest::EditorFormFixture, public ::testing::WithParamInterface<Refusal> {
 protected:
  // The path of the row, made in the test's folder; empty when it cannot be.
  QString Make(Kind kind) {
    // With its extension: the file dialog adds it to a name without one.
    const QString path = PathOf(QStringLiteral("refused.solva"));
    const QByteArray name = QFile::encodeName(path);
    switch (kind) {
      case Kind::Folder:
        return ::mkdir(name.constData(), 0700) == 0 ? path : QString();
      case Kind::Fifo:
        return ::mkfifo(name.constData(), 0600) == 0 ? path : QString();
      case Kind::Device:  // the null device, which reads as an empty file
        return ::symlink("/dev/null", name.constData()) == 0 ? path : QString();
      case Kind::Unreadable:
        if (!edtest::WriteFile(path, ProjectOfSize(4096, QStringLiteral("0011223344556677")))) return {};
        return ::chmod(name.constData(), 0200) == 0 ? path : QString();
      case Kind::OverTheBound: {
        const QByteArray bytes = ProjectOfSize(kProjectBound, QStringLiteral("0011223344556677"));
        return edtest::WriteFile(path, bytes + QByteArray(1, '\0')) ? path : QString();
      }
    }
    return {};
  }
  // Gives a FIFO's waiting reader a writer that goes at once.
  static std::function<void()> FreeFifo(const QString& path) {
    return [name = QFile::encodeName(path)] {
      const int fd = ::open(name.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
      if (fd >= 0) ::close(fd);
    };
  }
};

TEST_P(ProjectOpenRefusals, GiveOneBoxAndChangeNothing) {
  const Refusal& row = GetParam();
  const QString path = Make(row.kind);
  ASSERT_FALSE(path.isEmpty()) << row.name;
  std::unique_ptr<WithoutReadOverride> noOverride;
  if (row.kind == Kind::Unreadable) {
    noOverride = std::make_unique<WithoutReadOverride>();
    if (!noOverride->Active()) GTEST_SKIP() << "running as root, which may read any file, and cannot give that up";
  }
  const std::function<void()> rescue = row.kind == Kind::Fifo ? FreeFifo(path) : std::function<void()>();
  const QString why = QString::fromStdString(ReasonOf(row.kind));
  const QString expected = QStringLiteral("The project file could not be opened:\n%1\n%2").arg(path, why);

  // File > Open...
  form.m_image[7] = 0x42;
  form.m_editPin.SetWindowText(QStringLiteral("1234"));
  const ProjectValues before = form.GatherProjectValues();
  prompt.fileAnswers.push_back(path);
  EXPECT_TRUE(RunsInTime([&] { form.OnOpenProject(); }, rescue)) << row.name << ": File > Open... waited";
  ASSERT_EQ(prompt.boxes.size(), 1u) << row.name;
  EXPECT_EQ(prompt.boxes[0].caption, QStringLiteral("Error"));
  EXPECT_EQ(prompt.boxes[0].type, static_cast<UINT>(MB_OK | MB_ICONERROR));
  EXPECT_EQ(prompt.boxes[0].text.toStdString(), expected.toStdString());
  const ProjectValues after = form.GatherProjectValues();
  EXPECT_EQ(after.image, before.image);
  EXPECT_EQ(after.newPinText, before.newPinText);
  EXPECT_EQ(after.customDataText, before.customDataText);
  EXPECT_EQ(after.debounceIndex, before.debounceIndex);
  EXPECT_EQ(form.m_editPin.GetWindowText(), QStringLiteral("1234"));

  // The same path named on the command line: the same box, and the start ends.
  CSOLVAEditorDoc document;
  BOOL opened = TRUE;
  EXPECT_TRUE(RunsInTime([&] { opened = document.OnOpenDocument(path); }, rescue))
      << row.name << ": the command line waited";
  EXPECT_FALSE(opened);
  ASSERT_EQ(prompt.boxes.size(), 2u);
  EXPECT_EQ(prompt.boxes[1].caption, QStringLiteral("Error"));
  EXPECT_EQ(prompt.boxes[1].text.toStdString(), expected.toStdString());
}

INSTANTIATE_TEST_SUITE_P(Paths, ProjectOpenRefusals,
                         ::testing::Values(Refusal{"Folder", Kind::Folder}, Refusal{"FifoWithoutWriter", Kind::Fifo},
                                           Refusal{"CharacterDevice", Kind::Device},
                                           Refusal{"WithoutReadPermission", Kind::Unreadable},
                                           Refusal{"OneByteOverTheBound", Kind::OverTheBound}),
                         [](const auto& info) { return std::string(info.param.name); });

class ProjectOpenAtTheBound : public edtest::EditorFormFixture {};

TEST_F(ProjectOpenAtTheBound, AFileOfExactlyTheBoundOpens) {
  const QString path = PathOf(QStringLiteral("at-the-bound.solva"));
  const QByteArray bytes = ProjectOfSize(kProjectBound, QStringLiteral("0011223344556677"));
  ASSERT_EQ(static_cast<std::size_t>(bytes.size()), kProjectBound);
  ASSERT_TRUE(edtest::WriteFile(path, bytes));
  prompt.fileAnswers.push_back(path);
  form.OnOpenProject();
  EXPECT_TRUE(prompt.boxes.empty());
  EXPECT_EQ(form.m_editPin.GetWindowText(), QStringLiteral("0011223344556677"));
  EXPECT_EQ(form.m_pTabPin->m_editNewPin.GetWindowText(), QStringLiteral("0011223344556677"));

  CSOLVAEditorDoc document;
  EXPECT_TRUE(document.OnOpenDocument(path));
  EXPECT_EQ(prompt.boxes.size(), 0u);
}

TEST_F(ProjectOpenAtTheBound, AMissingFileOnTheCommandLineGivesTheFrameworksBox) {
  const QString path = PathOf(QStringLiteral("missing.solva"));
  CSOLVAEditorDoc document;
  EXPECT_FALSE(document.OnOpenDocument(path));
  ASSERT_EQ(prompt.boxes.size(), 1u);
  EXPECT_EQ(prompt.boxes[0].text, QStringLiteral("missing.solva\nThe file cannot be opened."));
  // File > Open... names the system's reason.
  prompt.fileAnswers.push_back(path);
  form.OnOpenProject();
  ASSERT_EQ(prompt.boxes.size(), 2u);
  EXPECT_EQ(prompt.boxes[1].text, QStringLiteral("The project file could not be opened:\n%1\n%2")
                                      .arg(path, QString::fromLocal8Bit(std::strerror(ENOENT))));
}

}  // namespace
