// CKeyEventSimpleDlg, "Select key": chooses one key for a slot of a Stable,
// Typing or Cell macro, from the list or by pressing the key.
#pragma once

#include <QString>
#include <cstdint>

#include "platform/ui/controls/combo_box.h"
#include "platform/ui/dialogs/dialog.h"

inline constexpr UINT IDD_KEY_EVENT_SIMPLE = 323;

ui::DialogTemplate KeyEventSimpleDlgTemplate();

class CKeyEventSimpleDlg : public CDialog {
 public:
  explicit CKeyEventSimpleDlg(CWnd* parent = nullptr);

  std::uint16_t m_wKeyCode = 0;   // output: the whole code of the chosen row
  QString m_strLabel;             // output: the chosen row's label
  std::uint16_t m_wInitCode = 0;  // input: the slot's byte (only the low byte counts)
  CComboBox m_cbKey;              // 1015

  BOOL PreTranslateMessage(MSG* msg) override;
  BOOL OnInitDialog() override;

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  void OnBnClickedOk();
};
