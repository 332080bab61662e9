/*
 * Checks the mouse page's sixteen-byte settings block, which LoadFromBuffer takes from byte 5 of a
 * chip answer and StoreToBuffer writes back. Byte 0 is the function list, byte 1 the eight option
 * boxes, bytes 2 to 5 the axis and dead-zone fields, byte 6 the four ballistics boxes and bytes 7
 * to 14 the table fields; every store here writes 0xFF into byte 15. Tests trace the bytes both
 * ways and cover layout, start state, typed input, the Load defaults button and the user's
 * choices.
 */
#include "solva_editor/pages/tab_mouse.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <array>
#include <vector>

#include "platform/ui/dialogs/dialog_units.h"
#include "tests/solva_editor/pages/page_test_support.h"

namespace {

using Block = std::array<BYTE, 16>;

// Ids as the page's resource numbers them.
constexpr int kFunction = 1014;
// kFirstOption and kFirstBallistics start runs of 8 and 4 boxes; kFirstTable starts the 8 table
// fields, 1015 to 1022.
constexpr int kAxisMin = 1001;
constexpr int kAxisMax = 1002;
constexpr int kDeadZoneXY = 1003;
constexpr int kDeadZoneZ = 1004;
constexpr int kFirstOption = 1006;
constexpr int kFirstTable = 1015;
constexpr int kFirstBallistics = 1023;
constexpr int kLoadDefaults = 1029;

// A chip answer (65 bytes) carrying block at offsets 5 to 20.
std::vector<BYTE> Answer(const Block& block) {
  // Bytes outside the block are 0xEE rather than zero, so a field read from the wrong offset would
  // not pass as an empty one.
  std::vector<BYTE> answer(65, 0xEE);
  // Block byte 0 lands at answer byte 5 and byte 15 at answer byte 20.
  std::copy(block.begin(), block.end(), answer.begin() + 5);
  return answer;
}

class MousePage : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(h.created); }
  Block Store() {
    Block block{};
    // StoreToBuffer ORs box bits into what the buffer holds, so Store starts from a zeroed block
    // to see only the page's own bits.
    h.page.StoreToBuffer(block.data());
    return block;
  }
  void Load(const Block& block) { h.page.LoadFromBuffer(Answer(block).data()); }
  bool Ticked(int id) { return static_cast<QCheckBox*>(h.Item(id))->isChecked(); }
  pagetest::PageHost<CTabMouse> h;
};

