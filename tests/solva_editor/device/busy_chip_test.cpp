// A chip that another program holds: each device command of the editor waits
// for it within the editor's bound (made short here), with the wait cursor
// shown, then ends with its own "Error" box, which tells on a line of its own
// that another program is using the chip; nothing reaches the chip. Once the
// other program lets go, the same command works; the next command waits its
// own bound again, so one that the other program lets go meanwhile works
// too. Both backends: the simulated chip's state file, whose lock file the
// other program holds, and a hidraw node (a pseudo-terminal answered by a
// simulated chip), whose lock it holds.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <ostream>
#include <thread>
#include <vector>

#include "chipsim/simulation.h"
#include "chipsim/state_file.h"
#include "platform/file/descriptor.h"
#include "platform/hid/backends.h"
#include "platform/hid/chip_turn.h"
#include "platform/hid/hidraw/hidraw_platform.h"
#include "platform/hid/hidraw/hidraw_test_directory.h"
#include "solva_editor/controls/custom_button.h"
#include "solva_editor/device/chip_turn_wait.h"
#include "solva_editor/dialogs/info_dlg.h"
#include "solva_editor/pages/tab_default.h"
#include "tests/platform/hid/bounded_turns.h"
#include "tests/platform/ui/test_application.h"
#include "tests/scratch_dir.h"
#include "tests/solva_editor/app/editor_form_fixture.h"
#include "tests/solva_editor/modal_script.h"
#include "tests/support/forked_child.h"

namespace {

using std::chrono::milliseconds;
using Clock = std::chrono::steady_clock;
using Report = std::array<std::uint8_t, 65>;

// The test's bound of the editor's wait.
constexpr milliseconds kBound{300};
// The key the chip's keyboard reports pressed while the matrix is on: a
// tracking that got its turn ends at it.
constexpr std::uint16_t kPressedKey = 35;

// The chip the commands meet, and the other program that holds it.
class HeldChip {
 public:
  virtual ~HeldChip() = default;
  // The other program takes the chip, or lets it go.
  virtual void Hold() = 0;
  virtual void Release() = 0;
  // Every report the chip has received so far.
  virtual std::vector<Report> Received() = 0;
};

// The simulated chip of a state file; the other program holds its lock file.
class StateFileChip : public HeldChip {
 public:
  // `idleReports`: key-matrix reports with no key pressed before the one
  // with the pressed key, so a tracking runs that many passes longer.
  explicit StateFileChip(int idleReports = 0) {
    std::ofstream file(m_path);
    file << "chips = 1\n[chip 0]\n";
    for (int i = 0; i < idleReports; ++i) file << "matrix_report =\n";
    file << "matrix_report = " << kPressedKey << "\n";
    file.close();
    m_previous = hid::setPlatform(hid::makeSimulatedPlatform(m_path));
  }
  const std::string& Path() const { return m_path; }
  ~StateFileChip() override { hid::setPlatform(std::move(m_previous)); }
  void Hold() override {
    m_holder = files::Descriptor(::open((m_path + ".lock").c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0600));
    ASSERT_TRUE(m_holder.valid());
    ASSERT_EQ(::flock(m_holder.get(), LOCK_EX | LOCK_NB), 0);
  }
  void Release() override { m_holder.close(); }
  std::vector<Report> Received() override {
    chipsim::State state;
    std::string error;
    EXPECT_TRUE(chipsim::loadStateFile(m_path, state, error)) << error;
    std::vector<Report> out;
    for (const auto& r : state.received) out.push_back(r.report);
    return out;
  }
  // The state file's text, to tell that nothing was saved.
  std::string Text() const {
    std::ifstream in(m_path);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

 private:
  solva_test::ScratchDir m_dir;
  std::string m_path = m_dir.file("chip.state");
  std::unique_ptr<hid::Platform> m_previous;
  files::Descriptor m_holder;
};

// A chip on hidraw nodes: its configuration interface is a pseudo-terminal
// in raw mode whose far end a simulated chip answers; the other five
// interfaces are nodes that do not open for writing (folders), known by
// their facts. The other program holds the configuration node's lock.
class HidrawChip : public HeldChip {
 public:
  static constexpr std::size_t kConfigRecord = 2;

