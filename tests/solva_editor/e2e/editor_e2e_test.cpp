// The built solva_editor on an X server of the test's own, driven through its
// accessibility tree as a desktop GUI test tool drives it: buttons are
// clicked through XTest where a person would click them, texts are typed
// into the fields a screen reader names.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "chipsim/state_file.h"
#include "tests/solva_editor/app/accessible_names.h"
#include "tests/solva_editor/project/project_bytes.h"
#include "tests/support/atspi_driver.h"

namespace {

using testsupport::AtspiApp;
using testsupport::AtspiElement;
using testsupport::AtspiEventRecorder;
using testsupport::PollUntil;

// Waits for the editor and its dialogs to come up on a loaded machine.
constexpr int kWaitMs = 30000;

// The chip's PIN before and after an erase.
constexpr std::array<std::uint8_t, 8> kDefaultPin = {0x3A, 0x5C, 0x7E, 0x91, 0xB2, 0xD4, 0x06, 0x8A};
constexpr int kBlocks = 248;
constexpr int kBlockBytes = 32;

// A configuration report as the chip receives it: report ID 0, command,
// parameter, two reserved bytes, the PIN at 5 to 12 and the payload from 13.
struct Report {
  std::uint8_t command;
  std::uint8_t param;
  std::array<std::uint8_t, 8> pin;
  std::vector<std::uint8_t> payload;

  std::vector<std::uint8_t> Bytes() const {
    std::vector<std::uint8_t> bytes(65, 0);
    bytes[1] = command;
    bytes[2] = param;
    std::copy(pin.begin(), pin.end(), bytes.begin() + 5);
    std::copy(payload.begin(), payload.end(), bytes.begin() + 13);
    return bytes;
  }
};

class EditorEndToEnd : public ::testing::Test {
 protected:
  void SetUp() override {
    REQUIRE_ATSPI_ENVIRONMENT();
    ASSERT_TRUE(dir.isValid());
    std::string why;
    editor = AtspiApp::Launch(CommandLine(),
                              {{"SOLVA_HID_SIM", StatePath()},
                               {"XDG_CONFIG_HOME", dir.path().toStdString()},
                               {"HOME", dir.path().toStdString()}},
                              &why);
    ASSERT_TRUE(editor) << why;
    ASSERT_TRUE(editor->WaitForApplication("solva_editor", &why, kWaitMs)) << why;
  }

  // The command that starts the editor.
  virtual std::vector<std::string> CommandLine() const { return {SOLVA_EDITOR_PATH}; }

  // The last page's last control shows up once every page is made.
  void WaitForAllPages() { ASSERT_TRUE(Find("check box", "LED 8 (Pin X) GUI")); }

  std::string StatePath() const { return dir.filePath(QStringLiteral("chip.state")).toStdString(); }

  AtspiElement Find(const std::string& role, const std::string& name) {
    std::string why;
    AtspiElement element = editor->Find(role, name, &why, kWaitMs);
    EXPECT_TRUE(element) << why;
    return element;
  }
  // Clicks through the screen, as a person does: a button that opens a
  // modal dialog answers an accessibility action only once the dialog ended.
  void Click(const std::string& role, const std::string& name) {
    AtspiElement element = Find(role, name);
    ASSERT_TRUE(element);
    ASSERT_TRUE(PollUntil([&] { return element.HasState("showing"); }, kWaitMs)) << name << " is not shown";
    ASSERT_TRUE(element.Click()) << name;
  }
  void Type(const std::string& field, const std::string& text) {
    AtspiElement element = Find("text", field);
    ASSERT_TRUE(element);
    ASSERT_TRUE(element.SetText(text)) << field;
    EXPECT_TRUE(PollUntil([&] { return element.Text() == text; })) << field << ": " << element.Text();
  }
  // Answers the message box that shows the text with its OK button.
  void Confirm(const std::string& text) {
    ASSERT_TRUE(Find("label", text)) << "no box saying: " << text;
    Click("push button", "OK");
    ASSERT_TRUE(PollUntil(
        [&] {
          std::string why;
          return !editor->Find("label", text, &why, 0);
        },
        kWaitMs))
        << "the box stayed: " << text;
  }