TEST_F(MousePage, ControlsIdsAndTexts) {
  // clang-format off
  const std::vector<std::pair<int, QString>> boxes{
      {1006, "Analog wheel"}, {1007, "Optical wheel"}, {1008, "Auto center"}, {1009, "Auto range"},
      {1010, "Reduced range"}, {1011, "Invert X"},     {1012, "Invert Y"},    {1013, "Invert Z"},
      {1023, "X"},            {1024, "Y"},             {1025, "Z"},           {1026, "Z slow mode"},
  };
  // clang-format on
  for (const auto& [id, text] : boxes) {
    ASSERT_TRUE(qobject_cast<QCheckBox*>(h.Item(id))) << id;
    EXPECT_EQ(h.Text(id), text) << id;
  }
  ASSERT_TRUE(qobject_cast<QPushButton*>(h.Item(kLoadDefaults)));
  // Control ids of the edit fields: the two axis limits, the two dead zones and the eight table
  // fields.
  EXPECT_EQ(h.Text(kLoadDefaults), QStringLiteral("Load defaults"));
  for (int id : {kAxisMin, kAxisMax, kDeadZoneXY, kDeadZoneZ, 1015, 1016, 1017, 1018, 1019, 1020, 1021, 1022})
    EXPECT_TRUE(qobject_cast<QLineEdit*>(h.Item(id))) << id;
  ASSERT_TRUE(qobject_cast<QComboBox*>(h.Item(kFunction)));
  EXPECT_EQ(pagetest::ItemsOf(h.page.m_cbFunction),
            (QStringList{"Trackball", "Joystick", "4 quadrant sensor", "Off", "4 quadrant sensor (SLOW)"}));

  std::vector<QString> labels;
  for (const ui::DialogItem& item : h.page.Template().items)
    if (item.controlClass == ui::ControlClass::Static) labels.push_back(item.text);
  // Static texts come from the template in its item order, not from the controls as shown.
  EXPECT_EQ(labels, (std::vector<QString>{"Function", "Option", "Axis Min", "Axis Max", "Dead Zone X/Y-Axis",
                                          "Dead Zone Z-Axis", "Ballistics Flags", "Ballistics Table"}));

  EXPECT_EQ(h.page.Template().id, 313u);
  EXPECT_EQ(h.page.Template().cx, 485);
  EXPECT_EQ(h.page.Template().cy, 327);
  // The page is a child inside the host, not a window of its own.
  EXPECT_FALSE(h.page.GetWidget()->isWindow());  // a child page
  // Positions in dialog units, as pixels at base units 6 x 13.
  auto at = [](int x, int y) { return QPoint(ui::DialogUnitsToPixelsX(x), ui::DialogUnitsToPixelsY(y)); };
  EXPECT_EQ(h.Item(kLoadDefaults)->geometry(),
            QRect(at(404, 14), QSize(ui::DialogUnitsToPixelsX(63), ui::DialogUnitsToPixelsY(14))));
  EXPECT_EQ(h.Item(kFunction)->pos(), at(118, 26));
  EXPECT_EQ(h.Item(1009)->pos(), at(211, 49));
  EXPECT_EQ(h.Item(1008)->pos(), at(211, 60));
  EXPECT_EQ(h.Item(kDeadZoneZ)->pos(), at(118, 163));
  EXPECT_EQ(h.Item(1026)->pos(), at(203, 184));
  for (int k = 0; k < 8; ++k) {
    // Table fields step 37 dialog units apart from x 118, so field 3 sits at 118 + 111 = 229.
    EXPECT_EQ(h.Item(kFirstTable + k)->pos(), at(118 + 37 * k, 205)) << k;
    EXPECT_EQ(h.Item(kFirstTable + k)->size(), QSize(ui::DialogUnitsToPixelsX(28), ui::DialogUnitsToPixelsY(14)));
  }
}

TEST_F(MousePage, StartStateIsOffZerosAndNoBox) {
  EXPECT_EQ(pagetest::SelectedText(h.page.m_cbFunction), QStringLiteral("Off"));
  for (int id : {kAxisMin, kAxisMax, kDeadZoneXY, kDeadZoneZ, 1015, 1016, 1017, 1018, 1019, 1020, 1021, 1022})
    EXPECT_EQ(h.Text(id), QStringLiteral("0")) << id;
  for (int id = 1006; id <= 1013; ++id) EXPECT_FALSE(Ticked(id)) << id;
  for (int id = 1023; id <= 1026; ++id) EXPECT_FALSE(Ticked(id)) << id;
  // The defaults are not put on the page at start-up.
  EXPECT_EQ(Store(), (Block{0xFF, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xFF}));
}

TEST_F(MousePage, FunctionByteToListAndBack) {
  struct Case {
    BYTE loaded;
    int index;
    const char* shown;
    BYTE stored;
  };
  // clang-format off
  const Case cases[] = {
      {0x00, 0, "Trackball", 0x00},  {0x01, 1, "Joystick", 0x01},
      {0x02, 2, "4 quadrant sensor", 0x02}, {0x03, 4, "4 quadrant sensor (SLOW)", 0x03},
      {0xFF, 3, "Off", 0xFF},        {0x04, 3, "Off", 0xFF},
      {0x07, 3, "Off", 0xFF},        {0x80, 3, "Off", 0xFF},
  };
  // clang-format on
  for (const Case& c : cases) {
    Block block{};
    block[0] = c.loaded;
    // Index 3 is Off and index 4 the SLOW sensor, so byte 0x03 selects item 4; a byte with no
    // item, such as 0x04 or 0x80, selects Off and stores 0xFF.
    Load(block);
    EXPECT_EQ(h.page.m_cbFunction.GetCurSel(), c.index) << int(c.loaded);
    EXPECT_EQ(pagetest::SelectedText(h.page.m_cbFunction), QString::fromLatin1(c.shown));
    EXPECT_EQ(Store()[0], c.stored) << int(c.loaded);
  }
}

