/*
 * Builds the PIN page from a centred explanation, a "New PIN:" label and one edit field, binds
 * that field to m_editNewPin, and on initialisation limits it to kPinDigits hex digits and writes
 * the explanation with the default PIN in it.
 */
#include "solva_editor/pages/tab_pin.h"

#include "solva_editor/pages/default_pin_text.h"

namespace pages {

ui::DialogTemplate PinTemplate() {
  using namespace ui;
  // The explanation starts empty; OnInitDialog gives it its text.
  return PageTemplate(CTabPin::IDD, 320, 200,
                      {
                          LeftText(CTabPin::IDC_EXPLANATION, QString(), 14, 14, 292, 56, SS_CENTER),
                          LeftText(IDC_STATIC, QStringLiteral("New PIN:"), 14, 86, 40, 8),
                          EditText(CTabPin::IDC_NEW_PIN, 58, 84, 120, 14),
                      });
}

}  // namespace pages

CTabPin::CTabPin(CWnd* pParent) : CTabPage(pages::PinTemplate(), pParent) {}

CTabPin::~CTabPin() = default;

void CTabPin::DoDataExchange(CDataExchange* pDX) {
  CTabPage::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_NEW_PIN, m_editNewPin);
}

BOOL CTabPin::OnInitDialog() {
  CTabPage::OnInitDialog();
  pages::SetFilter(m_editNewPin, kHexDigitChars, kPinDigits);
  // Without an explanation control the text is skipped; %1 becomes DefaultPinText().
  if (CWnd* text = GetDlgItem(IDC_EXPLANATION))
    text->SetWindowText(
        QStringLiteral(
            "For the Mirelle, a user - defined PIN can be stored, which enables the following data to be entered "
            "from other users.The standard PIN is '%1' and will be set after an erase.The PIN can "
            "only be changed if the Mirelle has been deleted.")
            .arg(DefaultPinText()));
  return TRUE;
}
