// CMacroDlg, "Macros": edits the 176 macro records of the view's configuration
// image in place. The user picks a macro and its mode, then fills its slots by
// clicking a slot (which opens the slot's key or timeout dialog) or by typing
// keys on the PC keyboard, which go into consecutive slots. Every change is
// written into the image at once.
#pragma once

#include <array>
#include <cstdint>

#include "chip/config_image.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/controls/combo_box.h"
#include "platform/ui/controls/font.h"
#include "platform/ui/controls/static_text.h"
#include "platform/ui/dialogs/dialog.h"
#include "solva_editor/controls/custom_button.h"
#include "solva_editor/dialogs/macro_record.h"

inline constexpr UINT IDD_MACROS = 321;
inline constexpr int IDC_MACROS_MACRO_LIST = 1016;
inline constexpr int IDC_MACROS_MODE_LIST = 1030;
inline constexpr int IDC_MACROS_CLEAR = 1032;
inline constexpr int IDC_MACROS_CLOSE = 1005;
inline constexpr int IDC_FIRST_SLOT_BUTTON = 2001;  // slot s is 2001 + s
inline constexpr int IDC_FIRST_SLOT_LABEL = 3001;   // slot s is 3001 + s

ui::DialogTemplate MacroDlgTemplate();

class CMacroDlg : public CDialog {
 public:
  explicit CMacroDlg(CWnd* parent = nullptr);

  CFont m_font;  // the slot rows' font
  std::array<CCustomButton, MACRO_SLOT_COUNT> m_slotButtons;
  std::array<CStatic, MACRO_SLOT_COUNT> m_slotLabels;  // the slot numbers 1 to 31
  chip::ConfigImage* m_pImage = nullptr;               // the view's image; not owned
  int m_nCurSlot = 0;                                  // where the next typed key goes
  int m_nPrevSlot = 0;                                 // the slot marked as default button before the current one
  // Per modifier 0xE0 + m: 1 when its next Typing entry is its release.
  std::array<std::uint8_t, MACRO_MODIFIER_COUNT> m_bModifierDown{};
  std::uint8_t m_bTypingOff = 0;  // 1: typed keys no longer go into the slots
  CComboBox m_cbMacro;            // 1016
  CComboBox m_cbMode;             // 1030
  CButton m_btnClose;             // 1005

  BOOL OnInitDialog() override;
  void CreateSlotButtons();
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  BOOL PreTranslateMessage(MSG* msg) override;
  void OnCbnSelchangeMode();
  void OnCbnSelchangeMacro();
  void OnBnClickedClear();
  void OnBnClickedClose();

 protected:
  void DoDataExchange(CDataExchange* dx) override;

 private:
  std::uint8_t* SelectedRecord();
  int SelectedMode() const;  // -1 when the mode list has no selection
  void ShowSlotsForMode(int mode);
  void SetSlotText(int slot, const QString& text);
  void RelabelSlots(const std::uint8_t* record);
  // The next Typing entry of modifier m (press or release, by its flag, which
  // flips) and its text.
  std::uint8_t NextTypingModifierEntry(int modifier, QString& text);
  void OnSlotClicked(int slot);
  void EditKeySlot(std::uint8_t* record, int slot, bool typing);
  void EditTimeout(std::uint8_t* record);
  void EditCellExtendPair(std::uint8_t* record, int pair);
  void TraceImage() const;
  bool TypeKey(std::uint8_t* record, int mode, const MSG& msg);
  void AdvanceSlot(bool space);
};
