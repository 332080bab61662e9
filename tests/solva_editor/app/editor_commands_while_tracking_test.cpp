// While "Hot track keys" runs, the commands that would talk to the chip are
// disabled, in the menu as on the toolbar: a command reached from both is
// one command with one enable state.
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <QToolButton>

#include "solva_editor/app/command_ids.h"
#include "tests/platform/ui/test_application.h"
#include "tests/solva_editor/editor_fixture.h"
#include "tests/solva_editor/simulated_chip_platform.h"

namespace {

struct Command {
  const char* name;  // the toolbar button's tooltip
  UINT toolbar;
  const char* menu;      // the menu holding the same command, or null: the toolbar only
  const char* menuItem;  // its item's text
  bool enabledWhileTracking;
};

// The nine toolbar commands and the menu items that are the same commands.
const Command kCommands[] = {
    {"New project", ID_NEW_PROJECT, "&File", "&New\tStrg+N", true},
    {"Open project", ID_OPEN_PROJECT, "&File", "&Open...\tStrg+O", true},
    {"Save project", ID_SAVE_PROJECT, "&File", "&Save as...", true},
    {"Write data", ID_WRITE_DATA, nullptr, nullptr, false},
    {"Read device data", ID_READ_DEVICE_DATA, "Functions", "Read", false},
    {"Erase device", ID_ERASE_DEVICE, "Functions", "Erase", false},
    {"Device info", ID_DEVICE_INFO, nullptr, nullptr, false},
    {"Set macros", ID_SET_MACROS, nullptr, nullptr, false},
    {"Hot track keys", ID_HOT_TRACK_KEYS, nullptr, nullptr, true},  // chosen again, it ends the tracking
};

class CommandsWhileTracking : public devtest::SimulatedChipPlatform, public edtest::EditorFixture {
 protected:
  // The toolbar button of a command, as the user sees it.
  QToolButton* Button(UINT id) {
    CMFCToolBar& bar = frame->m_wndToolBar;
    for (int i = 0; i < bar.GetCount(); ++i)
      if (bar.GetItemID(i) == id) return bar.GetButton(i);
    return nullptr;
  }
  // A menu item found by its menu's and its own text.
  QAction* MenuItem(const char* menu, const char* item) {
    QMenuBar* bar = frame->GetMenuBar();
    if (!bar) return nullptr;
    for (QAction* title : bar->actions()) {
      if (title->text() != QString::fromLatin1(menu) || !title->menu()) continue;
      for (QAction* a : title->menu()->actions())
        if (a->text() == QString::fromLatin1(item)) return a;
    }
    return nullptr;
  }
  // Each command's enable state on its toolbar button and its menu item.
  void ExpectStates(bool tracking) {
    frame->OnIdleUpdateCmdUI();
    for (const Command& command : kCommands) {
      const bool expected = !tracking || command.enabledWhileTracking;
      const char* when = tracking ? " tracking" : "";
      QToolButton* button = Button(command.toolbar);
      ASSERT_NE(button, nullptr) << command.name;
      EXPECT_EQ(button->isEnabled(), expected) << command.name << when;
      if (!command.menu) continue;
      QAction* item = MenuItem(command.menu, command.menuItem);
      ASSERT_NE(item, nullptr) << command.menu << " > " << command.menuItem;
      EXPECT_EQ(item->isEnabled(), expected) << command.menu << " > " << command.menuItem << when;
    }
  }
};

TEST_F(CommandsWhileTracking, MenuAndToolbarFollowOneEnableState) {
  ExpectStates(false);
  prompt.boxAnswers = {IDOK};  // the question before the tracking
  bool trackingSeen = false;
  QTimer::singleShot(50, uitest::TestScope(), [&] {
    trackingSeen = view->IsHotTracking();
    ExpectStates(true);
    if (QToolButton* hot = Button(ID_HOT_TRACK_KEYS)) {
      EXPECT_TRUE(hot->isChecked());
    }
    // Functions > Read, disabled, is not carried out when chosen.
    // (no ASSERT here: the tracking must still be ended below)
    if (QAction* read = MenuItem("Functions", "Read"))
      read->trigger();
    else
      ADD_FAILURE() << "no Functions > Read";
    frame->SendMessage(WM_COMMAND, ID_HOT_TRACK_KEYS);  // ends the tracking
  });
  frame->SendMessage(WM_COMMAND, ID_HOT_TRACK_KEYS);
  QApplication::processEvents();
  EXPECT_TRUE(trackingSeen);
  EXPECT_FALSE(view->IsHotTracking());
  ExpectStates(false);
  // Matrix on and off, nothing of a read in between; only the question.
  ASSERT_EQ(sim->received().size(), 2u);
  EXPECT_EQ(sim->received()[1].report[1], 11);
  EXPECT_EQ(sim->received()[1].report[2], 0);
  EXPECT_EQ(prompt.boxes.size(), 1u);
}

}  // namespace
