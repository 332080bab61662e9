/*
 * Creates and runs a main frame window around a Qt widget. LoadFrame reads the title from the
 * resource string and makes the window hidden. It sizes the window, builds the menu bar and
 * command actions, then sends WM_CREATE, which makes the view described by the CCreateContext. The
 * frame lays out its menu bar, control bars and view on each resize, routes commands to the active
 * view, then itself, then the application, and refreshes command state when idle. WM_CLOSE asks
 * the active document, which destroys the frame. The frame deletes itself in PostNcDestroy.
 */
#include "platform/ui/docview/frame_wnd.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>
#include <algorithm>

#include "platform/ui/dialogs/dialog_position_internal.h"
#include "platform/ui/docview/command_actions_internal.h"
#include "platform/ui/docview/control_bar.h"
#include "platform/ui/docview/document.h"
#include "platform/ui/docview/menu_bar_internal.h"
#include "platform/ui/docview/string_table.h"
#include "platform/ui/docview/view.h"
#include "platform/ui/docview/win_app.h"
#include "platform/ui/keys/x11_display_internal.h"
#include "platform/ui/window/idle_processing_internal.h"
#include "platform/ui/window/native_window_internal.h"

namespace {

// Holds each constructed frame until its destructor runs, so ForgetView can reach every frame.
std::vector<CFrameWnd*>& LiveFrames() {
  static std::vector<CFrameWnd*> frames;
  return frames;
}

class FrameWindow final : public ui::NativeWnd<QWidget> {
 public:
  // The default handling of WM_CLOSE destroys the window.
  LRESULT ClassProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_CLOSE) {
      if (CWnd* wnd = CWnd::FromHandle(Handle())) wnd->DestroyWindow();
      return 0;
    }
    return NativeLink::ClassProc(message, wParam, lParam);
  }

  // The screen the frame is built for. Every control made inside it resolves
  // its font for that screen's resolution, which Qt would otherwise look up
  // anew for each control from the window's position. Picked again, from
  // where the frame then is, just before its window is made.
  void PickScreen() {
    if (QScreen* screen = QGuiApplication::screenAt(geometry().center())) setScreen(screen);
  }
  void setVisible(bool visible) override {
    // Only the first show, before the native window exists, is adjusted; later shows go straight
    // to the base.
    if (visible && !testAttribute(Qt::WA_WState_Created)) {
      // A frame made at the default position that nobody has moved is placed
      // as a new window is: by the window manager, or, where none runs to do
      // it, centred on the screen (else X would keep it at the top-left corner).
      if (placedByWindowSystem && !testAttribute(Qt::WA_Moved) && ui::XWindowManagerRuns() == false)
        ui::CentreWindow(this, nullptr);
      PickScreen();
    }
    NativeWnd<QWidget>::setVisible(visible);
  }

  bool placedByWindowSystem = false;  // made at CW_USEDEFAULT

 protected:
  // The close box sends WM_CLOSE; the window goes only when that destroys it.
  void closeEvent(QCloseEvent* event) override {
    // Ignoring the event stops Qt from closing the window itself. The WM_CLOSE handling decides,
    // and it may refuse.
    event->ignore();
    Deliver(WM_CLOSE, 0, 0);
  }
  void resizeEvent(QResizeEvent* event) override {
    NativeWnd<QWidget>::resizeEvent(event);
    // The menu bar, control bars and view are laid out again after every size change.
    if (auto* frame = dynamic_cast<CFrameWnd*>(CWnd::FromHandle(Handle()))) frame->RecalcLayout();
  }
};

Qt::WindowFlags FlagsOf(DWORD style) {
  Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint;
  // WS_CAPTION is two bits, so both must be set for a title bar.
  if ((style & WS_CAPTION) == WS_CAPTION) flags |= Qt::WindowTitleHint;
  if (style & WS_SYSMENU) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
  if (style & WS_MINIMIZEBOX) flags |= Qt::WindowMinimizeButtonHint;
  if (style & WS_MAXIMIZEBOX) flags |= Qt::WindowMaximizeButtonHint;
  return flags;
}

