/*
 * Builds and runs dialogs from a template, modal or modeless. CreateDialogWindow makes either a
 * top-level DialogWindow (a QDialog with Qt's own keys and close handling switched off) or a
 * ChildDialogWindow for a WS_CHILD template. It then sizes the window from dialog units, centres a
 * top-level one and creates the template's controls. InitDialog runs OnInitDialog and moves the
 * focus to the first tab stop. DoModal keeps a shared stack of running modal dialogs to choose an
 * owner and runs exec until EndDialog calls done. The OK and Cancel commands reach OnOK and
 * OnCancel, which end the dialog through EndDialog.
 */
#include "platform/ui/dialogs/dialog.h"

#include <QCloseEvent>
#include <QDialog>
#include <QKeyEvent>
#include <algorithm>
#include <memory>
#include <vector>

#include "platform/ui/dialogs/dialog_controls_internal.h"
#include "platform/ui/dialogs/dialog_focus_internal.h"
#include "platform/ui/dialogs/dialog_font.h"
#include "platform/ui/dialogs/dialog_position_internal.h"
#include "platform/ui/dialogs/dialog_units.h"
#include "platform/ui/dialogs/modal_owner_internal.h"
#include "platform/ui/window/native_window_internal.h"

namespace {

// WM_CLOSE of a dialog is its Cancel command, unless its Cancel button is disabled.
LRESULT DialogClassProc(ui::NativeLink& link, UINT message, WPARAM wParam, LPARAM lParam) {
  // Every other message goes to the base class procedure; the qualified call bypasses the virtual
  // ClassProc, whose overrides call back into this function and would recurse.
  if (message != WM_CLOSE) return link.ui::NativeLink::ClassProc(message, wParam, lParam);
  CWnd* dialog = CWnd::FromHandle(link.Handle());
  CWnd* cancel = dialog ? dialog->GetDlgItem(IDCANCEL) : nullptr;
  // A disabled Cancel button swallows the close, so the dialog stays open. Without any Cancel
  // button the command still goes out with a null control handle, so OnCancel runs.
  if (cancel && !cancel->IsWindowEnabled()) return 0;
  ::SendMessage(link.Handle(), WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED),
                HandleToLParam(cancel ? cancel->m_hWnd : nullptr));
  return 0;
}

class DialogWindow final : public ui::NativeWnd<QDialog> {
 public:
  explicit DialogWindow(QWidget* owner) : NativeWnd<QDialog>(owner) {}
  LRESULT ClassProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    return DialogClassProc(*this, message, wParam, lParam);
  }

 protected:
  // No default button and no Esc of Qt's: Enter and Esc are the dialog manager's.
  void keyPressEvent(QKeyEvent* event) override { event->ignore(); }
  // The close box sends WM_CLOSE; the dialog closes only through EndDialog.
  void closeEvent(QCloseEvent* event) override {
    // Ignoring the event keeps Qt from hiding the QDialog itself; WM_CLOSE goes through ClassProc,
    // becomes IDCANCEL, and OnCancel or an override decides whether EndDialog is called.
    event->ignore();
    Deliver(WM_CLOSE, 0, 0);
  }
};

// A child dialog (a page) given the focus passes it on to its control.
class ChildDialogWindow final : public ui::NativeWnd<QWidget> {
 public:
  // m_focus watches focus changes from construction on, so it knows which control inside this page
  // had the focus last.
  explicit ChildDialogWindow(QWidget* parent) : NativeWnd<QWidget>(parent), m_focus(this) {}
  LRESULT ClassProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    return DialogClassProc(*this, message, wParam, lParam);
  }

 protected:
  void focusInEvent(QFocusEvent* event) override {
    NativeWnd<QWidget>::focusInEvent(event);
    // The base handler runs first; the page then hands the focus on, so a page with controls does
    // not keep the focus itself.
    m_focus.PassOn();
  }

 private:
  ui::DialogFocus m_focus;
};

// The modal dialogs running now, innermost last. DoModal pushes and pops entries, and the
// destructor also removes this dialog so no dangling pointer stays listed.
std::vector<CDialog*>& ModalDialogs() {
  static std::vector<CDialog*> running;
  return running;
}

}  // namespace

void DDX_Control(CDataExchange* dx, int id, CWnd& control) {
  // Subclassing happens only while the wrapper has no window, so repeated UpdateData calls bind
  // each control once.
  if (!control.m_hWnd) control.SubclassDlgItem(static_cast<UINT>(id), dx->m_pDlgWnd);
}

CDialog::CDialog(const ui::DialogTemplate& dialogTemplate, CWnd* parent)
    : m_pParentWnd(parent), m_template(dialogTemplate) {
  // The Enter, Esc and WM_CLOSE paths all send these same BN_CLICKED commands, so every one of
  // them reaches the virtual OnOK or OnCancel.
  MapCommand(IDOK, BN_CLICKED, [this] { OnOK(); });
  MapCommand(IDCANCEL, BN_CLICKED, [this] { OnCancel(); });
}

CDialog::~CDialog() {
  auto& running = ModalDialogs();
  running.erase(std::remove(running.begin(), running.end(), this), running.end());
}