  // Saves the project under name in the test's folder through "Save project"
  // and its file dialog, and expects the file to hold exactly these lines.
  void SaveProjectAndExpect(const QString& name, const std::vector<QString>& lines) {
    Click("push button", "Save project");
    const QString project = dir.filePath(name);
    Type("File name:", project.toStdString());
    Click("push button", "Save");
    // The editor writes the file once the dialog has ended.
    const QByteArray expected = edtest::FileOf(lines);
    QByteArray bytes;
    EXPECT_TRUE(PollUntil(
        [&] {
          bytes = edtest::ContentOf(project);
          return bytes == expected;
        },
        kWaitMs))
        << "the file holds " << bytes.size() << " bytes";
  }

  QTemporaryDir dir;
  std::unique_ptr<AtspiApp> editor;
};

TEST_F(EditorEndToEnd, SavingRightAfterStartWritesTheNewProject) {
  SaveProjectAndExpect(QStringLiteral("first.solva"), edtest::StartUpProjectLines());
  EXPECT_TRUE(editor->Running());
}

TEST_F(EditorEndToEnd, WriteDataProgramsTheChipWithTheFieldsAndPages) {
  Type("PIN:", "0123456789ABCDEF");
  Click("page tab", "PIN");
  Type("New PIN:", "0102030405060708");
  Click("page tab", "Custom data");
  Type(
      "Here user specific data (16 BYTE) can be stored on the Brisko.\n"
      "This data can only be changed if the Mirelle has been deleted.",
      "00112233445566778899AABBCCDDEEFF");

  Click("push button", "Write data");
  Confirm("All existing data on the chip will be overwritten. Do you want to continue?");
  Confirm("The operation was performed successfully.");

  // The state file is written when the editor closes its handles, after the
  // last box.
  chipsim::State state;
  std::string error;
  ASSERT_TRUE(PollUntil(
      [&] {
        return chipsim::loadStateFile(StatePath(), state, error) && state.chips.size() == 1 &&
               state.chips[0].eraseCounter == 1 && !state.received.empty();
      },
      kWaitMs))
      << error;

  // Erase with the PIN typed in, every block of the image (all FF after
  // start), custom data, options, pointing device with the default PIN the
  // erase left, then the new PIN and the debounce setting ("3 ms", index 2);
  // no lock, the lock mode being "Unlock".
  std::vector<Report> expected;
  expected.push_back({3, 0, {0x01, 0x23, 0x45, 0x67, 0x89, 0xAB, 0xCD, 0xEF}, {}});
  for (int block = 0; block < kBlocks; ++block)
    expected.push_back(
        {2, static_cast<std::uint8_t>(block), kDefaultPin, std::vector<std::uint8_t>(kBlockBytes, 0xFF)});
  expected.push_back(
      {5,
       0,
       kDefaultPin,
       {0x00, 0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77, 0x88, 0x99, 0xAA, 0xBB, 0xCC, 0xDD, 0xEE, 0xFF}});
  const std::size_t options = expected.size();
  expected.push_back({8, 0, kDefaultPin, {}});
  expected.push_back({10, 0, kDefaultPin, {}});
  const std::size_t newPin = expected.size();
  expected.push_back({4, 0, {}, {0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08}});
  expected.push_back({13, 0, kDefaultPin, {0x02}});

  ASSERT_EQ(state.received.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const chipsim::ReceivedReport& got = state.received[i];
    EXPECT_EQ(got.chip, 0u) << "report " << i;
    EXPECT_EQ(got.interface, 2u) << "report " << i;
    std::vector<std::uint8_t> want = expected[i].Bytes();
    std::vector<std::uint8_t> bytes(got.report.begin(), got.report.end());
    if (i == options || i == options + 1) {
      // The option and pointing-device blocks come from the pages; the
      // chip's state below shows them arriving whole.
      std::copy(bytes.begin() + 13, bytes.end(), want.begin() + 13);
    }
    if (i == newPin) std::copy(bytes.begin() + 5, bytes.begin() + 13, want.begin() + 5);
    EXPECT_EQ(bytes, want) << "report " << i << ", command " << int(expected[i].command);
  }

  const chipsim::Chip& chip = state.chips[0];
  EXPECT_EQ(chip.pin, (std::array<std::uint8_t, 8>{1, 2, 3, 4, 5, 6, 7, 8}));
  EXPECT_EQ(chip.debounce, 2);
  EXPECT_EQ(chip.customData, (std::array<std::uint8_t, 16>{0x00, 0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77, 0x88, 0x99,
                                                           0xAA, 0xBB, 0xCC, 0xDD, 0xEE, 0xFF}));
  const auto& optionsReport = state.received[options].report;
  EXPECT_TRUE(std::equal(chip.options.begin(), chip.options.end(), optionsReport.begin() + 13));
  const auto& mouseReport = state.received[options + 1].report;
  EXPECT_TRUE(std::equal(chip.mouse.begin(), chip.mouse.end(), mouseReport.begin() + 13));
  EXPECT_EQ(chip.lockState, (std::array<std::uint8_t, 2>{0xFF, 0xFF}));
  EXPECT_TRUE(editor->Running());
}

// The elements on the screen now below root whose role and name are one of
// `wanted`, in found[i] for wanted[i]; subtrees that are not showing (the
// hidden pages) and the children of buttons and labels are not searched.
void FindShowing(const AtspiElement& root, const std::vector<std::pair<std::string, std::string>>& wanted,
                 std::vector<std::vector<AtspiElement>>* found) {
  for (const AtspiElement& child : root.Children()) {
    if (!child.HasState("showing")) continue;
    const std::string role = child.Role();
    const std::string name = child.Name();
    for (std::size_t i = 0; i < wanted.size(); ++i)
      if (role == wanted[i].first && name == wanted[i].second) (*found)[i].push_back(child);
    if (role != "push button" && role != "label") FindShowing(child, wanted, found);
  }
}

// The middle of an element on the screen.
bool MiddleOf(const AtspiElement& element, int* x, int* y) {
  int left = 0, top = 0, width = 0, height = 0;
  if (!element.Extents(&left, &top, &width, &height)) return false;
  *x = left + width / 2;
  *y = top + height / 2;
  return true;
}

// The Linux input-event codes of the keys the test types.
constexpr unsigned kEvdevDown = 108;
constexpr unsigned kEvdevSpace = 57;
constexpr unsigned kEvdevRight = 106;
constexpr unsigned kEvdevA = 30;

// In "Select key settings", opened on a key of the Default page, Down picks
// the arrow's row while the focus stays on OK; Space then ends the dialog with
// Space chosen. The saved project holds Space's code for that key.
TEST_F(EditorEndToEnd, DownThenSpaceInTheKeyDialogStoresSpace) {
  // The key at X 0, Y 0 of the page on show: the button under the column
  // label "X:0" and beside the row label "Y:0". A key of a new configuration
  // has no caption; a screen reader gets its position.
  std::vector<std::vector<AtspiElement>> found;
  ASSERT_TRUE(PollUntil(
      [&] {
        found.assign(3, {});
        FindShowing(editor->Application(),
                    {{"label", "X:0"}, {"label", "Y:0"}, {"push button", "Y: 0 / X: 0 / Key: 0"}}, &found);
        return !found[0].empty() && !found[1].empty();
      },
      kWaitMs))
      << "no key grid on show";
  int columnX = 0, ignored = 0, rowY = 0;
  ASSERT_TRUE(MiddleOf(found[0].front(), &columnX, &ignored));
  ASSERT_TRUE(MiddleOf(found[1].front(), &ignored, &rowY));
  const std::vector<AtspiElement>& keys = found[2];
  AtspiElement key;
  for (const AtspiElement& candidate : keys) {
    int left = 0, top = 0, width = 0, height = 0;
    if (candidate.Extents(&left, &top, &width, &height) && left <= columnX && columnX < left + width && top <= rowY &&
        rowY < top + height)
      key = candidate;
  }
  ASSERT_TRUE(key) << "no key button at X:0, Y:0 among " << keys.size();
  ASSERT_TRUE(key.Click());

  ASSERT_TRUE(Find("dialog", "Select key settings"));
  AtspiElement ok = Find("push button", "OK");
  ASSERT_TRUE(ok);
  ASSERT_TRUE(PollUntil([&] { return ok.HasState("focused"); }, kWaitMs)) << "OK has not the focus";

  testsupport::XvfbSession& x = testsupport::AtspiEnvironment::Get()->X();
  x.Press(kEvdevDown);
  x.Release(kEvdevDown);
  EXPECT_TRUE(PollUntil(
      [&] {
        std::string why;
        // The list named by its label, its chosen item the selected one below it.
        AtspiElement list = editor->Find("combo box", "Key", &why, 0);
        if (!list || !list.HasState("showing")) return false;
        AtspiElement item = list.FindDescendant("list item", "Keyboard DownArrow");
        return item && item.HasState("selected");
      },
      kWaitMs))
      << "Down picked no row";
  EXPECT_TRUE(ok.HasState("focused")) << "Down moved the focus off OK";
  x.Press(kEvdevSpace);
  x.Release(kEvdevSpace);
  ASSERT_TRUE(PollUntil(
      [&] {
        std::string why;
        return !editor->Find("dialog", "Select key settings", &why, 0);
      },
      kWaitMs))
      << "Space did not end the dialog";

  // Line 7 holds key row Y 0 of the Default layer, four digits per key from
  // X 0, each code low byte first: Space (0x002C) reads "2c00".
  std::vector<QString> lines = edtest::StartUpProjectLines();
  lines[7] = QStringLiteral("2c00") + QString(60, u'f');
  SaveProjectAndExpect(QStringLiteral("space.solva"), lines);
  EXPECT_TRUE(editor->Running());
}

// The window of the editor with that role and name (a dialog is one of the
// application's own windows), once it shows; empty when none comes.
AtspiElement TopWindow(const AtspiElement& application, const std::string& role, const std::string& name) {
  AtspiElement window;
  PollUntil(
      [&] {
        for (const AtspiElement& child : application.Children())
          if (child.Role() == role && child.Name() == name) window = child;
        return static_cast<bool>(window);
      },
      kWaitMs);
  return window;
}

// "Set macros" opens the macros on the new configuration's macro 0, an empty
// Stable macro: a screen reader finds each slot by its number, and a key typed
// into the first slot is in its name.
TEST_F(EditorEndToEnd, TheMacroSlotsAreFoundByTheirNumbersAndContents) {
  Click("push button", "Set macros");
  AtspiElement dialog = TopWindow(editor->Application(), "dialog", "Macros");
  ASSERT_TRUE(dialog) << "no dialog \"Macros\"";
  std::set<std::string> shown;
  ASSERT_TRUE(PollUntil(
      [&] {
        shown.clear();
        for (const AtspiElement& child : dialog.Children())
          if (child.Role() == "push button" && child.HasState("showing")) shown.insert(child.Name());
        return shown.count("Slot 31: empty") == 1;
      },
      kWaitMs))
      << "the slots have not come; buttons on show: " << shown.size();
  for (int s = 1; s <= 31; ++s) {
    const std::string name = "Slot " + std::to_string(s) + ": empty";
    EXPECT_EQ(shown.count(name), 1u) << "no slot on show named \"" << name << "\"";
  }
  // The A key goes into slot 1: usage 0x04, "A".
  testsupport::XvfbSession& x = testsupport::AtspiEnvironment::Get()->X();
  x.Press(kEvdevA);
  x.Release(kEvdevA);
  EXPECT_TRUE(PollUntil([&] { return static_cast<bool>(dialog.FindDescendant("push button", "Slot 1: A")); }, kWaitMs))
      << "slot 1 is not named by the key typed";
  EXPECT_TRUE(dialog.FindDescendant("push button", "Slot 2: empty"));
  AtspiElement close = dialog.FindDescendant("push button", "Close");
  ASSERT_TRUE(close);
  ASSERT_TRUE(close.Click());
  EXPECT_TRUE(PollUntil([&] { return !dialog.HasState("showing"); }, kWaitMs)) << "Close did not end the dialog";
  EXPECT_TRUE(editor->Running());
}

// The built editor under a file-size limit of 4 KiB, as from a shell's
// ulimit -f: the project (some 32 KiB) cannot be saved, and the save fails
// with its box instead of ending the editor.
class EditorUnderFileSizeLimit : public EditorEndToEnd {
 protected:
  std::vector<std::string> CommandLine() const override { return {"prlimit", "--fsize=4096", "--", SOLVA_EDITOR_PATH}; }
};

TEST_F(EditorUnderFileSizeLimit, ASaveTooLargeShowsItsBoxAndTheEditorLivesOn) {
  const QString project = dir.filePath(QStringLiteral("project.solva"));
  ASSERT_TRUE(edtest::WriteFile(project, "old project"));
  Click("push button", "Save project");
  Type("File name:", project.toStdString());
  Click("push button", "Save");
  const std::string box = "The project file could not be saved; an existing file was left as it was:\n" +
                          project.toStdString() + "\n" + std::strerror(EFBIG);
  // The box comes, or the editor ends: whichever is first.
  EXPECT_TRUE(PollUntil(
      [&] {
        std::string why;
        return !editor->Running() || static_cast<bool>(editor->Find("label", box, &why, 0));
      },
      kWaitMs));
  ASSERT_TRUE(editor->Running()) << "the editor ended during the save";
  Confirm(box);
  EXPECT_EQ(edtest::ContentOf(project), QByteArray("old project"));
  const QStringList left = QDir(dir.path()).entryList({QStringLiteral("project.solva*")}, QDir::Files | QDir::Hidden);
  EXPECT_EQ(left, QStringList{QStringLiteral("project.solva")});
  // It answers as before: the save dialog opens again.
  Click("push button", "Save project");
  EXPECT_TRUE(Find("push button", "Save"));
  EXPECT_TRUE(editor->Running());
}

struct Named {
  AtspiElement element;
  std::string role;
  std::string name;
};

// Every element below root with its role and name, the children of the
// combo boxes' item lists left out.
void Collect(const AtspiElement& root, std::vector<Named>* out) {
  for (const AtspiElement& child : root.Children()) {
    const std::string role = child.Role();
    out->push_back({child, role, child.Name()});
    if (role != "list") Collect(child, out);
  }
}

std::multiset<std::string> NamesOf(const std::vector<Named>& all, const std::string& role) {
  std::multiset<std::string> names;
  for (const Named& n : all)
    if (n.role == role) names.insert(n.name);
  return names;
}

// Through AT-SPI every field, list, check box, key button, tab control and
// menu item of the main window and its pages has the name a sighted user
// reads for it.
TEST_F(EditorEndToEnd, EveryControlHasTheNameASightedUserReads) {
  WaitForAllPages();
  std::vector<Named> all;
  Collect(editor->Application(), &all);

  // Fields and lists by their labels, in the tables by row and column
  // caption; the lists not by their value. The toolbar adds its one box.
  edtest::FormNames expected = edtest::ExpectedFormNames();
  expected.boxes.insert("Hot track keys");
  EXPECT_EQ(NamesOf(all, "text"), expected.fields);
  EXPECT_EQ(NamesOf(all, "combo box"), expected.lists);
  EXPECT_EQ(NamesOf(all, "check box"), expected.boxes);

  // Key buttons: on each of the three key pages one per position, named by
  // it as the status bar gives it (blank keys too: a new configuration's).
  const std::multiset<std::string> buttons = NamesOf(all, "push button");
  for (int idx = 0; idx < 16 * 24; ++idx)
    EXPECT_EQ(buttons.count(edtest::KeyPositionName(idx)), 3u) << edtest::KeyPositionName(idx);
  for (const Named& n : all)
    if (n.role == "push button" && n.name.empty()) {
      EXPECT_FALSE(n.element.HasState("showing")) << "an unnamed button";
    }

  EXPECT_EQ(NamesOf(all, "filler").count("Tab pages"), 1u);
  EXPECT_EQ(NamesOf(all, "page tab"), (std::multiset<std::string>{"Default", "FN1", "FN2", "Mouse", "Custom data",
                                                                  "Lock Keys", "PIN", "Backlight", "LED outputs"}));

  // Menu items: their text without the accelerator.
  EXPECT_EQ(NamesOf(all, "menu item"),
            (std::multiset<std::string>{"File", "New", "Open...", "Save as...", "Exit", "Functions", "Erase", "Read",
                                        "Help", "Info about..."}));
}

// A tab chosen with an arrow key is announced as the focused item.
TEST_F(EditorEndToEnd, ATabSwitchWithTheArrowIsAnnounced) {
  WaitForAllPages();
  std::string why;
  AtspiElement tabs = editor->Find("filler", "Tab pages", &why, kWaitMs);
  ASSERT_TRUE(tabs) << why;
  ASSERT_TRUE(tabs.GrabFocus());
  ASSERT_TRUE(PollUntil([&] { return tabs.HasState("focused"); }, kWaitMs)) << "the tab control has not the focus";

  AtspiEventRecorder focused("object:state-changed:focused");
  ASSERT_TRUE(focused.Listening());
  testsupport::XvfbSession& x = testsupport::AtspiEnvironment::Get()->X();
  x.Press(kEvdevRight);
  x.Release(kEvdevRight);
  const auto heard = [&] {
    for (const AtspiEventRecorder::Event& event : focused.Events())
      if (event.sourceRole == "page tab" && event.sourceName == "FN1" && event.detail1 == 1) return true;
    return false;
  };
  EXPECT_TRUE(PollUntil(heard, kWaitMs)) << focused.Events().size() << " focus events, none for the tab FN1";
  AtspiElement fn1 = editor->Find("page tab", "FN1", &why, kWaitMs);
  // The chosen tab is the focused one from now on, as the screen reader was told.
  EXPECT_TRUE(fn1.HasState("focused"));
  EXPECT_FALSE(editor->Find("page tab", "Default", &why, kWaitMs).HasState("focused"));
}

}  // namespace