TEST_F(MousePage, WithoutASelectionTheFunctionByteIsLeftAlone) {
  // With no selection StoreToBuffer leaves byte 0 as it found it, 0x42 here, yet still writes 0xFF
  // into byte 15.
  h.page.m_cbFunction.SetCurSel(-1);
  Block block{};
  block[0] = 0x42;
  h.page.StoreToBuffer(block.data());
  EXPECT_EQ(block[0], 0x42);
  EXPECT_EQ(block[15], 0xFF);
}

TEST_F(MousePage, EachOptionAndBallisticsBitHasItsBox) {
  for (int k = 0; k < 8; ++k) {
    Block block{};
    // One bit at a time: bit k of byte 1 must tick box 1006 + k alone and store back alone.
    block[1] = static_cast<BYTE>(1 << k);
    Load(block);
    for (int j = 0; j < 8; ++j) EXPECT_EQ(Ticked(kFirstOption + j), j == k) << "option " << k << " box " << j;
    EXPECT_EQ(Store()[1], 1 << k);
  }
  for (int k = 0; k < 4; ++k) {
    Block block{};
    // Bits 0 to 3 of byte 6 map to boxes 1023 to 1026.
    block[6] = static_cast<BYTE>(1 << k);
    Load(block);
    for (int j = 0; j < 4; ++j) EXPECT_EQ(Ticked(kFirstBallistics + j), j == k) << "ballistics " << k;
    EXPECT_EQ(Store()[6], 1 << k);
  }
}

TEST_F(MousePage, LoadingUntickesWhatAnEarlierLoadTicked) {
  Block all{};
  all[1] = 0xFF;
  all[6] = 0xFF;
  Load(all);
  for (int id = 1006; id <= 1013; ++id) EXPECT_TRUE(Ticked(id)) << id;
  EXPECT_EQ(Store()[6], 0x0F);  // bits 4 to 7 have no box
  // A zero block clears every box, so a load replaces ticks rather than adding to them.
  Load(Block{});
  for (int id = 1006; id <= 1013; ++id) EXPECT_FALSE(Ticked(id)) << id;
  for (int id = 1023; id <= 1026; ++id) EXPECT_FALSE(Ticked(id)) << id;
  EXPECT_EQ(Store()[1], 0);
}

TEST_F(MousePage, StoringOrsTheTickedBitsIntoWhatIsThere) {
  Block loaded{};
  loaded[1] = 0x01;
  loaded[6] = 0x02;
  Load(loaded);
  Block block{};
  block[1] = 0x80;
  block[6] = 0x40;
  // Byte 1 held 0x80 and the ticked box adds 0x01, giving 0x81; byte 6 gives 0x40 | 0x02 = 0x42.
  h.page.StoreToBuffer(block.data());
  EXPECT_EQ(block[1], 0x81);
  EXPECT_EQ(block[6], 0x42);
}

TEST_F(MousePage, NumbersShowAsDecimalAndSurviveAStore) {
  // Bytes 1 and 6 hold box bits, the others numbers, and byte 15 is loaded as 0x00.
  const Block block{0x02, 0xA5, 0, 255, 7, 99, 0x0A, 1, 20, 100, 128, 200, 254, 9, 64, 0x00};
  Load(block);
  EXPECT_EQ(h.Text(kAxisMin), QStringLiteral("0"));
  EXPECT_EQ(h.Text(kAxisMax), QStringLiteral("255"));
  EXPECT_EQ(h.Text(kDeadZoneXY), QStringLiteral("7"));
  EXPECT_EQ(h.Text(kDeadZoneZ), QStringLiteral("99"));
  const char* table[] = {"1", "20", "100", "128", "200", "254", "9", "64"};
  for (int k = 0; k < 8; ++k) EXPECT_EQ(h.Text(kFirstTable + k), QString::fromLatin1(table[k])) << k;
  Block expected = block;
  expected[15] = 0xFF;  // read with 0x00, written back with 0xFF
  EXPECT_EQ(Store(), expected);
}

TEST_F(MousePage, TheEndByteIsNotRead) {
  // Bytes 5 to 19 only: a buffer that ends before byte 20 is enough.
  std::vector<BYTE> shortAnswer(20, 0);
  shortAnswer[5] = 0x01;
  shortAnswer[19] = 42;
  // Byte 19 of this buffer is block byte 14, the last table field 1022, so that field shows 42.
  h.page.LoadFromBuffer(shortAnswer.data());
  EXPECT_EQ(h.Text(1022), QStringLiteral("42"));
}

