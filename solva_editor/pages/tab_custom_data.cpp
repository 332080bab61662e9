/*
 * Builds the custom-data page from a two-item template (an explanation text and the hex field) and
 * prepares it when the dialog starts: it gives the field its hex-digit filter with a length of 32,
 * sets the explanation text, fills the field with 32 'F' digits and gives it the focus.
 */
#include "solva_editor/pages/tab_custom_data.h"

namespace {
constexpr int kDataDigits = 32;
}

namespace pages {

ui::DialogTemplate CustomDataTemplate() {
  using namespace ui;
  return PageTemplate(CTabCustomData::IDD, 320, 200,
                      {
                          LeftText(CTabCustomData::IDC_EXPLANATION, QString(), 14, 14, 292, 34),
                          EditText(CTabCustomData::IDC_DATA, 14, 56, 200, 14),
                      });
}

}  // namespace pages

CTabCustomData::CTabCustomData(CWnd* pParent) : CTabPage(pages::CustomDataTemplate(), pParent) {}

CTabCustomData::~CTabCustomData() = default;

void CTabCustomData::DoDataExchange(CDataExchange* pDX) {
  CTabPage::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_DATA, m_editData);
}

BOOL CTabCustomData::OnInitDialog() {
  CTabPage::OnInitDialog();
  pages::SetFilter(m_editData, kHexDigitChars, kDataDigits);
  // The explanation's text is set here at run time; the template gives that control an empty text.
  if (CWnd* text = GetDlgItem(IDC_EXPLANATION))
    text->SetWindowText(
        QStringLiteral("Here user specific data (16 BYTE) can be stored on the Brisko.\n"
                       "This data can only be changed if the Mirelle has been deleted."));
  // Thirty-two 'F' digits spell sixteen 0xFF bytes.
  m_editData.SetWindowText(QString(kDataDigits, QLatin1Char('F')));
  m_editData.SetFocus();
  return TRUE;
}
