/*
 * Builds and runs the pointing-device page. MouseTemplate lays out the function list, eight option
 * boxes, four number fields, four ballistics boxes, an eight-value table and a Load defaults
 * button; DoDataExchange binds them by id, and OnInitDialog gives them their starting state.
 * LoadFromBuffer and StoreToBuffer translate between these controls and the 16-byte MouseBlock:
 * box k stands for bit k of its byte, and each number field stands for one byte.
 * OnBnClickedLoadDefaults, wired in the constructor, writes default values into the controls only;
 * nothing reaches a buffer until StoreToBuffer runs.
 */
#include "solva_editor/pages/tab_mouse.h"

namespace {
// The same text is used as the table's caption in the template and as the name of each table cell
// in OnInitDialog.
const QString kTableCaption = QStringLiteral("Ballistics Table");
}  // namespace

namespace pages {

ui::DialogTemplate MouseTemplate() {
  using namespace ui;
  QStringList functions;
  for (const MouseFunctionItem& item : kMouseFunctionItems) functions << QString::fromLatin1(item.text);
  // Option box ids are k + i for bit i of byte 1. The boxes are placed by page column, not by id,
  // so "Auto range" (k + 3, bit 0x08) comes before "Auto center" (k + 2, bit 0x04).
  const int k = CTabMouse::IDC_OPTION_FIRST;
  const int b = CTabMouse::IDC_BALLISTICS_FIRST;
  std::vector<DialogItem> items{
      LeftText(IDC_STATIC, QStringLiteral("Function"), 29, 26, 80, 8),
      DropDownList(CTabMouse::IDC_FUNCTION, 118, 26, 104, 80, functions),
      LeftText(IDC_STATIC, QStringLiteral("Option"), 29, 52, 80, 8),
      AutoCheckBox(k + 0, QStringLiteral("Analog wheel"), 118, 49, 85, 10),
      AutoCheckBox(k + 1, QStringLiteral("Optical wheel"), 118, 60, 85, 10),
      AutoCheckBox(k + 3, QStringLiteral("Auto range"), 211, 49, 85, 10),
      AutoCheckBox(k + 2, QStringLiteral("Auto center"), 211, 60, 85, 10),
      AutoCheckBox(k + 4, QStringLiteral("Reduced range"), 211, 71, 85, 10),
      AutoCheckBox(k + 5, QStringLiteral("Invert X"), 303, 49, 70, 10),
      AutoCheckBox(k + 6, QStringLiteral("Invert Y"), 303, 60, 70, 10),
      AutoCheckBox(k + 7, QStringLiteral("Invert Z"), 303, 71, 70, 10),
      LeftText(IDC_STATIC, QStringLiteral("Axis Min"), 29, 100, 85, 8),
      EditText(CTabMouse::IDC_AXIS_MIN, 118, 100, 40, 14),
      LeftText(IDC_STATIC, QStringLiteral("Axis Max"), 29, 121, 85, 8),
      EditText(CTabMouse::IDC_AXIS_MAX, 118, 121, 40, 14),
      LeftText(IDC_STATIC, QStringLiteral("Dead Zone X/Y-Axis"), 29, 142, 85, 8),
      EditText(CTabMouse::IDC_DEAD_ZONE_XY, 118, 142, 40, 14),
      LeftText(IDC_STATIC, QStringLiteral("Dead Zone Z-Axis"), 29, 163, 85, 8),
      EditText(CTabMouse::IDC_DEAD_ZONE_Z, 118, 163, 40, 14),
      LeftText(IDC_STATIC, QStringLiteral("Ballistics Flags"), 29, 184, 85, 8),
      AutoCheckBox(b + 0, QStringLiteral("X"), 119, 184, 26, 10),
      AutoCheckBox(b + 1, QStringLiteral("Y"), 147, 184, 26, 10),
      AutoCheckBox(b + 2, QStringLiteral("Z"), 175, 184, 26, 10),
      AutoCheckBox(b + 3, QStringLiteral("Z slow mode"), 203, 184, 70, 10),
      LeftText(IDC_STATIC, kTableCaption, 29, 205, 85, 8),
  };
  // The table cells are 37 units apart from x 118: cell 7 starts at 118 + 259 = 377, and its id is
  // 1015 + 7 = 1022, just below the ballistics ids at 1023.
  for (int i = 0; i < MouseBlock::kTableSize; ++i)
    items.push_back(EditText(CTabMouse::IDC_TABLE_FIRST + i, 118 + 37 * i, 205, 28, 14));
  items.push_back(PushButton(CTabMouse::IDC_LOAD_DEFAULTS, QStringLiteral("Load defaults"), 404, 14, 63, 14));
  return PageTemplate(CTabMouse::IDD, 485, 327, std::move(items));
}

}  // namespace pages

