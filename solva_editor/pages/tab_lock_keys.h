// CTabLockKeys: the "Lock Keys" page (dialog 316): which lock key runs the FN1
// and the FN2 keystrokes. Each list's selected index is one nibble of the
// LockKeys byte (FN2 x 16 + FN1).
//
// The page gives and takes the byte per nibble: a nibble that names no item
// (6 to 15, from a file or a chip) leaves its list without a selection and
// comes back unchanged from GetLockKeys until the user chooses an item, so one
// list never changes the other's nibble. A list with no selection and no such
// nibble gives 0.
#pragma once

#include <optional>

#include "platform/ui/controls/combo_box.h"
#include "solva_editor/pages/settings_bytes.h"
#include "solva_editor/pages/tab_page.h"

class CTabLockKeys : public CTabPage {
 public:
  static constexpr UINT IDD = 316;
  static constexpr int IDC_FN1 = 1003;
  static constexpr int IDC_FN2 = 1004;

  explicit CTabLockKeys(CWnd* pParent = nullptr);
  ~CTabLockKeys() override;

  // Shows a LockKeys byte: FN1 list := value AND 0x0F, FN2 list := value >> 4.
  void SetLockKeys(BYTE value);
  // The LockKeys byte the page shows.
  BYTE GetLockKeys() const;

  CComboBox m_comboFn1;  // control 1003
  CComboBox m_comboFn2;  // control 1004

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;

 private:
  // A loaded nibble that names no item, per list; used while the list has no
  // selection.
  std::optional<BYTE> m_unnamedFn1;
  std::optional<BYTE> m_unnamedFn2;
};

namespace pages {
ui::DialogTemplate LockKeysTemplate();
}