  HidrawChip() {
    m_master = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    EXPECT_GE(m_master, 0);
    if (m_master < 0 || ::grantpt(m_master) != 0 || ::unlockpt(m_master) != 0) return;
    m_node = ::ptsname(m_master);
    // Held open for the raw settings to stay; it reads nothing.
    m_slave = ::open(m_node.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
    termios mode{};
    EXPECT_TRUE(m_slave >= 0 && ::tcgetattr(m_slave, &mode) == 0);
    ::cfmakeraw(&mode);
    EXPECT_EQ(::tcsetattr(m_slave, TCSANOW, &mode), 0);

    chipsim::State state = chipsim::defaultState();
    state.chips[0].matrixReports = {{kPressedKey}};
    m_sim.reset(state);
    const char* products[] = {"Keyboard", "Mouse", "ConfigInterface", "System Control", "Media Keys", "Vendor"};
    auto directory = std::make_unique<hidraw_test::TestDirectory>();
    for (std::size_t i = 0; i < 6; ++i) {
      std::string path = m_node;
      if (i != kConfigRecord) {
        path = m_dir.file("hidraw" + std::to_string(i));
        std::filesystem::create_directory(path);
      }
      directory->paths.push_back(path);
      directory->facts[path] = hidraw_test::chipNodeFacts(products[i]);
    }
    m_previous = hid::setPlatform(std::make_unique<hid::HidrawPlatform>(std::move(directory)));
    m_answering = std::thread([this] { Answer(); });
  }
  ~HidrawChip() override {
    hid::setPlatform(std::move(m_previous));
    m_stop = true;
    if (m_answering.joinable()) m_answering.join();
    if (m_slave >= 0) ::close(m_slave);
    if (m_master >= 0) ::close(m_master);
  }
  void Hold() override {
    m_holder = files::Descriptor(::open(m_node.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC));
    ASSERT_TRUE(m_holder.valid());
    ASSERT_EQ(::flock(m_holder.get(), LOCK_EX | LOCK_NB), 0);
  }
  void Release() override { m_holder.close(); }
  std::vector<Report> Received() override {
    const std::lock_guard<std::mutex> guard(m_mutex);
    return m_received;
  }

 private:
  // The chip's side of the node: each whole report written to it goes to
  // the simulated chip, and whatever the chip has to send comes back, each
  // report without its report-ID byte (the chip numbers none).
  void Answer() {
    Report request{};
    std::size_t have = 0;
    while (!m_stop) {
      pollfd ready{m_master, POLLIN, 0};
      if (::poll(&ready, 1, 20) != 1) continue;
      const ssize_t n = ::read(m_master, request.data() + have, request.size() - have);
      if (n <= 0) continue;
      have += static_cast<std::size_t>(n);
      if (have < request.size()) continue;
      have = 0;
      const std::lock_guard<std::mutex> guard(m_mutex);
      m_received.push_back(request);
      m_sim.write(0, kConfigRecord, request.data());
      chipsim::Report answer{};
      while (m_sim.takeInput(0, kConfigRecord, answer))
        if (::write(m_master, answer.data() + 1, answer.size() - 1) != static_cast<ssize_t>(answer.size() - 1))
          ADD_FAILURE() << "the chip's answer did not go out whole";
    }
  }

  solva_test::ScratchDir m_dir;
  int m_master = -1;
  int m_slave = -1;
  std::string m_node;
  chipsim::Simulation m_sim;
  std::mutex m_mutex;
  std::vector<Report> m_received;
  std::atomic<bool> m_stop{false};
  std::thread m_answering;
  std::unique_ptr<hid::Platform> m_previous;
  files::Descriptor m_holder;
};

enum class Backend { StateFile, Hidraw };
enum class Command { WriteData, EraseDevice, ReadDeviceData, DeviceInfo, HotTrackKeys };

struct BusyCase {
  Backend backend;
  Command command;
};

void PrintTo(const BusyCase& c, std::ostream* os) {
  static const char* const backends[] = {"state file", "hidraw"};
  static const char* const commands[] = {"Write data", "Erase device", "Read device data", "Device info",
                                         "Hot track keys"};
  *os << commands[static_cast<int>(c.command)] << " on " << backends[static_cast<int>(c.backend)];
}

// Each command's box for a failed transfer, as it shows it.
QString TransferErrorText(Command command) {
  switch (command) {
    case Command::WriteData:
      return "An error has occurred while writing / reading.";
    case Command::EraseDevice:
    case Command::ReadDeviceData:
      return "Error during read/write operation.";
    case Command::DeviceInfo:
      return "Fatal error during Read/Write device.";
    case Command::HotTrackKeys:
      return "Write error Matrix enable!";
  }
  return {};
}

// The command code of the first report each command sends.
std::uint8_t FirstCommandCode(Command command) {
  switch (command) {
    case Command::WriteData:
    case Command::EraseDevice:
      return 3;  // erase
    case Command::ReadDeviceData:
      return 1;  // block read
    case Command::DeviceInfo:
      return 0;  // information
    case Command::HotTrackKeys:
      return 11;  // key-matrix reports
  }
  return 0xFF;
}

class BusyChipTest : public edtest::EditorFormFixture, public testing::WithParamInterface<BusyCase> {
 protected:
  void SetUp() override {
    if (GetParam().backend == Backend::StateFile)
      m_chip = std::make_unique<StateFileChip>();
    else
      m_chip = std::make_unique<HidrawChip>();
    m_turns.emplace(kBound);
    UseEditorChipTurnWait(kBound);
    // The cursor each wait shows while it blocks, seen right after the
    // editor's own hook put it up.
    const hid::TurnWaitHooks editor = hid::turnWaitHooks();
    hid::setTurnWaitHooks({[this, editor] {
                             editor.started();
                             const QCursor* shown = QGuiApplication::overrideCursor();
                             m_waitCursors.push_back(shown ? shown->shape() : Qt::ArrowCursor);
                             if (m_waitStarted) m_waitStarted();
                           },
                           editor.ended});
    EditorFormFixture::SetUp();
  }
  void TearDown() override {
    EditorFormFixture::TearDown();
    m_chip.reset();
    m_turns.reset();
  }