TEST_F(MousePage, FieldsKeepTheirLowEightBits) {
  // Each text stores its value mod 256: 300 - 256 = 44 = 0x2C, 999 - 768 = 231 = 0xE7, 1234 - 1024
  // = 210 = 0xD2; an empty text stores 0, and 12ab keeps its leading digits, 12.
  const std::vector<std::pair<QString, BYTE>> cases{{"300", 0x2C}, {"256", 0x00},  {"999", 0xE7}, {"", 0x00},
                                                    {"0", 0x00},   {"1234", 0xD2}, {"12ab", 12}};
  for (const auto& [text, byte] : cases) {
    // Both the axis field, byte 2, and the last table field, byte 14, get the same text.
    h.page.m_editAxisMin.SetWindowText(text);
    h.page.m_editTable[7].SetWindowText(text);
    const Block block = Store();
    EXPECT_EQ(block[2], byte) << text.toStdString();
    EXPECT_EQ(block[14], byte) << text.toStdString();
  }
}

TEST_F(MousePage, FieldsTakeThreeTypedDigits) {
  QWidget* field = h.Item(kAxisMax);
  static_cast<QLineEdit*>(field)->selectAll();
  // Letters and the space are not taken, and the field stops at three digits, so 2x5 59 becomes
  // 255.
  uitest::TypeText(field, QStringLiteral("2x5 59"));
  EXPECT_EQ(h.Text(kAxisMax), QStringLiteral("255"));
  EXPECT_EQ(Store()[3], 255);
}

TEST_F(MousePage, LoadDefaultsButton) {
  Block busy{0x01, 0xFF, 1, 2, 3, 4, 0x0F, 9, 9, 9, 9, 9, 9, 9, 9, 0};
  Load(busy);
  QTest::mouseClick(h.Item(kLoadDefaults), Qt::LeftButton);
  EXPECT_EQ(pagetest::SelectedText(h.page.m_cbFunction), QStringLiteral("Off"));
  EXPECT_EQ(h.Text(kAxisMin), QStringLiteral("60"));
  EXPECT_EQ(h.Text(kAxisMax), QStringLiteral("185"));
  EXPECT_EQ(h.Text(kDeadZoneXY), QStringLiteral("30"));
  EXPECT_EQ(h.Text(kDeadZoneZ), QStringLiteral("10"));
  for (int id = 1006; id <= 1013; ++id) EXPECT_FALSE(Ticked(id)) << id;
  for (int id = 1023; id <= 1026; ++id) EXPECT_FALSE(Ticked(id)) << id;
  // The decimal defaults become 60 = 0x3C, 185 = 0xB9, 30 = 0x1E and 10 = 0x0A, and Off stores
  // 0xFF in byte 0.
  EXPECT_EQ(Store(),
            (Block{0xFF, 0x00, 0x3C, 0xB9, 0x1E, 0x0A, 0x00, 0x03, 0x05, 0x08, 0x0A, 0x0D, 0x0F, 0x12, 0x14, 0xFF}));
  // The button must not close or hide the page.
  EXPECT_TRUE(h.page.IsWindowVisible());
}

TEST_F(MousePage, TheUsersChoicesReachTheBlock) {
  // Index 4, the SLOW sensor, stores as 0x03.
  ASSERT_TRUE(pagetest::ChooseWithMouse(h.page.m_cbFunction, 4));
  pagetest::ClickBox(h.Item(1011));  // Invert X
  pagetest::ClickBox(h.Item(1026));  // Z slow mode
  const Block block = Store();
  EXPECT_EQ(block[0], 0x03);
  // Invert X is option box 5, bit 0x20 of byte 1; Z slow mode is ballistics box 3, bit 0x08 of
  // byte 6.
  EXPECT_EQ(block[1], 0x20);
  EXPECT_EQ(block[6], 0x08);
  // Four steps up from index 4 reach index 0.
  pagetest::StepWithKeys(h.page.m_cbFunction, -4);
  EXPECT_EQ(Store()[0], 0x00);  // "Trackball"
}

}  // namespace
