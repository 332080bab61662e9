// While "Hot track keys" runs, the commands that would talk to the chip are
// disabled, in the menu as on the toolbar: a command reached from both is
// one command with one enable state.
#include <gtest/gtest.h>

#include <QAction>
#include <QTimer>

#include "platform/ui/docview/command_actions_internal.h"
#include "solva_editor/app/command_ids.h"
#include "tests/solva_editor/editor_fixture.h"
#include "tests/solva_editor/simulated_chip_platform.h"

namespace {

struct Command {
  const char* name;
  UINT toolbar;
  UINT menu;  // 0: the toolbar only
  bool enabledWhileTracking;
};

// The nine toolbar commands and the menu items that are the same commands.
const Command kCommands[] = {
    {"New project", ID_NEW_PROJECT, ID_FILE_NEW_PROJECT, true},
    {"Open project", ID_OPEN_PROJECT, ID_FILE_OPEN_PROJECT, true},
    {"Save project", ID_SAVE_PROJECT, ID_FILE_SAVE_AS, true},
    {"Write data", ID_WRITE_DATA, 0, false},
    {"Read device data", ID_READ_DEVICE_DATA, ID_FUNCTIONS_READ, false},
    {"Erase device", ID_ERASE_DEVICE, ID_FUNCTIONS_ERASE, false},
    {"Device info", ID_DEVICE_INFO, 0, false},
    {"Set macros", ID_SET_MACROS, 0, false},
    {"Hot track keys", ID_HOT_TRACK_KEYS, 0, true},  // chosen again, it ends the tracking
};

class CommandsWhileTracking : public devtest::SimulatedChipPlatform, public edtest::EditorFixture {
 protected:
  // Each command's enable state on its toolbar button and its menu item.
  void ExpectStates(bool tracking) {
    frame->OnIdleUpdateCmdUI();
    for (const Command& command : kCommands) {
      const bool expected = !tracking || command.enabledWhileTracking;
      for (const UINT id : {command.toolbar, command.menu}) {
        if (id == 0) continue;
        QAction* action = frame->CommandActions().Find(id);
        ASSERT_NE(action, nullptr) << command.name << " " << id;
        EXPECT_EQ(action->isEnabled(), expected) << command.name << " " << id << (tracking ? " tracking" : "");
      }
    }
  }
};

TEST_F(CommandsWhileTracking, MenuAndToolbarFollowOneEnableState) {
  ExpectStates(false);
  prompt.boxAnswers = {IDOK};  // the question before the tracking
  bool trackingSeen = false;
  QTimer::singleShot(50, [&] {
    trackingSeen = view->IsHotTracking();
    ExpectStates(true);
    EXPECT_TRUE(frame->CommandActions().Find(ID_HOT_TRACK_KEYS)->isChecked());
    // Functions > Read, disabled, is not carried out when chosen.
    frame->CommandActions().Find(ID_FUNCTIONS_READ)->trigger();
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