  // Runs the command as the user chooses it, answering OK to its question;
  // Device info's list is kept and its dialog closed.
  void Run(Command command) {
    prompt.boxes.clear();
    m_infoLines.clear();
    prompt.boxAnswers = {IDOK};
    switch (command) {
      case Command::WriteData:
        form.OnWriteData();
        break;
      case Command::EraseDevice:
        form.OnEraseDevice();
        break;
      case Command::ReadDeviceData:
        form.OnReadDeviceData();
        break;
      case Command::DeviceInfo:
        edtest::ScriptNextModal([this](CDialog& dialog) {
          auto& info = static_cast<InfoDlg&>(dialog);
          for (int i = 0; i < info.m_list.GetCount(); ++i) {
            QString line;
            info.m_list.GetText(i, line);
            m_infoLines << line;
          }
          dialog.EndDialog(IDCANCEL);
        });
        form.OnDeviceInfo();
        break;
      case Command::HotTrackKeys:
        form.OnHotTrackKeys();
        break;
    }
  }
  // The boxes the command asked a question with before it talked to the chip.
  static std::size_t Questions(Command command) {
    return command == Command::ReadDeviceData || command == Command::DeviceInfo ? 0 : 1;
  }

  // The command's boxes, list or highlighted key as it shows them when it
  // worked, and its first report reached the chip.
  void ExpectItWorked(Command command) {
    std::vector<QString> texts;
    for (const ui::MessageBoxRequest& box : prompt.boxes) texts.push_back(box.text);
    switch (command) {
      case Command::WriteData:
        EXPECT_EQ(texts,
                  (std::vector<QString>{"All existing data on the chip will be overwritten. Do you want to continue?",
                                        "The operation was performed successfully."}));
        break;
      case Command::ReadDeviceData:
        EXPECT_EQ(texts, std::vector<QString>{"The operation was performed successfully."});
        break;
      case Command::EraseDevice:
        ASSERT_EQ(texts.size(), 2u);
        EXPECT_EQ(texts[1], "The memory of the chip was successfully erased.");
        break;
      case Command::DeviceInfo:
        EXPECT_TRUE(texts.empty());
        EXPECT_EQ(m_infoLines.size(), 7);
        break;
      case Command::HotTrackKeys:
        // Only the question; the pressed key ends the tracking, highlighted.
        EXPECT_EQ(texts.size(), 1u);
        EXPECT_EQ(form.m_pTabDefault->m_keys[kPressedKey].m_nState, 1);
        break;
    }
    const std::vector<Report> received = m_chip->Received();
    ASSERT_FALSE(received.empty());
    EXPECT_EQ(received.front()[1], FirstCommandCode(command));
  }

