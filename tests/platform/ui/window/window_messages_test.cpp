/*
 * Tests message delivery and basic window state on CWnd. It checks that SendMessage reaches a
 * mapped handler synchronously and returns its result, and that stale handles and children
 * destroyed with their parent get nothing. It also checks that a later MapCommand entry replaces
 * an earlier one, and that text, id, visibility, enable state, client size, fonts and paint
 * contexts behave as expected. ProbeWnd records each WM_PROBE and answers 42, so in these tests a
 * result of 0 together with an empty record shows that no handler ran.
 */
#include <gtest/gtest.h>

#include <QWidget>
#include <memory>

#include "platform/ui/controls/font.h"
#include "platform/ui/controls/paint_dc.h"
#include "platform/ui/window/wnd.h"

namespace {

// An application-range message, so no built-in handling mixes with the probe.
constexpr UINT WM_PROBE = WM_APP + 1;

class ProbeWnd : public CWnd {
 public:
  ProbeWnd() {
    MapMessage(WM_PROBE, [this](WPARAM w, LPARAM l) {
      received.emplace_back(w, l);
      return LRESULT{42};
    });
  }
  std::vector<std::pair<WPARAM, LPARAM>> received;
};

TEST(SendMessage, ReachesTheHandlerSynchronously) {
  ProbeWnd wnd;
  ASSERT_TRUE(wnd.Create(QString(), 0, CRect(0, 0, 10, 10), nullptr));
  // The handler's 42 comes back, and the message is recorded before SendMessage returns.
  EXPECT_EQ(SendMessage(wnd.m_hWnd, WM_PROBE, 7, 9), 42);
  ASSERT_EQ(wnd.received.size(), 1u);
  EXPECT_EQ(wnd.received[0], std::make_pair(WPARAM{7}, LPARAM{9}));
}

// A null handle delivers nothing and returns 0.
TEST(SendMessage, NullHandleGetsNothing) { EXPECT_EQ(SendMessage(nullptr, WM_PROBE, 1, 2), 0); }

TEST(SendMessage, DestroyedTargetIsHarmless) {
  HWND stale = nullptr;
  {
    ProbeWnd wnd;
    ASSERT_TRUE(wnd.Create(QString(), 0, CRect(0, 0, 10, 10), nullptr));
    stale = wnd.m_hWnd;
    EXPECT_TRUE(IsWindow(stale));
  }
  // Leaving the scope destroys the window, so its handle is no longer valid and maps to no CWnd.
  EXPECT_FALSE(IsWindow(stale));
  EXPECT_EQ(SendMessage(stale, WM_PROBE, 1, 2), 0);
  EXPECT_EQ(CWnd::FromHandle(stale), nullptr);

  ProbeWnd next;  // a new window never gets an old handle
  ASSERT_TRUE(next.Create(QString(), 0, CRect(0, 0, 10, 10), nullptr));
  EXPECT_NE(next.m_hWnd, stale);
  EXPECT_EQ(SendMessage(stale, WM_PROBE, 1, 2), 0);
  EXPECT_TRUE(next.received.empty());
}

TEST(SendMessage, WindowDestroyedWithItsParent) {
  auto parent = std::make_unique<CWnd>();
  ASSERT_TRUE(parent->Create(QString(), 0, CRect(0, 0, 100, 100), nullptr));
  ProbeWnd child;
  ASSERT_TRUE(child.Create(QString(), WS_CHILD | WS_VISIBLE, CRect(0, 0, 10, 10), parent.get(), 5));
  const HWND handle = child.m_hWnd;
  EXPECT_EQ(child.GetParent(), parent.get());
  EXPECT_EQ(parent->GetDlgItem(5), &child);
  // Destroying the parent also destroys the child's window; the child object survives with its
  // handle and widget cleared.
  parent.reset();
  EXPECT_EQ(child.m_hWnd, nullptr);
  EXPECT_EQ(child.GetWidget(), nullptr);
  EXPECT_EQ(SendMessage(handle, WM_PROBE, 1, 2), 0);
  EXPECT_TRUE(child.received.empty());
}

class CommandWnd : public CWnd {
 public:
  CommandWnd() {
    // Both entries map the same id and code; the second one replaces the first, so only "derived"
    // runs.
    MapCommand(10, BN_CLICKED, [this] { log.push_back("base"); });
    MapCommand(10, BN_CLICKED, [this] { log.push_back("derived"); });
  }
  std::vector<std::string> log;
};

TEST(CommandMap, LaterEntryWinsAndUnmappedIsNotHandled) {
  CommandWnd wnd;
  ASSERT_TRUE(wnd.Create(QString(), 0, CRect(0, 0, 10, 10), nullptr));
  // OnCommand returns true here only when an entry matches both the id and the notification code.
  EXPECT_TRUE(wnd.OnCommand(MAKEWPARAM(10, BN_CLICKED), 0));
  EXPECT_FALSE(wnd.OnCommand(MAKEWPARAM(10, 5), 0));
  EXPECT_FALSE(wnd.OnCommand(MAKEWPARAM(11, BN_CLICKED), 0));
  EXPECT_EQ(wnd.log, std::vector<std::string>{"derived"});
}

TEST(WindowState, TextEnableShowAndId) {
  CWnd parent;
  ASSERT_TRUE(parent.Create(QStringLiteral("Main"), 0, CRect(0, 0, 100, 100), nullptr));
  CWnd child;
  ASSERT_TRUE(child.Create(QString(), WS_CHILD, CRect(5, 6, 25, 36), &parent, 77));
  EXPECT_EQ(parent.GetWindowText(), QStringLiteral("Main"));
  EXPECT_EQ(child.GetDlgCtrlID(), 77);
  // Without WS_VISIBLE the child is created hidden; ShowWindow then sets the style bit.
  EXPECT_FALSE(child.GetStyle() & WS_VISIBLE);
  child.ShowWindow(SW_SHOW);
  EXPECT_TRUE(child.GetStyle() & WS_VISIBLE);
  EXPECT_TRUE(child.IsWindowEnabled());
  child.EnableWindow(FALSE);
  EXPECT_FALSE(child.IsWindowEnabled());
  // Disabling the window sets WS_DISABLED in its style.
  EXPECT_TRUE(child.GetStyle() & WS_DISABLED);
  CRect client;
  child.GetClientRect(&client);
  // The client size is the rect's 25 - 5 = 20 by 36 - 6 = 30; with no bars there is no inset.
  EXPECT_EQ(client, CRect(0, 0, 20, 30));
}

}  // namespace

namespace {

TEST(WindowState, PointFontGoesToTheWindow) {
  CFont font;
  // The size is in tenths of a point, so 80 becomes 8.0 points on the widget after SetFont.
  ASSERT_TRUE(font.CreatePointFont(80, QStringLiteral("MS Shell Dlg")));
  CWnd wnd;
  ASSERT_TRUE(wnd.Create(QString(), 0, CRect(0, 0, 10, 10), nullptr));
  wnd.SetFont(&font);
  EXPECT_DOUBLE_EQ(wnd.GetWidget()->font().pointSizeF(), 8.0);
  // A size of 0 fails.
  EXPECT_FALSE(CFont().CreatePointFont(0, QStringLiteral("Arial")));
}

TEST(WindowState, PaintContextOnlyWhilePainting) {
  CWnd wnd;
  ASSERT_TRUE(wnd.Create(QString(), 0, CRect(0, 0, 10, 10), nullptr));
  CPaintDC dc(&wnd);  // not inside WM_PAINT: nothing to paint on
  EXPECT_FALSE(dc.IsValid());
}

}  // namespace
