// CKeyEventDlg, "Select key settings": chooses the key code of one key position
// of a key layer, a key with an optional modifier, a media, mouse or LED
// function, or a macro; either from the lists or by pressing the key, which is
// recognised by its scan code.
#pragma once

#include <QString>
#include <cstdint>

#include "platform/ui/controls/button.h"
#include "platform/ui/controls/combo_box.h"
#include "platform/ui/dialogs/dialog.h"

inline constexpr UINT IDD_KEY_EVENT = 320;
inline constexpr int IDC_MODIFIER_LIST = 1017;
inline constexpr int IDC_MACRO_LIST = 1016;

ui::DialogTemplate KeyEventDlgTemplate();

class CKeyEventDlg : public CDialog {
 public:
  explicit CKeyEventDlg(CWnd* parent = nullptr);

  CComboBox m_cbModifier;         // 1017: "None", then the eight modifiers
  CComboBox m_cbKey;              // 1015: the whole vocabulary
  CComboBox m_cbMacro;            // 1016: "None", then macros 0 to 175
  std::uint16_t m_wKeyCode = 0;   // output: the chosen key code, valid after IDOK
  QString m_strLabel;             // output: the chosen row's label (key part only); kept for a macro
  std::uint16_t m_wInitCode = 0;  // input: the key code shown when the dialog opens
  CButton m_btnCancel;            // 1003

  BOOL PreTranslateMessage(MSG* msg) override;
  BOOL OnInitDialog() override;

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  void OnCbnSelchangeKeyCombo();
  void OnBnClickedOk();

 private:
  void ShowInitCode();
};
