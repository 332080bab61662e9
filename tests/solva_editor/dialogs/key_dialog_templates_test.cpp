// The layouts of the key selection dialogs, the macro editor and the timeout
// dialog: controls, ids, texts, rectangles, tab order and window styles.
#include <gtest/gtest.h>

#include <vector>

#include "solva_editor/dialogs/cell_time_dlg.h"
#include "solva_editor/dialogs/key_event_cell_ext.h"
#include "solva_editor/dialogs/key_event_dlg.h"
#include "solva_editor/dialogs/key_event_simple_dlg.h"
#include "solva_editor/dialogs/macro_dlg.h"

namespace {

using ui::ControlClass;

// One expected control, listed in the order the template holds its items; a negative cx skips the
// width just as a negative cy skips the height, and type is compared only after the style is
// masked to its type bits.
struct Row {
  int id;  // -1: a static without its own id
  ControlClass cls;
  const char* text;
  int x, y, cx, cy;  // cy < 0: not fixed (heights of drop-down lists and unsized texts)
  DWORD type;        // BS_ or SS_ type, or CBS_DROPDOWNLIST
};

// Short names for the one type value each row expects: push button, auto check box, drop-down list
// and left-aligned text.
constexpr DWORD kPush = BS_PUSHBUTTON;
constexpr DWORD kBox = BS_AUTOCHECKBOX;
constexpr DWORD kList = CBS_DROPDOWNLIST;
constexpr DWORD kText = SS_LEFT;

// Compares a template with the rows item by item. The count is asserted first, so a template that
// is longer or shorter stops before any index runs past rows. Because a dialog's tab order follows
// its item order, this ordered match also fixes the tab order. A row id of -1 is expected as
// 0xFFFF.
void ExpectLayout(const ui::DialogTemplate& t, const std::vector<Row>& rows) {
  ASSERT_EQ(t.items.size(), rows.size());
  for (size_t i = 0; i < rows.size(); ++i) {
    const ui::DialogItem& item = t.items[i];
    const Row& r = rows[i];
    SCOPED_TRACE(testing::Message() << "template " << t.id << " row " << i);
    EXPECT_EQ(item.id, r.id < 0 ? 0xFFFF : r.id);
    EXPECT_EQ(item.controlClass, r.cls);
    EXPECT_EQ(item.text, QString::fromUtf8(r.text));
    EXPECT_EQ(item.x, r.x);
    EXPECT_EQ(item.y, r.y);
    if (r.cx >= 0) {
      EXPECT_EQ(item.cx, r.cx);
    }
    if (r.cy >= 0) {
      EXPECT_EQ(item.cy, r.cy);
    }
    // The mask keeps only the bits that carry the control type: BS_TYPEMASK for buttons,
    // SS_TYPEMASK for statics, and the low four bits for combo boxes, where CBS_DROPDOWNLIST lies.
    // This keeps flags such as WS_TABSTOP out of the comparison.
    const DWORD mask = r.cls == ControlClass::Button   ? BS_TYPEMASK
                       : r.cls == ControlClass::Static ? SS_TYPEMASK
                                                       : 0x000F;
    EXPECT_EQ(item.style & mask, r.type);
    // Every button, list and box is a tab stop; no button is the default button.
    EXPECT_EQ((item.style & WS_TABSTOP) != 0, r.cls != ControlClass::Static);
    if (r.cls == ControlClass::ComboBox) {
      EXPECT_TRUE(item.style & WS_VSCROLL);
      EXPECT_FALSE(item.style & 0x0100);  // CBS_SORT: the lists are not sorted
    }
  }
}

// Checks the window around the items: template id, caption, size in dialog units, an 8-point font,
// whether the system menu (and with it the close box) is set, and that the dialog is not a child
// window.
void ExpectFrame(const ui::DialogTemplate& t, UINT id, const char* caption, int cx, int cy, bool systemMenu) {
  EXPECT_EQ(t.id, id);
  EXPECT_EQ(t.caption, QString::fromUtf8(caption));
  EXPECT_EQ(t.cx, cx);
  EXPECT_EQ(t.cy, cy);
  EXPECT_EQ(t.pointSize, 8);
  EXPECT_EQ((t.style & WS_SYSMENU) != 0, systemMenu);
  EXPECT_FALSE(t.style & WS_CHILD);
}

// Template 320 puts OK and Cancel first in item order, then the modifier list 1017, the texts, and
// the key list 1015 and macro list 1016. Since statics are no tab stops, tabbing starts at OK.
TEST(KeyDialogTemplates, SelectKeySettings) {
  const ui::DialogTemplate t = KeyEventDlgTemplate();
  ExpectFrame(t, 320, "Select key settings", 225, 149, true);
  ExpectLayout(t, {
                      {1018, ControlClass::Button, "OK", 60, 127, 50, 14, kPush},
                      {1003, ControlClass::Button, "Cancel", 114, 127, 50, 14, kPush},
                      {1017, ControlClass::ComboBox, "", 71, 38, 114, 30, kList},
                      {-1, ControlClass::Static,
                       "Press a key or select from list to set the value for the X/Y position", 7, 7, 210, 8, kText},
                      {-1, ControlClass::Static, "Modifier", 18, 40, 26, 8, kText},
                      {-1, ControlClass::Static, "Key", 18, 56, 13, 8, kText},
                      {-1, ControlClass::Static, "Macro", 18, 95, 20, 8, kText},
                      {-1, ControlClass::Static, "Or", 121, 76, 9, 8, kText},
                      {1015, ControlClass::ComboBox, "", 71, 54, 147, 30, kList},
                      {1016, ControlClass::ComboBox, "", 71, 92, 147, 30, kList},
                  });
}

// Template 323 holds only the key list 1015, two texts and the two buttons, with the list first in
// item order.
TEST(KeyDialogTemplates, SelectKey) {
  const ui::DialogTemplate t = KeyEventSimpleDlgTemplate();
  ExpectFrame(t, 323, "Select key", 187, 85, true);
  ExpectLayout(t, {
                      {1015, ControlClass::ComboBox, "", 44, 34, 122, 30, kList},
                      {-1, ControlClass::Static, "Press a key or select from list.", 44, 17, 97, 8, kText},
                      {-1, ControlClass::Static, "Key:", 22, 35, 16, 8, kText},
                      {1018, ControlClass::Button, "OK", 43, 59, 50, 14, kPush},
                      {1003, ControlClass::Button, "Cancel", 94, 59, 50, 14, kPush},
                  });
}

// Template 324 has no system menu. Its modifiers are eight check boxes, 1006 to 1013, with the
// left keys on the upper row and the right keys on the lower. They sit beside a label that has its
// own id, 1036.
TEST(KeyDialogTemplates, KeySelectForExtCellMode) {
  const ui::DialogTemplate t = KeyEventCellExtTemplate();
  ExpectFrame(t, 324, "Key select for ext. cell mode", 233, 126, false);
  ExpectLayout(t, {
                      {1015, ControlClass::ComboBox, "", 50, 73, 122, 30, kList},
                      {-1, ControlClass::Static, "Press a key or select from list.", 44, 17, 97, 8, kText},
                      {-1, ControlClass::Static, "Key:", 23, 74, 16, 8, kText},
                      {1018, ControlClass::Button, "OK", 65, 98, 50, 14, kPush},
                      {1003, ControlClass::Button, "Cancel", 116, 98, 50, 14, kPush},
                      {1036, ControlClass::Static, "Modifier:", 10, 36, 29, 8, kText},
                      {1006, ControlClass::Button, "L CTRL", 50, 35, 38, 10, kBox},
                      {1007, ControlClass::Button, "L Shift", 98, 35, 36, 10, kBox},
                      {1008, ControlClass::Button, "L ALT", 144, 35, 33, 10, kBox},
                      {1009, ControlClass::Button, "L GUI", 187, 35, 33, 10, kBox},
                      {1010, ControlClass::Button, "R CTRL", 50, 46, 39, 10, kBox},
                      {1011, ControlClass::Button, "R Shift", 98, 46, 37, 10, kBox},
                      {1012, ControlClass::Button, "R ALT", 144, 46, 35, 10, kBox},
                      {1013, ControlClass::Button, "R GUI", 187, 46, 35, 10, kBox},
                  });
}

// In template 321 the labels and both lists leave some sizes unfixed (-1), so for them only the
// positions and the lists' widths are checked; the mode list is 1030 and the macro list 1016.
TEST(KeyDialogTemplates, Macros) {
  const ui::DialogTemplate t = MacroDlgTemplate();
  ExpectFrame(t, 321, "Macros", 321, 460, true);
  ExpectLayout(t, {
                      {-1, ControlClass::Static, "Mode:", 7, 9, -1, -1, kText},
                      {1030, ControlClass::ComboBox, "", 37, 7, 54, -1, kList},
                      {-1, ControlClass::Static, "Macro:", 112, 9, -1, -1, kText},
                      {1016, ControlClass::ComboBox, "", 137, 7, 70, -1, kList},
                      {1032, ControlClass::Button, "Clear", 212, 7, 50, 14, kPush},
                      {1005, ControlClass::Button, "Close", 264, 7, 50, 14, kPush},
                  });
}

// Template 322 is a single row: a text, the time list 1034 and an OK button with no Cancel.
TEST(KeyDialogTemplates, Timeout) {
  const ui::DialogTemplate t = CellTimeDlgTemplate();
  ExpectFrame(t, 322, "Timeout", 157, 51, true);
  ExpectLayout(t, {
                      {-1, ControlClass::Static, "Setting the timeout for character change.", 8, 7, -1, -1, kText},
                      {1034, ControlClass::ComboBox, "", 9, 23, 86, -1, kList},
                      {1018, ControlClass::Button, "OK", 98, 22, 50, 14, kPush},
                  });
}

}  // namespace
