// CFrameWnd: the application's main window. LoadFrame makes it from a resource
// id: the title is the first part of that string resource, the menu bar the
// menu registered under the id. Creation runs PreCreateWindow (the style may be
// changed there), then WM_CREATE: OnCreate, whose base makes the view
// (OnCreateClient) before a derived frame adds its bars. RecalcLayout puts the
// menu bar, the bars and the view in place whenever the frame's size changes.
//
// Commands of the menu bar and the toolbars (WM_COMMAND with lParam 0) go to the
// active view first, then the frame, then the application (OnCmdMsg). Each
// command id has one enable and check state, which the menu item and the
// toolbar button of that id both show; it comes from the update handlers
// (MapUpdateCommandUI) on the same route when the frame falls idle
// (OnIdleUpdateCmdUI), and a command with neither an update handler nor a
// command handler is disabled. The frame's own handlers keep the CAP, NUM and
// SCRL panes of a status bar showing the keyboard's lock states.
//
// Frames are made with new (the template does it) and delete themselves once
// their window is gone. Closing the main frame (WM_CLOSE, OnClose) ends the
// application's message loop.
#pragma once

#include <QPointer>
#include <memory>

#include "platform/ui/docview/doc_template.h"
#include "platform/ui/win32/afx_ids.h"
#include "platform/ui/win32/create_struct.h"
#include "platform/ui/window/wnd.h"

class QMenuBar;
class CControlBar;
class CDocument;
class CView;

namespace ui {
class CommandActions;
}

class CFrameWnd : public CWnd {
 public:
  CFrameWnd();
  ~CFrameWnd() override;

  // Makes the frame window from resource `resourceId` (title string, menu).
  virtual BOOL LoadFrame(UINT resourceId, DWORD style = WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE, CWnd* parent = nullptr,
                         CCreateContext* context = nullptr);
  // May change what the frame is made with; FALSE stops the creation. The base
  // gives FWS_ADDTOTITLE frames FWS_PREFIXTITLE (the document's name first).
  virtual BOOL PreCreateWindow(CREATESTRUCT& cs);
  // WM_CREATE: 0 to go on, -1 to stop the creation (the frame is then destroyed).
  // The base makes the client (OnCreateClient).
  virtual int OnCreate(LPCREATESTRUCT cs);
  virtual BOOL OnCreateClient(LPCREATESTRUCT cs, CCreateContext* context);
  CWnd* CreateView(CCreateContext* context, UINT id = AFX_IDW_PANE_FIRST);
  // WM_CLOSE: the document is asked (CanCloseFrame) and closed; the frame is
  // destroyed.
  virtual void OnClose();

  // Places the menu bar, the control bars and the view.
  virtual void RecalcLayout(BOOL notify = TRUE);
  // Sets the window text: the title, with the document's name when the style
  // has FWS_ADDTOTITLE and addToTitle is set.
  virtual void OnUpdateFrameTitle(BOOL addToTitle);
  void SetTitle(const QString& title) { m_strTitle = title; }
  const QString& GetTitle() const { return m_strTitle; }

  // After the frame and its view exist: the active view, WM_INITIALUPDATE to
  // the views, the title, and the frame shown (makeVisible).
  void InitialUpdateFrame(CDocument* doc, BOOL makeVisible);
  virtual void ActivateFrame(int cmdShow = -1);

  CView* GetActiveView() const;
  void SetActiveView(CView* view, BOOL notify = TRUE);
  CDocument* GetActiveDocument() const;

  // The message pane (pane 0 of the status bar): a text, or a command's prompt.
  void SetMessageText(const QString& text);
  void SetMessageText(UINT id);
  // The prompt of command id: its string resource up to the first "\n".
  virtual void GetMessageString(UINT id, QString& message) const;

  // Brings the menu items, toolbar buttons and status panes up to date.
  virtual void OnIdleUpdateCmdUI();

  // Active view, then the frame itself, then the application.
  BOOL OnCmdMsg(UINT id, int code, void* extra = nullptr, AFX_CMDHANDLERINFO* handlerInfo = nullptr) override;
  void PostNcDestroy() override;

  // The menu bar (null when the resource has no menu).
  QMenuBar* GetMenuBar() const;
  // The frame's one state per command, shared by menu items and toolbar buttons.
  ui::CommandActions& CommandActions();

  // A view that goes away stops being any frame's active view.
  static void ForgetView(CView* view);

 protected:
  QString m_strTitle;
  UINT m_nIDHelp = 0;  // the resource id the frame was loaded from

 private:
  std::vector<CControlBar*> ControlBars() const;

  CView* m_pViewActive = nullptr;
  QPointer<QMenuBar> m_menuBar;
  std::unique_ptr<ui::CommandActions> m_actions;
  int m_idleClient = 0;
};

// CFrameWndEx: the frame of an application with the extended bars; here the
// same frame.
class CFrameWndEx : public CFrameWnd {
 public:
  using CFrameWnd::CFrameWnd;
};
