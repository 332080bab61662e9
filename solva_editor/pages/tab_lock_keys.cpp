/*
 * Builds the lock-key page, with two lists over the six kLockKeyItems names, and converts between
 * their selections and the LockKeys byte. SetLockKeys splits the byte into nibbles and ShowNibble
 * shows each one in its list, keeping a nibble that no item names in the page's unnamed slot.
 * GetLockKeys asks NibbleOf for each list and packs the two nibbles back together. A list's
 * selection wins over its kept nibble, so the kept value counts only while the list is blank.
 */
#include "solva_editor/pages/tab_lock_keys.h"

namespace pages {

ui::DialogTemplate LockKeysTemplate() {
  using namespace ui;
  QStringList keys;
  for (const char* key : kLockKeyItems) keys << QString::fromLatin1(key);
  return PageTemplate(
      CTabLockKeys::IDD, 320, 200,
      {
          LeftText(IDC_STATIC,
                   QStringLiteral("Solvane supports LOCK keys (NUM, SCROLL, etc.) to execute FN keystrokes by "
                                  "using the LOCK keys."),
                   14, 14, 292, 24),
          LeftText(IDC_STATIC, QStringLiteral("FN1"), 20, 52, 30, 8),
          DropDownList(CTabLockKeys::IDC_FN1, 56, 50, 100, 90, keys),
          LeftText(IDC_STATIC, QStringLiteral("Fn2"), 20, 74, 30, 8),
          DropDownList(CTabLockKeys::IDC_FN2, 56, 72, 100, 90, keys),
      });
}

}  // namespace pages

namespace {

void ShowNibble(CComboBox& list, std::optional<BYTE>& unnamed, BYTE nibble) {
  // Nibbles 0 to 5 are list indices. Example: 0x72 selects "Caps" in the FN1 list and leaves the
  // FN2 list blank, with 7 kept for it.
  if (nibble < kLockKeyItems.size()) {
    list.SetCurSel(nibble);
    unnamed.reset();
  } else {
    list.SetCurSel(-1);
    unnamed = nibble;
  }
}

BYTE NibbleOf(const CComboBox& list, const std::optional<BYTE>& unnamed) {
  const int selected = list.GetCurSel();
  // A selection, even one made after an unnamed nibble was kept, always takes precedence over the
  // kept value.
  if (selected >= 0) return static_cast<BYTE>(selected & 0x0F);
  return unnamed.value_or(0);
}

}  // namespace

CTabLockKeys::CTabLockKeys(CWnd* pParent) : CTabPage(pages::LockKeysTemplate(), pParent) {}

CTabLockKeys::~CTabLockKeys() = default;

void CTabLockKeys::DoDataExchange(CDataExchange* pDX) {
  CTabPage::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_FN1, m_comboFn1);
  DDX_Control(pDX, IDC_FN2, m_comboFn2);
}

BOOL CTabLockKeys::OnInitDialog() {
  CTabPage::OnInitDialog();
  // Both lists start on "None", so a page that has not been loaded gives the byte 0x00.
  m_comboFn1.SetCurSel(0);
  m_comboFn2.SetCurSel(0);
  return TRUE;
}

void CTabLockKeys::SetLockKeys(BYTE value) {
  const LockKeys keys = LockKeys::FromByte(value);
  ShowNibble(m_comboFn1, m_unnamedFn1, keys.fn1);
  ShowNibble(m_comboFn2, m_unnamedFn2, keys.fn2);
}

BYTE CTabLockKeys::GetLockKeys() const {
  return LockKeys{NibbleOf(m_comboFn1, m_unnamedFn1), NibbleOf(m_comboFn2, m_unnamedFn2)}.ToByte();
}