// The size of a frame made at CW_USEDEFAULT: three quarters of the screen.
QSize DefaultFrameSize() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  const QSize available = screen ? screen->availableGeometry().size() : QSize(1024, 768);
  // An available area of 1920 by 1040 gives 1440 by 780. With no screen, the 1024 by 768 fallback
  // gives 768 by 576.
  return available * 3 / 4;
}

}  // namespace

CFrameWnd::CFrameWnd() {
  LiveFrames().push_back(this);
  MapMessage(WM_CREATE, [this](WPARAM, LPARAM lParam) {
    return static_cast<LRESULT>(OnCreate(reinterpret_cast<LPCREATESTRUCT>(lParam)));
  });
  MapMessage(WM_CLOSE, [this](WPARAM, LPARAM) {
    OnClose();
    return LRESULT{0};
  });
  // The menu asked for from the keyboard (F10): the menu bar's keyboard mode.
  MapMessage(WM_SYSCOMMAND, [this](WPARAM command, LPARAM) {
    // The low four bits are masked off before comparing the system command. Any other command, or
    // a frame without a menu bar, gets the default handling.
    if ((command & 0xFFF0) != SC_KEYMENU || !m_menuBar) return Default();
    ui::ToggleKeyboardMode(*m_menuBar);
    return LRESULT{0};
  });
}

CFrameWnd::~CFrameWnd() {
  auto& frames = LiveFrames();
  frames.erase(std::remove(frames.begin(), frames.end(), this), frames.end());
  // The idle callback captures this frame, so it is removed before the frame goes.
  if (m_idleClient) ui::RemoveIdleClient(m_idleClient);
  m_actions.reset();
}

void CFrameWnd::ForgetView(CView* view) {
  for (CFrameWnd* frame : LiveFrames())
    if (frame->m_pViewActive == view) frame->m_pViewActive = nullptr;
}

BOOL CFrameWnd::PreCreateWindow(CREATESTRUCT& cs) {
  // A frame that adds the document title gets it as a prefix, "doc - title", unless a derived
  // PreCreateWindow changes the style.
  if (cs.style & FWS_ADDTOTITLE) cs.style |= FWS_PREFIXTITLE;
  return TRUE;
}

BOOL CFrameWnd::LoadFrame(UINT resourceId, DWORD style, CWnd* parent, CCreateContext* context) {
  if (m_hWnd) return FALSE;
  m_nIDHelp = resourceId;
  QString resource;
  LoadString(resource, resourceId);
  // The frame's title is the first newline-separated part of the resource string.
  m_strTitle = ui::ExtractSubString(resource, 0);

  CREATESTRUCT cs;
  cs.style = style;
  // The resource id also names the menu, which is looked up once the window exists.
  cs.hMenu = resourceId;
  cs.hwndParent = parent ? parent->m_hWnd : nullptr;
  cs.lpCreateParams = context;
  cs.lpszName = m_strTitle;
  if (!PreCreateWindow(cs)) {
    PostNcDestroy();  // a frame that never got a window goes as one that lost it
    return FALSE;
  }

  const Qt::WindowFlags flags = FlagsOf(cs.style);
  const auto make = [flags](QWidget*) {
    auto* window = new FrameWindow;
    window->setWindowFlags(flags);
    return window;
  };
  // The window is made hidden so that sizing, screen choice and the view all happen before the
  // first show. WS_VISIBLE is applied at the end.
  if (!MakeWindow(make, cs.lpszName, cs.style & ~WS_VISIBLE, parent, 0)) {
    PostNcDestroy();  // as for a frame whose creation was stopped above
    return FALSE;
  }
  auto* window = static_cast<FrameWindow*>(GetWidget());
  const QSize size = DefaultFrameSize();
  const int width = cs.cx == CW_USEDEFAULT ? size.width() : cs.cx;
  const int height = cs.cy == CW_USEDEFAULT ? size.height() : cs.cy;
  // If either coordinate is CW_USEDEFAULT, placement is left to the window system and only the
  // size is set.
  window->placedByWindowSystem = cs.x == CW_USEDEFAULT || cs.y == CW_USEDEFAULT;
  if (window->placedByWindowSystem)
    window->resize(width, height);
  else
    window->setGeometry(cs.x, cs.y, width, height);
  // A frame without a sizing border keeps the size it was made with.
  if (!(cs.style & WS_THICKFRAME)) window->setFixedSize(width, height);
  window->PickScreen();
  m_actions = std::make_unique<ui::CommandActions>(*this, window);
  if (const ui::MenuResource* menu = ui::FindMenu(cs.hMenu)) m_menuBar = ui::BuildMenuBar(*menu, *this, *m_actions);

  // OnCreate returns -1 when the view cannot be made, and that stops the whole load.
  if (SendMessage(WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs)) == -1) {
    DestroyWindow();  // PostNcDestroy follows
    return FALSE;
  }
  // The idle callback is added only after creation succeeds, so a failed load leaves none behind.
  m_idleClient = ui::AddIdleClient([this] { OnIdleUpdateCmdUI(); });
  ui::InstallIdleProcessing();
  RecalcLayout();
  if (cs.style & WS_VISIBLE) ShowWindow(SW_SHOW);
  return TRUE;
}

