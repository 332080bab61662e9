/*
 * Builds a key page's grid of labels and buttons and keeps their captions in step with the page's
 * layer in the shared image. OnInitDialog creates the controls and records the window size that
 * the scroll code takes as its extents; SetKeyLabel and UpdateAllKeys draw captions from image
 * entries; OnCommand turns a key button's click into EditKey. The constructor routes the scroll
 * and size messages to their handlers.
 */
#include "solva_editor/pages/key_page.h"

#include "chip/config_image.h"
#include "solva_editor/pages/key_button_label.h"
#include "solva_editor/pages/key_grid_geometry.h"

namespace {

constexpr DWORD kLabelStyle = WS_CHILD | WS_VISIBLE | SS_CENTER | SS_CENTERIMAGE | SS_NOTIFY | SS_EDITCONTROL;
constexpr DWORD kKeyStyle = WS_CHILD | WS_VISIBLE | BS_MULTILINE;
constexpr UINT kLabelId = 0;
// CreatePointFont takes tenths of a point, so 80 is 8 points.
constexpr int kFontTenths = 80;

ui::DialogTemplate PageTemplate(UINT idd, int cx, int cy) {
  ui::DialogTemplate t;
  t.id = idd;
  t.cx = cx;
  t.cy = cy;
  t.fontName = QStringLiteral("MS Shell Dlg");
  t.pointSize = 8;
  t.style = WS_CHILD | WS_VSCROLL | WS_HSCROLL;
  return t;
}

}  // namespace

CKeyPage::CKeyPage(const Kind& kind, CWnd* parent)
    : CDialog(PageTemplate(kind.idd, kind.templateCx, kind.templateCy), parent), m_kind(kind) {
  MapMessage(WM_VSCROLL, [this](WPARAM w, LPARAM) {
    OnVScroll(LOWORD(w), HIWORD(w), nullptr);
    return LRESULT{0};
  });
  MapMessage(WM_SIZE, [this](WPARAM w, LPARAM l) {
    // The client width and height arrive packed in the low and high words of lParam.
    OnSize(static_cast<UINT>(w), LOWORD(static_cast<WPARAM>(l)), HIWORD(static_cast<WPARAM>(l)));
    return LRESULT{0};
  });
  MapMessage(WM_HSCROLL, [this](WPARAM w, LPARAM) {
    OnHScroll(LOWORD(w), HIWORD(w), nullptr);
    return LRESULT{0};
  });
}

QString KeyPositionText(int idx) {
  const int y = idx / CKeyPage::kColumns;
  // Keys run row by row: idx 37 is Y 2, X 5.
  const int x = idx - CKeyPage::kColumns * y;
  return QStringLiteral("Y: %1 / X: %2 / Key: %3").arg(y).arg(x).arg(idx);
}

BOOL CKeyPage::OnInitDialog() {
  CDialog::OnInitDialog();
  m_nGridWidth = 0;
  m_nGridHeight = 0;
  CreateKeyGrid();
  // Read after CreateKeyGrid moved the window to the grid's size, so the scroll extents cover the
  // whole grid, 1080 x 1630.
  GetWindowRect(&m_rcWindow);
  m_nScrollY = 0;
  m_nScrollX = 0;
  return TRUE;
}

void CKeyPage::CreateKeyGrid() {
  m_font.CreatePointFont(kFontTenths, QStringLiteral("MS Shell Dlg"));

  for (int x = 0; x < kColumns; ++x) {
    m_colLabelsTop[x].Create(QStringLiteral("X:%1").arg(x), kLabelStyle, keygrid::TopLabelRect(x), this, kLabelId);
    m_colLabelsTop[x].SetFont(&m_font, TRUE);
  }
  m_nGridWidth = keygrid::kRightEdge;

  for (int y = 0; y < kRows; ++y) {
    m_rowLabels[y].Create(QStringLiteral("Y:%1").arg(y), kLabelStyle, keygrid::RowLabelRect(y), this, kLabelId);
    m_rowLabels[y].SetFont(&m_font, TRUE);
  }
  m_nGridHeight = keygrid::kRowsBottom;

  for (int y = 0; y < kRows; ++y) {
    for (int x = 0; x < kColumns; ++x) {
      const int idx = kColumns * y + x;
      CCustomButton& key = m_keys[idx];
      // The control id is firstKeyId + idx, which KeyOfCommand inverts.
      key.Create(QString(), kKeyStyle, keygrid::KeyRect(x, y), this, static_cast<UINT>(m_kind.firstKeyId + idx));
      key.SetFont(&m_font, TRUE);
      key.m_nIndex = idx;
      key.SetPositionText(KeyPositionText(idx));
      key.m_hNotifyWnd = nullptr;
    }
  }

  for (int x = 0; x < kColumns; ++x) {
    m_colLabelsBottom[x].Create(QStringLiteral("X:%1").arg(x), kLabelStyle, keygrid::BottomLabelRect(x), this,
                                kLabelId);
    m_colLabelsBottom[x].SetFont(&m_font, TRUE);
  }
  // The height now takes in the bottom labels, 1630, replacing the 1600 of the rows set above.
  m_nGridHeight = keygrid::kBottomEdge;

  MoveWindow(0, 0, m_nGridWidth, m_nGridHeight, TRUE);
}

void CKeyPage::SetKeyLabel(int idx, WORD code) {
  if (idx < 0 || idx >= kKeys) return;
  const KeyButtonLabel label = KeyButtonLabelOf(code);
  m_keys[idx].SetText(label.line1, label.line2);
  // Pages without colouredLabels keep the button's colour, and the empty code leaves it on every
  // page.
  if (m_kind.colouredLabels && label.setsColour) m_keys[idx].m_crText = label.colour;
}

void CKeyPage::UpdateAllKeys() {
  if (!m_pImage) return;
  // Does nothing before the view has set the image; each key shows its entry at the page's layer
  // offset.
  for (int idx = 0; idx < kKeys; ++idx) SetKeyLabel(idx, chip::layer_entry(*m_pImage, m_kind.layerOffset, idx));
}

void CKeyPage::OnOK() {}
void CKeyPage::OnCancel() {}

int CKeyPage::KeyOfCommand(WPARAM wParam) const {
  if (HIWORD(wParam) != BN_CLICKED) return -1;
  const int idx = static_cast<int>(LOWORD(wParam)) - m_kind.firstKeyId;
  // An id in range whose button has no window is not taken as a key.
  if (idx < 0 || idx >= kKeys || !m_keys[idx].m_hWnd) return -1;
  return idx;
}

BOOL CKeyPage::OnCommand(WPARAM wParam, LPARAM lParam) {
  const int idx = KeyOfCommand(wParam);
  if (idx >= 0) EditKey(idx);
  // The command still reaches the base after the edit, whether or not it was a key click.
  return CDialog::OnCommand(wParam, lParam);
}