  std::unique_ptr<HeldChip> m_chip;
  std::optional<hidtest::BoundedTurns> m_turns;
  // Called as each wait for the chip begins, after the editor's own hook.
  std::function<void()> m_waitStarted;
  std::vector<Qt::CursorShape> m_waitCursors;
  QStringList m_infoLines;
};

TEST_P(BusyChipTest, EndsWithItsErrorBoxAndTheReasonWithinTheBoundAndSendsNothing) {
  const Command command = GetParam().command;
  auto* stateFile = dynamic_cast<StateFileChip*>(m_chip.get());
  const std::string before = stateFile ? stateFile->Text() : "";
  m_chip->Hold();

  const Clock::time_point start = Clock::now();
  Run(command);
  const Clock::duration took = Clock::now() - start;

  ASSERT_EQ(prompt.boxes.size(), Questions(command) + 1);
  const ui::MessageBoxRequest& box = prompt.boxes.back();
  EXPECT_EQ(box.text, TransferErrorText(command) + "\n" + "Another program is using the chip.");
  EXPECT_EQ(box.caption, "Error");
  // One wait of the bound, with the wait cursor, taken down again.
  EXPECT_GE(took, kBound);
  EXPECT_LT(took, kBound + std::chrono::seconds(3));
  EXPECT_EQ(m_waitCursors, std::vector<Qt::CursorShape>{Qt::WaitCursor});
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
  EXPECT_TRUE(m_infoLines.isEmpty());
  EXPECT_FALSE(form.IsHotTracking());
  EXPECT_TRUE(m_chip->Received().empty());
  // Nothing saved over the other program's state.
  if (stateFile) {
    EXPECT_EQ(stateFile->Text(), before);
  }
}

TEST_P(BusyChipTest, WorksOnceTheOtherProgramLetsGo) {
  const Command command = GetParam().command;
  m_chip->Hold();
  Run(command);
  m_chip->Release();

  Run(command);
  ExpectItWorked(command);
  // No wait this time.
  EXPECT_EQ(m_waitCursors.size(), 1u);
}

// The next command after a refused one waits again: the other program still
// holds the chip when it starts and lets go a moment after the wait began,
// well within the bound, and the command then gets its turn and works.
TEST_P(BusyChipTest, TheNextCommandWaitsAgainAndWorksWhenTheOtherProgramLetsGoMeanwhile) {
  const Command command = GetParam().command;
  m_chip->Hold();
  Run(command);
  ASSERT_EQ(m_waitCursors.size(), 1u);

  std::promise<void> waitBegan;
  std::once_flag told;
  const auto tell = [&] { std::call_once(told, [&] { waitBegan.set_value(); }); };
  m_waitStarted = tell;
  std::thread other([&, began = waitBegan.get_future()] {
    began.wait();
    std::this_thread::sleep_for(kBound / 6);
    m_chip->Release();
  });
  Run(command);
  // A command that never waited lets the other program go too.
  tell();
  other.join();
  m_waitStarted = nullptr;

  ExpectItWorked(command);
  EXPECT_EQ(m_waitCursors, (std::vector<Qt::CursorShape>{Qt::WaitCursor, Qt::WaitCursor}));
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

std::vector<BusyCase> AllCases() {
  std::vector<BusyCase> cases;
  for (Backend backend : {Backend::StateFile, Backend::Hidraw})
    for (Command command : {Command::WriteData, Command::EraseDevice, Command::ReadDeviceData, Command::DeviceInfo,
                            Command::HotTrackKeys})
      cases.push_back({backend, command});
  return cases;
}

INSTANTIATE_TEST_SUITE_P(EveryCommandOnEveryBackend, BusyChipTest, testing::ValuesIn(AllCases()));

// While the editor tracks keys it holds its turn. Another program that wants
// the chip meanwhile (a child process with the editor's bound) still finds
// it but is refused its turn, sends nothing and saves nothing; the tracking
// goes on undisturbed, ends at the pressed key, switches the reports off
// and saves its state.
class TrackingHoldsItsTurn : public edtest::EditorFormFixture {
 protected:
  void SetUp() override {
    m_turns.emplace(kBound);
    EditorFormFixture::SetUp();
  }
  void TearDown() override {
    EditorFormFixture::TearDown();
    m_chip.reset();
    m_turns.reset();
  }

  // The other program: searches the chip's interfaces, opens the
  // configuration interface and sends one information command. Its account:
  // "<interfaces listed> <opened> <sent> <refused>".
  std::string OtherProgram() {
    const std::string account = m_dir.file("other");
    // A program of its own, in a child: the bound, no window, nothing on
    // record. A child still running after 20 s is killed.
    testsupport::RunForked(
        [&] {
          hid::setTurnWaitLimit(kBound);
          hid::setTurnWaitHooks({});
          hid::clearTurnRefused();
          std::unique_ptr<hid::Platform> platform = hid::makeSimulatedPlatform(m_chip->Path());
          const std::size_t listed = platform->listInterfaces().size();
          const hid::Handle handle = platform->open("sim:chip0/if2", hid::Access::ReadWrite, hid::OpenFlags::None);
          const std::uint8_t report[65] = {};
          std::size_t written = 0;
          const bool sent = platform->write(handle, report, sizeof report, written);
          platform->close(handle);
          platform.reset();
          std::ofstream(account) << listed << " " << (handle != hid::kInvalidHandle) << " " << sent << " "
                                 << hid::turnRefused();
          return 0;
        },
        std::chrono::seconds(20));
    std::ifstream in(account);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  solva_test::ScratchDir m_dir;
  std::optional<hidtest::BoundedTurns> m_turns;
  std::unique_ptr<StateFileChip> m_chip = std::make_unique<StateFileChip>(5);
};

TEST_F(TrackingHoldsItsTurn, AnotherProgramIsRefusedAndTheTrackingGoesOn) {
  std::string other;
  bool trackingMeanwhile = false;
  QTimer::singleShot(50, uitest::TestScope(), [&] {
    trackingMeanwhile = form.IsHotTracking();
    other = OtherProgram();
  });
  prompt.boxAnswers = {IDOK};
  form.OnHotTrackKeys();

  EXPECT_TRUE(trackingMeanwhile);
  EXPECT_EQ(other, "6 1 0 1");
  // Only the question: the tracking met no error and ended at the key.
  EXPECT_EQ(prompt.boxes.size(), 1u);
  EXPECT_EQ(form.m_pTabDefault->m_keys[kPressedKey].m_nState, 1);
  const std::vector<Report> received = m_chip->Received();
  ASSERT_EQ(received.size(), 2u);
  EXPECT_EQ(received[0][1], 11);  // reports on
  EXPECT_NE(received[0][2], 0);
  EXPECT_EQ(received[1][1], 11);  // and off
  EXPECT_EQ(received[1][2], 0);
}

}  // namespace