int CFrameWnd::OnCreate(LPCREATESTRUCT cs) {
  // A null cs or a null context leads to a frame with no view, not a failure.
  auto* context = cs ? static_cast<CCreateContext*>(cs->lpCreateParams) : nullptr;
  return OnCreateClient(cs, context) ? 0 : -1;
}

BOOL CFrameWnd::OnCreateClient(LPCREATESTRUCT, CCreateContext* context) {
  if (context && context->m_pNewViewClass) return CreateView(context, AFX_IDW_PANE_FIRST) != nullptr;
  return TRUE;
}

CWnd* CFrameWnd::CreateView(CCreateContext* context, UINT id) {
  if (!context || !context->m_pNewViewClass) return nullptr;
  CCmdTarget* object = context->m_pNewViewClass->CreateObject();
  auto* view = dynamic_cast<CView*>(object);
  if (!view) {
    delete object;
    return nullptr;
  }
  if (!view->Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 0, 0), this, id, context)) {
    if (!view->m_hWnd) delete view;  // it never had a window to delete itself with
    return nullptr;
  }
  return view;
}

void CFrameWnd::OnClose() {
  CDocument* doc = GetActiveDocument();
  // If the document refuses, the frame stays open.
  if (doc && !doc->CanCloseFrame(this)) return;
  if (doc)
    doc->OnCloseDocument();  // destroys this frame
  else
    DestroyWindow();
}

std::vector<CControlBar*> CFrameWnd::ControlBars() const {
  std::vector<CControlBar*> bars;
  QWidget* widget = GetWidget();
  if (!widget) return bars;
  // Only direct children of the frame's widget are counted as control bars.
  for (QObject* child : widget->children()) {
    auto* w = qobject_cast<QWidget*>(child);
    if (auto* bar = dynamic_cast<CControlBar*>(CWnd::FromWidget(w))) bars.push_back(bar);
  }
  return bars;
}

void CFrameWnd::RecalcLayout(BOOL) {
  QWidget* widget = GetWidget();
  if (!widget) return;
  const int width = widget->width();
  int top = 0;
  int bottom = widget->height();
  if (m_menuBar && !m_menuBar->isHidden()) {
    const int height = m_menuBar->sizeHint().height();
    m_menuBar->setGeometry(0, 0, width, height);
    top += height;
  }
  for (CControlBar* bar : ControlBars()) {
    if (!bar->GetWidget() || bar->GetWidget()->isHidden()) continue;
    const int height = bar->CalcFixedHeight(width);
    // Bottom-aligned bars stack upward from the bottom edge; the others stack downward below the
    // menu bar, in child order.
    if (bar->GetBarStyle() & CBRS_ALIGN_BOTTOM) {
      bottom -= height;
      bar->MoveWindow(0, bottom, width, height);
    } else {
      bar->MoveWindow(0, top, width, height);
      top += height;
    }
  }
  // The view gets what is left between them. For example, a 600-pixel frame with a 22-pixel menu
  // bar and a 20-pixel bottom bar gives the view 558 pixels starting at y 22.
  if (CWnd* view = GetDlgItem(static_cast<int>(AFX_IDW_PANE_FIRST)))
    view->MoveWindow(0, top, width, std::max(0, bottom - top));
}