// A click on another tab, on the screen, puts the focus in that tab's page, on
// its first control that takes it; a real Tab goes on from there, inside the
// page. The tab list keeps its own name whichever tab is shown.
TEST_F(EditorEndToEnd, AClickOnATabPutsTheFocusInItsPage) {
  WaitForAllPages();
  testsupport::XvfbSession& x = testsupport::AtspiEnvironment::Get()->X();
  constexpr unsigned kEvdevTab = 15;
  const auto focusedSoon = [](const AtspiElement& element) {
    return PollUntil([&] { return element.HasState("focused"); }, kWaitMs);
  };
  AtspiElement list = Find("page tab list", "Tab pages");
  ASSERT_TRUE(list);

  ASSERT_NO_FATAL_FAILURE(Click("page tab", "Mouse"));
  AtspiElement function = Find("combo box", "Function");
  ASSERT_TRUE(function);
  EXPECT_TRUE(focusedSoon(function)) << "the list Function has not the focus";
  x.Press(kEvdevTab);
  x.Release(kEvdevTab);
  AtspiElement wheel = Find("check box", "Analog wheel");
  ASSERT_TRUE(wheel);
  EXPECT_TRUE(focusedSoon(wheel)) << "Tab did not go on to Analog wheel";

  ASSERT_NO_FATAL_FAILURE(Click("page tab", "LED outputs"));
  AtspiElement led1 = Find("combo box", "LED 1 (Pin X)");
  ASSERT_TRUE(led1);
  EXPECT_TRUE(focusedSoon(led1)) << "the list LED 1 (Pin X) has not the focus";
  EXPECT_EQ(list.Name(), "Tab pages");
}
