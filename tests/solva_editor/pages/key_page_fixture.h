// A stand-in for the editor's view: a window that owns the image, creates the
// three key pages inside a host window as the view does, wires them together
// and answers WM_KEYINFO as the view does (KEYINFO_MIRROR relabels the Default
// page), recording every message it receives.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "chip/config_image.h"
#include "chip/key_codes.h"
#include "platform/ui/window/wnd.h"
#include "solva_editor/controls/key_info_message.h"
#include "solva_editor/pages/tab_default.h"
#include "solva_editor/pages/tab_fn1.h"
#include "solva_editor/pages/tab_fn2.h"

namespace keypagetest {

struct KeyInfo {
  WPARAM wParam;
  LPARAM lParam;
  friend bool operator==(const KeyInfo&, const KeyInfo&) = default;
};

class FakeView : public CWnd {
 public:
  FakeView() {
    MapMessage(WM_KEYINFO, [this](WPARAM w, LPARAM l) {
      received.push_back({w, l});
      if (w == KEYINFO_MIRROR && defaultPage) defaultPage->UpdateAllKeys();
      return LRESULT{0};
    });
  }
  std::vector<KeyInfo> received;
  CTabDefault* defaultPage = nullptr;
};

class KeyPagesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(view.Create(QString(), WS_VISIBLE, CRect(0, 0, 800, 600), nullptr));
    ASSERT_TRUE(tabs.Create(QString(), WS_CHILD | WS_VISIBLE, CRect(10, 40, 790, 590), &view));
    ASSERT_TRUE(defaultPage.Create(&tabs));
    ASSERT_TRUE(fn1Page.Create(&tabs));
    ASSERT_TRUE(fn2Page.Create(&tabs));
    image = chip::blank_config_image();
    for (CKeyPage* page : Pages()) {
      page->m_pImage = &image;
      page->m_hViewWnd = view.m_hWnd;
      for (CCustomButton& key : page->m_keys) key.m_hNotifyWnd = view.m_hWnd;
    }
    defaultPage.m_pTabFn1 = &fn1Page;
    defaultPage.m_pTabFn2 = &fn2Page;
    view.defaultPage = &defaultPage;
  }

  std::vector<CKeyPage*> Pages() { return {&defaultPage, &fn1Page, &fn2Page}; }

  static constexpr int kDefaultLayer = 0x000;
  static constexpr int kFn1Layer = 0x300;
  static constexpr int kFn2Layer = 0x600;

  std::uint16_t Entry(int layer, int idx) const {
    return static_cast<std::uint16_t>(image[layer + 2 * idx] | image[layer + 2 * idx + 1] << 8);
  }
  void SetEntry(int layer, int idx, std::uint16_t code) {
    image[layer + 2 * idx] = code & 0xFF;
    image[layer + 2 * idx + 1] = code >> 8;
  }

  FakeView view;
  CWnd tabs;
  chip::ConfigImage image{};
  CTabDefault defaultPage;
  CTabFn1 fn1Page;
  CTabFn2 fn2Page;
};

}  // namespace keypagetest
