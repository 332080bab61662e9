#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPointer>
#include <QWidget>

#include "platform/ui/window/wnd.h"

namespace {

constexpr UINT WM_SELF_DESTROY = WM_APP + 7;

// A heap window that deletes itself once its window is gone, and destroys its
// own window from inside its handler.
class SelfClosingWnd : public CWnd {
 public:
  static inline int alive = 0;
  static inline std::vector<std::string> seen;
  SelfClosingWnd() {
    ++alive;
    MapMessage(WM_DESTROY, [](WPARAM, LPARAM) {
      seen.push_back("destroy");
      return LRESULT{0};
    });
    MapMessage(WM_SELF_DESTROY, [this](WPARAM, LPARAM) {
      const HWND self = m_hWnd;
      QPointer<QWidget> widget = GetWidget();
      DestroyWindow();
      // Inside the handler: the handle is unknown at once, the widget and this
      // object are still there.
      seen.push_back(IsWindow(self) ? "handle known" : "handle gone");
      seen.push_back(widget ? "widget there" : "widget gone");
      seen.push_back(alive == 1 ? "object there" : "object gone");
      return LRESULT{5};
    });
  }
  ~SelfClosingWnd() override { --alive; }
  void PostNcDestroy() override { delete this; }
};

TEST(WindowLifetime, WindowDestroyedFromItsOwnHandlerGoesAfterTheHandlerReturns) {
  SelfClosingWnd::seen.clear();
  auto* wnd = new SelfClosingWnd;
  ASSERT_TRUE(wnd->Create(QString(), 0, CRect(0, 0, 10, 10), nullptr));
  CWnd child;
  ASSERT_TRUE(child.Create(QString(), WS_CHILD, CRect(0, 0, 5, 5), wnd, 3));
  const HWND handle = wnd->m_hWnd;
  QPointer<QWidget> widget = wnd->GetWidget();
  EXPECT_EQ(SendMessage(handle, WM_SELF_DESTROY, 0, 0), 5);
  EXPECT_EQ(SelfClosingWnd::seen, (std::vector<std::string>{"destroy", "handle gone", "widget there", "object there"}));
  // The handler has returned: the object went, the widget follows when Qt is done.
  EXPECT_EQ(SelfClosingWnd::alive, 0);
  EXPECT_EQ(child.m_hWnd, nullptr);  // children go with their parent
  EXPECT_EQ(SendMessage(handle, WM_SELF_DESTROY, 0, 0), 0);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(widget.isNull());
}

TEST(WindowLifetime, DestroyedOutsideAnyHandlerGoesAtOnce) {
  SelfClosingWnd::seen.clear();
  auto* wnd = new SelfClosingWnd;
  ASSERT_TRUE(wnd->Create(QString(), 0, CRect(0, 0, 10, 10), nullptr));
  QPointer<QWidget> widget = wnd->GetWidget();
  wnd->DestroyWindow();
  EXPECT_TRUE(widget.isNull());
  EXPECT_EQ(SelfClosingWnd::alive, 0);
  EXPECT_EQ(SelfClosingWnd::seen, (std::vector<std::string>{"destroy"}));
}

}  // namespace
