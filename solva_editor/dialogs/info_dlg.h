// InfoDlg: the "Device Information" dialog. It reads the chip's information
// once, while it opens (device/device_info_command.h), and lists it in seven
// lines; "Close" ends it.
#pragma once

#include "platform/ui/controls/list_box.h"
#include "platform/ui/dialogs/dialog.h"

inline constexpr UINT IDD_DEVICE_INFO = 314;
inline constexpr int IDC_INFO_LIST = 1004;
inline constexpr int IDC_INFO_CLOSE = 1005;

// Dialog 314 as the dialog is laid out.
ui::DialogTemplate InfoDialogTemplate();

class InfoDlg : public CDialog {
 public:
  InfoDlg();
  ~InfoDlg() override;

  CListBox m_list;

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  // Fills the list; returns TRUE on every path.
  BOOL OnInitDialog() override;
};
