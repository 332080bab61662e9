/*
 * Builds and runs the Backlight page, a grid of fifteen DimLED fields. The template and the
 * screen-reader names take their captions from the same row and column tables, so what is read
 * matches what is shown. SetDimLedValues fills the grid from an options buffer and GetDimLedValues
 * writes it back as fifteen bytes, both going through Field and DimLedByteIndex.
 */
#include "solva_editor/pages/tab_pwm.h"

namespace {
constexpr std::array<const char*, DIMLED_ROWS> kRowNames{"DAC 0", "DAC 1", "PWM 0", "PWM 1", "PWM 2"};
constexpr std::array<const char*, DIMLED_COLUMNS> kColumnNames{"Init", "Step", "Flags"};
// Shared by the column captions and their fields, so each caption sits over its column.
constexpr int kColumnX[DIMLED_COLUMNS] = {70, 120, 170};
constexpr int kFirstRowY = 62;
// Row r lies at y = 62 + 20r: PWM 2 (r = 4) at 142.
constexpr int kRowPitch = 20;
// Three digits reach 999, beyond a byte; GetDimLedValues keeps the low 8 bits, so 999 becomes 231.
constexpr int kValueDigits = 3;
constexpr int kFlagDigits = 1;
const QString kFlagChars = QStringLiteral("01");
}  // namespace

namespace pages {

ui::DialogTemplate PwmTemplate() {
  using namespace ui;
  std::vector<DialogItem> items{
      LeftText(IDC_STATIC,
               QStringLiteral("The DimLED function configures the two DAC and three PWM outputs for control via keys"),
               14, 14, 292, 20),
  };
  for (int c = 0; c < DIMLED_COLUMNS; ++c)
    items.push_back(LeftText(IDC_STATIC, QString::fromLatin1(kColumnNames[c]), kColumnX[c], 46, 40, 8));
  for (int r = 0; r < DIMLED_ROWS; ++r) {
    const int y = kFirstRowY + kRowPitch * r;
    items.push_back(LeftText(IDC_STATIC, QString::fromLatin1(kRowNames[r]), 20, y + 3, 40, 8));
    // Field ids follow FieldId: row 2, column 1 is 1022 + 6 + 1 = 1029.
    for (int c = 0; c < DIMLED_COLUMNS; ++c) items.push_back(EditText(CTabPwm::FieldId(r, c), kColumnX[c], y, 40, 14));
  }
  return PageTemplate(CTabPwm::IDD, 320, 200, std::move(items));
}

}  // namespace pages

CTabPwm::CTabPwm(CWnd* pParent) : CTabPage(pages::PwmTemplate(), pParent) {}

CTabPwm::~CTabPwm() = default;

CHexEdit& CTabPwm::Field(int row, int column) {
  DimLedRow& r = m_dimRows[static_cast<std::size_t>(row)];
  // Any column other than 0 or 1 gives the Flags field; row must be 0 to 4.
  return column == 0 ? r.m_editInit : column == 1 ? r.m_editStep : r.m_editFlags;
}

void CTabPwm::DoDataExchange(CDataExchange* pDX) {
  CTabPage::DoDataExchange(pDX);
  for (int r = 0; r < DIMLED_ROWS; ++r)
    for (int c = 0; c < DIMLED_COLUMNS; ++c) DDX_Control(pDX, FieldId(r, c), Field(r, c));
}

BOOL CTabPwm::OnInitDialog() {
  CTabPage::OnInitDialog();
  for (int r = 0; r < DIMLED_ROWS; ++r)
    for (int c = 0; c < DIMLED_COLUMNS; ++c)
      pages::NameTableCell(Field(r, c), QString::fromLatin1(kRowNames[r]), QString::fromLatin1(kColumnNames[c]));
  // Init fields, then Step fields, then Flags fields, each in row order.
  for (int c = 0; c < DIMLED_COLUMNS; ++c) {
    for (int r = 0; r < DIMLED_ROWS; ++r) {
      CHexEdit& field = Field(r, c);
      if (c == 2)
        pages::SetFilter(field, kFlagChars, kFlagDigits);
      else
        pages::SetFilter(field, kDecimalDigitChars, kValueDigits);
      field.SetWindowText(QStringLiteral("0"));
    }
  }
  return TRUE;
}

void CTabPwm::SetDimLedValues(const BYTE* buffer) {
  for (int r = 0; r < DIMLED_ROWS; ++r)
    for (int c = 0; c < DIMLED_COLUMNS; ++c)
      Field(r, c).SetWindowText(pages::DecimalText(buffer[OPTIONS_DIMLED_OFFSET + DimLedByteIndex(r, c)]));
}

void CTabPwm::GetDimLedValues(BYTE* dimLed) {
  for (int r = 0; r < DIMLED_ROWS; ++r)
    for (int c = 0; c < DIMLED_COLUMNS; ++c) dimLed[DimLedByteIndex(r, c)] = LowByte(Field(r, c).GetValue());
}