namespace {
constexpr int kOptionCount = 8;
constexpr int kBallisticsCount = 4;
// A three-digit field can hold up to 999, which is more than a byte; StoreToBuffer keeps only the
// low 8 bits, so 999 is stored as 0xE7.
constexpr int kNumberLength = 3;
}  // namespace

CTabMouse::CTabMouse(CWnd* pParent) : CTabPage(pages::MouseTemplate(), pParent) {
  // A click on the button runs OnBnClickedLoadDefaults, which changes the controls only.
  MapCommand(IDC_LOAD_DEFAULTS, BN_CLICKED, [this] { OnBnClickedLoadDefaults(); });
}

CTabMouse::~CTabMouse() = default;

void CTabMouse::DoDataExchange(CDataExchange* pDX) {
  CTabPage::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_FUNCTION, m_cbFunction);
  for (int i = 0; i < MouseBlock::kTableSize; ++i)
    DDX_Control(pDX, IDC_TABLE_FIRST + i, m_editTable[static_cast<std::size_t>(i)]);
  for (int i = 0; i < kBallisticsCount; ++i)
    DDX_Control(pDX, IDC_BALLISTICS_FIRST + i, m_chkBallistics[static_cast<std::size_t>(i)]);
  DDX_Control(pDX, IDC_AXIS_MAX, m_editAxisMax);
  DDX_Control(pDX, IDC_AXIS_MIN, m_editAxisMin);
  DDX_Control(pDX, IDC_DEAD_ZONE_XY, m_editDeadZoneXY);
  DDX_Control(pDX, IDC_DEAD_ZONE_Z, m_editDeadZoneZ);
  for (int i = 0; i < kOptionCount; ++i)
    DDX_Control(pDX, IDC_OPTION_FIRST + i, m_chkOption[static_cast<std::size_t>(i)]);
}

// Axis Max comes before Axis Min here; this order only sets the order in which OnInitDialog
// configures the fields. Elements 4 to 11 are table cells 0 to 7.
std::array<CHexEdit*, 12> CTabMouse::NumberFields() {
  std::array<CHexEdit*, 12> fields{&m_editAxisMax, &m_editAxisMin, &m_editDeadZoneXY, &m_editDeadZoneZ};
  for (int i = 0; i < MouseBlock::kTableSize; ++i)
    fields[static_cast<std::size_t>(4 + i)] = &m_editTable[static_cast<std::size_t>(i)];
  return fields;
}

BOOL CTabMouse::OnInitDialog() {
  CTabPage::OnInitDialog();
  // The table's values are named by its caption and their place, 1 to 8 from the left.
  for (int i = 0; i < MouseBlock::kTableSize; ++i)
    pages::NameTableCell(m_editTable[static_cast<std::size_t>(i)], kTableCaption, QString::number(i + 1));
  // Starting on "Off" (list index 3) means an untouched page stores MOUSE_OFF (0xFF) in byte 0.
  m_cbFunction.SetCurSel(MOUSE_ITEM_OFF);
  for (CHexEdit* field : NumberFields()) {
    // Each number field is given the decimal-digit set and a length of 3, then the text "0", which
    // StoreToBuffer turns into a zero byte.
    pages::SetFilter(*field, kDecimalDigitChars, kNumberLength);
    field->SetWindowText(QStringLiteral("0"));
  }
  return TRUE;
}