void CFrameWnd::OnUpdateFrameTitle(BOOL addToTitle) {
  CDocument* doc = GetActiveDocument();
  const DWORD style = GetStyle();
  QString text = m_strTitle;
  if (addToTitle && (style & FWS_ADDTOTITLE) && doc) {
    if (style & FWS_PREFIXTITLE)
      text = doc->GetTitle() + QStringLiteral(" - ") + m_strTitle;
    else
      text = m_strTitle + QStringLiteral(" - ") + doc->GetTitle();
  }
  SetWindowText(text);
}

void CFrameWnd::InitialUpdateFrame(CDocument* doc, BOOL makeVisible) {
  // The first pane becomes the active view without taking focus, so ActivateFrame can focus it
  // later.
  if (!m_pViewActive)
    if (auto* view = dynamic_cast<CView*>(GetDlgItem(static_cast<int>(AFX_IDW_PANE_FIRST)))) SetActiveView(view, FALSE);
  RecalcLayout();
  // Handles are collected first and the messages sent afterwards, so the walk over the children
  // ends before any view's handler runs.
  std::vector<HWND> views;
  if (QWidget* widget = GetWidget())
    for (QWidget* w : widget->findChildren<QWidget*>())
      if (dynamic_cast<CView*>(CWnd::FromWidget(w))) views.push_back(CWnd::FromWidget(w)->m_hWnd);
  for (HWND view : views) ::SendMessage(view, WM_INITIALUPDATE, 0, 0);
  // A view's initial update can destroy the frame, and then nothing more is done with it.
  if (!m_hWnd) return;
  OnUpdateFrameTitle(doc != nullptr);
  if (makeVisible) ActivateFrame(-1);
  OnIdleUpdateCmdUI();
}

void CFrameWnd::ActivateFrame(int cmdShow) {
  QWidget* widget = GetWidget();
  if (!widget) return;
  ShowWindow(cmdShow == -1 ? SW_SHOW : cmdShow);
  widget->raise();
  widget->activateWindow();
  if (m_pViewActive) m_pViewActive->SetFocus();
}

CView* CFrameWnd::GetActiveView() const { return m_pViewActive; }

void CFrameWnd::SetActiveView(CView* view, BOOL notify) {
  m_pViewActive = view;
  if (notify && view) view->SetFocus();
}

CDocument* CFrameWnd::GetActiveDocument() const { return m_pViewActive ? m_pViewActive->GetDocument() : nullptr; }

void CFrameWnd::SetMessageText(const QString& text) {
  if (CWnd* bar = GetDlgItem(static_cast<int>(AFX_IDW_STATUS_BAR))) bar->SetWindowText(text);
}

void CFrameWnd::SetMessageText(UINT id) {
  QString message;
  GetMessageString(id, message);
  SetMessageText(message);
}

void CFrameWnd::GetMessageString(UINT id, QString& message) const {
  QString resource;
  LoadString(resource, id);
  // Only the first part of the string, before any newline, becomes the message.
  message = ui::ExtractSubString(resource, 0);
}

void CFrameWnd::OnIdleUpdateCmdUI() {
  if (!m_hWnd) return;
  if (m_actions) m_actions->Update();
  for (CControlBar* bar : ControlBars()) bar->OnUpdateCmdUI(this, TRUE);
}

BOOL CFrameWnd::OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* handlerInfo) {
  // The active view is asked first, then the frame's own handlers, then the application. The first
  // one that handles the command ends the search.
  if (m_pViewActive && m_pViewActive->OnCmdMsg(id, code, extra, handlerInfo)) return TRUE;
  if (CWnd::OnCmdMsg(id, code, extra, handlerInfo)) return TRUE;
  CWinApp* app = AfxGetApp();
  return app && app->OnCmdMsg(id, code, extra, handlerInfo);
}

// Frames own themselves. This runs after the window is destroyed, and also when LoadFrame fails
// before or while making the window.
void CFrameWnd::PostNcDestroy() { delete this; }

ui::CommandActions& CFrameWnd::CommandActions() { return *m_actions; }

QMenuBar* CFrameWnd::GetMenuBar() const { return m_menuBar.data(); }