BOOL CDialog::CreateDialogWindow(CWnd* parentOrOwner, QWidget* centreOver) {
  // A dialog whose window already exists is not created a second time.
  if (m_hWnd) return FALSE;
  QWidget* relative = parentOrOwner ? parentOrOwner->GetWidget() : nullptr;
  const bool child = m_template.style & WS_CHILD;
  // A child page needs a parent widget to sit in.
  if (child && !relative) return FALSE;

  const DWORD style = m_template.style;
  const QFont font = ui::ResolveFont(m_template.fontName, m_template.pointSize);
  const auto make = [child, style, &font](QWidget* in) {
    ui::NativeLink* link = nullptr;
    if (child) {
      link = new ChildDialogWindow(in);
    } else {
      auto* window = new DialogWindow(nullptr);  // owned by the dialog's owner once made
      // Without a system menu there is no close box in the title bar.
      Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
      if (style & WS_SYSMENU) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
      window->setWindowFlags(flags);
      link = window;
    }
    link->AddScrollBars(style);
    link->Widget()->setFont(font);
    return link->Widget();
  };
  // WM_SIZE reaches the dialog before its controls exist.
  if (!MakeWindow(make, child ? QString() : m_template.caption, style, parentOrOwner, 0)) return FALSE;
  QWidget* window = GetWidget();
  ui::NativeLink* link = ui::NativeLink::FromWidget(window);
  // The template gives its size in dialog units. A top-level dialog gets a fixed size, so the user
  // cannot resize it; a child page is placed at its parent's origin.
  const int width = ui::DialogUnitsToPixelsX(m_template.cx);
  const int height = ui::DialogUnitsToPixelsY(m_template.cy);
  if (child) {
    window->setGeometry(0, 0, width, height);
  } else {
    window->setFixedSize(width, height);
    // Placed before OnInitDialog, so that a box it shows stands over the dialog.
    ui::CentreWindow(window, centreOver);
  }
  link->GeometryChanged();

  // Controls are made last, once the window has its final size.
  ui::CreateTemplateControls(*link, m_template);
  return TRUE;
}

void CDialog::InitDialog() {
  const BOOL setFocus = OnInitDialog();
  // Focus moves only when OnInitDialog returns nonzero and the dialog is still open. An override
  // that sets the focus itself returns FALSE; one that calls EndDialog leaves m_bEnded set.
  if (setFocus && m_hWnd && !m_bEnded) MoveFocusToNextTabStop(nullptr, true);
}

int CDialog::DoModal() {
  auto& running = ModalDialogs();
  // For example, a dialog opened without a parent while another modal dialog runs gets that dialog
  // as its owner, so it stacks over it.
  CWnd* owner = m_pParentWnd ? m_pParentWnd : (running.empty() ? AfxGetMainWnd() : running.back());
  // The handle is kept because the owner may be destroyed while this dialog runs; it is looked up
  // again through FromHandle before reactivating.
  const HWND ownerHandle = owner ? owner->m_hWnd : nullptr;
  // Both values are reset so the same object can run again; -1 stays the result when the window
  // cannot be made.
  m_bEnded = false;
  m_nModalResult = -1;
  QWidget* parent = m_pParentWnd ? m_pParentWnd->GetWidget() : nullptr;
  if (!CreateDialogWindow(owner, ui::CentringWindow(parent))) return -1;
  running.push_back(this);
  InitDialog();
  // exec is skipped when OnInitDialog already ended the dialog; otherwise an ended dialog would be
  // shown and run.
  if (auto* dialog = qobject_cast<QDialog*>(GetWidget()); dialog && !m_bEnded) dialog->exec();
  running.erase(std::remove(running.begin(), running.end(), this), running.end());
  DestroyWindow();
  if (CWnd* stillThere = CWnd::FromHandle(ownerHandle)) ui::ReactivateOwner(stillThere->GetWidget());
  return m_nModalResult;
}

BOOL CDialog::Create(CWnd* parent) {
  m_bEnded = false;
  CWnd* owner = parent ? parent : m_pParentWnd;
  // The owner is the given parent, else the constructor's parent.
  if (!CreateDialogWindow(owner, ui::CentringWindow(owner ? owner->GetWidget() : nullptr))) return FALSE;
  InitDialog();
  // The window is shown only when the template has WS_VISIBLE and OnInitDialog did not end it;
  // otherwise the caller shows it.
  if (QWidget* window = GetWidget(); window && (m_template.style & WS_VISIBLE) && !m_bEnded) window->show();
  return TRUE;
}

// For example, an id other than m_template.id returns FALSE without making any window.
BOOL CDialog::Create(UINT nIDTemplate, CWnd* parent) { return nIDTemplate == m_template.id ? Create(parent) : FALSE; }

void CDialog::EndDialog(int result) {
  // The result and flag are set first so DoModal returns this code and InitDialog skips the focus.
  // done ends exec for a modal dialog and hides a modeless QDialog; a child page is only hidden.
  m_nModalResult = result;
  m_bEnded = true;
  if (auto* dialog = qobject_cast<QDialog*>(GetWidget()))
    dialog->done(result);
  else if (QWidget* window = GetWidget())
    window->hide();
}

// Returns TRUE whatever DoDataExchange did, so OnOK's check passes and the dialog ends.
BOOL CDialog::UpdateData(BOOL saveAndValidate) {
  CDataExchange dx(this, saveAndValidate);
  DoDataExchange(&dx);
  return TRUE;
}

void CDialog::DoDataExchange(CDataExchange*) {}

BOOL CDialog::OnInitDialog() {
  // Loads members into controls, then returns TRUE so InitDialog moves the focus to the first tab
  // stop.
  UpdateData(FALSE);
  return TRUE;
}

void CDialog::OnOK() {
  if (!UpdateData(TRUE)) return;
  EndDialog(IDOK);
}

void CDialog::OnCancel() { EndDialog(IDCANCEL); }