void CTabMouse::LoadFromBuffer(const BYTE* buffer) {
  // MouseBlock offsets count from the start of the answer's data, so block byte k is read from
  // buffer[RESPONSE_DATA + k].
  const BYTE* b = buffer + chip::RESPONSE_DATA;
  // A function byte the list does not name, such as 0x07, selects "Off", so a later StoreToBuffer
  // writes 0xFF instead of the loaded byte.
  m_cbFunction.SetCurSel(MouseFunctionListIndex(b[MouseBlock::kFunction]));
  for (int i = 0; i < kOptionCount; ++i)
    pages::SetTicked(m_chkOption[static_cast<std::size_t>(i)], (b[MouseBlock::kOptions] >> i) & 1);
  m_editAxisMin.SetWindowText(pages::DecimalText(b[MouseBlock::kAxisMin]));
  m_editAxisMax.SetWindowText(pages::DecimalText(b[MouseBlock::kAxisMax]));
  m_editDeadZoneXY.SetWindowText(pages::DecimalText(b[MouseBlock::kDeadZoneXY]));
  m_editDeadZoneZ.SetWindowText(pages::DecimalText(b[MouseBlock::kDeadZoneZ]));
  // Only bits 0 to 3 of byte 6 are shown; higher bits are dropped and StoreToBuffer does not write
  // them back.
  for (int i = 0; i < kBallisticsCount; ++i)
    pages::SetTicked(m_chkBallistics[static_cast<std::size_t>(i)], (b[MouseBlock::kBallisticsFlags] >> i) & 1);
  for (int i = 0; i < MouseBlock::kTableSize; ++i)
    m_editTable[static_cast<std::size_t>(i)].SetWindowText(pages::DecimalText(b[MouseBlock::kBallisticsTable + i]));
}

void CTabMouse::StoreToBuffer(BYTE* block) {
  // An index outside the list, such as -1 for no selection, gives no value, and byte 0 keeps
  // whatever the caller put there.
  if (const auto function = MouseFunctionOfListIndex(m_cbFunction.GetCurSel()))
    block[MouseBlock::kFunction] = *function;
  for (int i = 0; i < kOptionCount; ++i)
    if (pages::IsTicked(m_chkOption[static_cast<std::size_t>(i)]))
      block[MouseBlock::kOptions] |= static_cast<BYTE>(1u << i);
  // The low 8 bits of the field's value: "300" is stored as 0x2C.
  block[MouseBlock::kAxisMin] = LowByte(m_editAxisMin.GetValue());
  block[MouseBlock::kAxisMax] = LowByte(m_editAxisMax.GetValue());
  block[MouseBlock::kDeadZoneXY] = LowByte(m_editDeadZoneXY.GetValue());
  block[MouseBlock::kDeadZoneZ] = LowByte(m_editDeadZoneZ.GetValue());
  for (int i = 0; i < kBallisticsCount; ++i)
    if (pages::IsTicked(m_chkBallistics[static_cast<std::size_t>(i)]))
      block[MouseBlock::kBallisticsFlags] |= static_cast<BYTE>(1u << i);
  for (int i = 0; i < MouseBlock::kTableSize; ++i)
    block[MouseBlock::kBallisticsTable + i] = LowByte(m_editTable[static_cast<std::size_t>(i)].GetValue());
  // Byte 15 never comes from the page; it is always the end mark 0xFF.
  block[MouseBlock::kEnd] = MouseBlock::kEndMark;
}

void CTabMouse::OnBnClickedLoadDefaults() {
  // Function and boxes are set as OnInitDialog sets them, but the numbers get the kMouseDefault
  // values instead of "0".
  m_cbFunction.SetCurSel(MOUSE_ITEM_OFF);
  for (CButton& box : m_chkOption) pages::SetTicked(box, false);
  for (CButton& box : m_chkBallistics) pages::SetTicked(box, false);
  m_editAxisMin.SetWindowText(pages::DecimalText(kMouseDefaultAxisMin));
  m_editAxisMax.SetWindowText(pages::DecimalText(kMouseDefaultAxisMax));
  m_editDeadZoneXY.SetWindowText(pages::DecimalText(kMouseDefaultDeadZoneXY));
  m_editDeadZoneZ.SetWindowText(pages::DecimalText(kMouseDefaultDeadZoneZ));
  for (int i = 0; i < MouseBlock::kTableSize; ++i)
    m_editTable[static_cast<std::size_t>(i)].SetWindowText(
        pages::DecimalText(kMouseDefaultTable[static_cast<std::size_t>(i)]));
}
