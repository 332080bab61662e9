// EditorForm: what the editor's form holds and does, apart from being a
// window: the configuration image, the "PIN:" field, the lock-mode and
// debounce choices, the tab control with its nine pages, and the project
// commands New, Open and Save as over them. The view (form 101) is one; its
// window's controls are bound with BindControls and set up with InitializeForm.
#pragma once

#include <QString>

#include "chip/config_image.h"
#include "platform/ui/controls/combo_box.h"
#include "platform/ui/dialogs/dialog.h"
#include "solva_editor/controls/hex_edit.h"
#include "solva_editor/pages/key_page.h"
#include "solva_editor/pages/tab_views.h"
#include "solva_editor/project/project_values.h"

class CTabDefault;
class CTabFn1;
class CTabFn2;
class CTabMouse;
class CTabLockKeys;
class CTabPin;
class CTabCustomData;
class CTabPwm;
class CTabLed;

// Form 101 as it is laid out, with how each control follows the form's size.
ui::DialogTemplate ViewFormTemplate();

class EditorForm {
 public:
  EditorForm();
  virtual ~EditorForm();

  // Binds the form's controls: 1000 the tab control, 1001 "PIN:", 1003
  // "Lock mode:", 1038 "Debounce time:".
  void BindControls(CDataExchange* dx);
  // After the controls exist: the tabs and their pages, the fields' start
  // values, an erased image, and the key pages wired to the image and to the
  // form's window (formWnd), which hears their WM_KEYINFO.
  void InitializeForm(HWND formWnd);

  // Project commands. New asks nothing; Open and Save as ask for the file.
  void OnNewProject();
  void OnOpenProject();
  void OnSaveProject();
  // "Default": the default PIN into the "PIN:" field only.
  void OnBnClickedPinDefault();
  // An FN page changed the Default layer: the Default page shows it.
  void OnDefaultLayerMirrored();

  // Device commands. Each finds the chip anew and releases it before it
  // returns; while the key tracking runs the others do nothing.
  void OnWriteData();
  void OnEraseDevice();
  void OnReadDeviceData();
  void OnDeviceInfo();
  void OnSetMacros();
  // Starts the key tracking; chosen while it runs, it ends it.
  void OnHotTrackKeys();
  bool IsHotTracking() const { return m_bHotTracking; }
  // Ends a running key tracking after its current pass (the window closes).
  void StopHotTracking() { m_bStopTracking = true; }

  // The project values as the fields and pages show them, and back.
  ProjectValues GatherProjectValues();
  void ApplyProjectValues(const ProjectValues& values);

  int m_bEnableNew = 0;
  int m_bEnableSave = 0;
  int m_bEnableOpen = 0;
  int m_bEnableWrite = 0;
  int m_bEnableRead = 0;
  int m_bEnableErase = 0;
  int m_bEnableInfo = 0;
  int m_bEnableMacros = 0;
  int m_bEnableHotTrack = 0;
  CTabViews m_tabViews;
  CTabDefault* m_pTabDefault = nullptr;
  CTabFn1* m_pTabFn1 = nullptr;
  CTabFn2* m_pTabFn2 = nullptr;
  CTabMouse* m_pTabMouse = nullptr;
  CTabLockKeys* m_pTabLockKeys = nullptr;
  CTabPin* m_pTabPin = nullptr;
  CTabCustomData* m_pTabCustomData = nullptr;
  CTabPwm* m_pTabPwm = nullptr;
  CTabLed* m_pTabLed = nullptr;
  QString m_strLastPath;  // the name, without its folder, of the file last saved
  CHexEdit m_editPin;
  CComboBox m_comboLockMode;
  chip::ConfigImage m_image{};
  CComboBox m_comboDebounce;

 private:
  // The window that owns the boxes of the device commands.
  HWND FormWindow() const;
  bool m_bHotTracking = false;
  bool m_bStopTracking = false;

  // The key pages show the image as it now is.
  void RelabelKeyPages();
};
