/*
 * Drives clicks on the key buttons of the three key pages and checks what the key dialog's
 * scripted answer does to the shared configuration image, to the captions, and to the messages the
 * fake view records. Each test queues an answer in a KeyDialogScript and performs the click inside
 * script.Run, which lets the dialog take the answer. It then reads the layers back through the
 * fixture's Entry. The Default-page tests check that an FN code chosen there is copied into the
 * matching FN layer and removed again. The FN-page tests check the reverse copy into the Default
 * layer, which the page reports to the view as WM_KEYINFO with KEYINFO_MIRROR. The keyboard
 * fixture at the end checks that Enter on a focused key opens the dialog and that Escape leaves
 * the page shown.
 */
#include <gtest/gtest.h>

#include <QPushButton>

#include "tests/platform/ui/ui_test_support.h"
#include "tests/solva_editor/dialogs/key_dialog_script.h"
#include "tests/solva_editor/pages/key_page_fixture.h"

namespace {

using keypagetest::KeyInfo;

// The empty entry. Untouched keys of the fixture's blank image read as this code, as the openedOn
// checks on keys the test never set show.
constexpr std::uint16_t kNone = 0xFFFF;
constexpr std::uint16_t kA = 0x0004;
constexpr std::uint16_t kFn1 = 0x00FF;
constexpr std::uint16_t kLockingFn1 = 0x00FD;
constexpr std::uint16_t kFn2 = 0x00FE;
// Index 53 follows the grid's row-major rule idx = 16 * y + x: 16 * 3 + 5 = 53.
constexpr int kKey = 53;  // X 5, Y 3

class KeyClickTest : public keypagetest::KeyPagesTest {
 protected:
  // Clicks key idx of the page; the dialog chooses `answer` (nothing: Cancel).
  void Click(CKeyPage& page, int idx, std::optional<std::uint16_t> answer) {
    // Exactly one answer is queued per click, so the dialog must consume it during Run.
    script.answers.push_back(answer);
    // The click goes through the key's QPushButton widget rather than a page method, so it reaches
    // the page by the button's own notification path.
    script.Run([&] { static_cast<QPushButton*>(page.m_keys[idx].GetWidget())->click(); });
    // An answer still queued means no dialog took it. ASSERT stops the test here, because the
    // later checks would be meaningless.
    ASSERT_TRUE(script.answers.empty()) << "no key dialog opened";
  }
  // Defaults to kKey because most tests look only at that one key.
  QString Caption(const CKeyPage& page, int idx = kKey) const { return page.m_keys[idx].m_strCaption; }

  // Shared by every click of a test: answers drain as dialogs open, and openedOn gathers, in
  // order, the entry each dialog was opened on.
  keypagetest::KeyDialogScript script;
};

// The dialog opens on the key's current entry, here 0xE104. The chosen code is written back and
// shown with the Default page's class colour. Because it is not an FN code, both FN layers stay
// kNone and the view receives nothing.
TEST_F(KeyClickTest, TheDialogOpensOnTheKeysEntryAndItsChoiceIsStoredAndShown) {
  SetEntry(kDefaultLayer, kKey, 0xE104);
  Click(defaultPage, kKey, 0x0104);
  EXPECT_EQ(script.openedOn, std::vector<std::uint16_t>{0xE104});
  EXPECT_EQ(Entry(kDefaultLayer, kKey), 0x0104);
  EXPECT_EQ(Caption(defaultPage), QStringLiteral("Media\nRewind"));
  EXPECT_EQ(defaultPage.m_keys[kKey].m_crText, 0xFF006400u);
  EXPECT_EQ(Entry(kFn1Layer, kKey), kNone);
  EXPECT_EQ(Entry(kFn2Layer, kKey), kNone);
  EXPECT_TRUE(view.received.empty());

  // Key 383 on FN2 was never set, so its dialog opens on kNone. FN pages leave the caption in
  // black (0xFF000000), not in the class colour the Default page would use.
  Click(fn2Page, 383, 0x0205);
  EXPECT_EQ(script.openedOn.back(), kNone);
  EXPECT_EQ(Entry(kFn2Layer, 383), 0x0205);
  EXPECT_EQ(Caption(fn2Page, 383), QStringLiteral("Macro\n#5"));
  EXPECT_EQ(fn2Page.m_keys[383].m_crText, 0xFF000000u);
}

// A nullopt answer is Cancel. The whole image is compared with a copy taken beforehand, so any
// stray write fails the test. fn1Page's caption stays empty because only a completed choice
// relabels it, even though its layer holds kFn1.
TEST_F(KeyClickTest, CancelChangesNothing) {
  SetEntry(kDefaultLayer, kKey, kFn1);
  SetEntry(kFn1Layer, kKey, kFn1);
  defaultPage.SetKeyLabel(kKey, kFn1);
  const chip::ConfigImage before = image;
  Click(defaultPage, kKey, std::nullopt);
  Click(fn1Page, kKey, std::nullopt);
  EXPECT_EQ(script.openedOn, (std::vector<std::uint16_t>{kFn1, kFn1}));
  EXPECT_EQ(image, before);
  EXPECT_EQ(Caption(defaultPage), QStringLiteral("FN1"));
  EXPECT_TRUE(Caption(fn1Page).isEmpty());
  EXPECT_TRUE(view.received.empty());
}

// Choosing FN1 on the Default page writes the same code into the FN1 layer at the same index and
// labels that key too. Choosing locking FN1 replaces the copy, and choosing kNone removes it along
// with the Default entry.
TEST_F(KeyClickTest, DefaultFn1IsCopiedThenReplacedThenCleared) {
  SetEntry(kDefaultLayer, kKey, kA);
  Click(defaultPage, kKey, kFn1);
  EXPECT_EQ(Entry(kFn1Layer, kKey), kFn1);
  EXPECT_EQ(Caption(fn1Page), QStringLiteral("FN1"));
  EXPECT_EQ(Caption(defaultPage), QStringLiteral("FN1"));

  Click(defaultPage, kKey, kLockingFn1);
  EXPECT_EQ(Entry(kFn1Layer, kKey), kLockingFn1);
  EXPECT_EQ(Caption(fn1Page), QStringLiteral("Lock FN1"));

  Click(defaultPage, kKey, kNone);
  EXPECT_EQ(Entry(kDefaultLayer, kKey), kNone);
  EXPECT_EQ(Entry(kFn1Layer, kKey), kNone);
  EXPECT_TRUE(Caption(fn1Page).isEmpty());
  EXPECT_EQ(Entry(kFn2Layer, kKey), kNone);
  EXPECT_TRUE(view.received.empty());  // the Default page relabels the FN pages itself
}

// Switching the Default key from FN1 to FN2 writes the copy into FN2 and clears the old FN1 copy
// along with its caption.
TEST_F(KeyClickTest, DefaultFn1ToFn2MovesTheCopy) {
  Click(defaultPage, kKey, kFn1);
  Click(defaultPage, kKey, kFn2);
  EXPECT_EQ(Entry(kFn2Layer, kKey), kFn2);
  EXPECT_EQ(Caption(fn2Page), QStringLiteral("FN2"));
  EXPECT_EQ(Entry(kFn1Layer, kKey), kNone);
  EXPECT_TRUE(Caption(fn1Page).isEmpty());
}

// The reverse switch: the FN2 copy is cleared once FN1 takes over.
TEST_F(KeyClickTest, DefaultFn2ToFn1ClearsTheFn2Copy) {
  Click(defaultPage, kKey, kFn2);
  EXPECT_EQ(Entry(kFn2Layer, kKey), kFn2);
  Click(defaultPage, kKey, kFn1);
  EXPECT_EQ(Entry(kFn1Layer, kKey), kFn1);
  EXPECT_EQ(Caption(fn1Page), QStringLiteral("FN1"));
  EXPECT_EQ(Entry(kFn2Layer, kKey), kNone);
  EXPECT_TRUE(Caption(fn2Page).isEmpty());
}

// FN-layer entries that are not copies of the Default key's FN code (0x0005, 0x0006) survive when
// the Default key is cleared.
TEST_F(KeyClickTest, DefaultPlainKeyToNoneLeavesBothFnLayers) {
  SetEntry(kDefaultLayer, kKey, kA);
  SetEntry(kFn1Layer, kKey, 0x0005);
  SetEntry(kFn2Layer, kKey, 0x0006);
  Click(defaultPage, kKey, kNone);
  EXPECT_EQ(Entry(kDefaultLayer, kKey), kNone);
  EXPECT_EQ(Entry(kFn1Layer, kKey), 0x0005);
  EXPECT_EQ(Entry(kFn2Layer, kKey), 0x0006);
}

// A Default code combining a modifier with FN1, shown on the Default page as "L-CTRL\nFN1", is
// copied whole into the FN1 layer. Replacing it with a plain key clears that copy again.
TEST_F(KeyClickTest, DefaultModifierWithFn1IsCopiedAsFn1AndClearedAgain) {
  SetEntry(kDefaultLayer, kKey, kA);
  Click(defaultPage, kKey, 0xE0FF);
  EXPECT_EQ(Entry(kFn1Layer, kKey), 0xE0FF);
  EXPECT_EQ(Caption(fn1Page), QStringLiteral("FN1"));  // the key's label alone, without the modifier
  EXPECT_EQ(Caption(defaultPage), QStringLiteral("L-CTRL\nFN1"));

  Click(defaultPage, kKey, kA);
  EXPECT_EQ(Entry(kFn1Layer, kKey), kNone);
  EXPECT_TRUE(Caption(fn1Page).isEmpty());
}

// Once the user has put their own key (0x0007) on FN1, it no longer equals the copied FN code.
// Changing the Default key therefore leaves it in place.
TEST_F(KeyClickTest, DefaultNeverErasesAUsersOwnKeyInAnFnLayer) {
  Click(defaultPage, kKey, kFn1);
  Click(fn1Page, kKey, 0x0007);  // the user's own key on FN1
  Click(defaultPage, kKey, kA);
  EXPECT_EQ(Entry(kFn1Layer, kKey), 0x0007);
  EXPECT_EQ(Caption(fn1Page), QStringLiteral("D"));

  // Key 54 checks the same rule for FN2: the switch to FN1 still writes the FN1 copy but keeps the
  // user's 0x0008 on FN2.
  Click(defaultPage, 54, kFn2);
  Click(fn2Page, 54, 0x0008);
  Click(defaultPage, 54, kFn1);
  EXPECT_EQ(Entry(kFn2Layer, 54), 0x0008);
  EXPECT_EQ(Entry(kFn1Layer, 54), kFn1);
}

// An FN page choosing its own FN code writes it into the Default layer too. It tells the view with
// one WM_KEYINFO whose lParam is 0 when the copy is written; the next test shows 1 when it is
// cleared.
TEST_F(KeyClickTest, FnPageCopiesItsFnCodeIntoTheDefaultLayerAndTellsTheView) {
  SetEntry(kDefaultLayer, kKey, kA);
  SetEntry(kFn2Layer, kKey, kA);
  Click(fn2Page, kKey, kFn1);
  EXPECT_EQ(Entry(kFn2Layer, kKey), kFn1);
  EXPECT_EQ(Entry(kDefaultLayer, kKey), kFn1);
  EXPECT_EQ(view.received, (std::vector<KeyInfo>{{KEYINFO_MIRROR, 0}}));
  EXPECT_EQ(Caption(defaultPage), QStringLiteral("FN1"));  // relabelled by the view before the click ended
  EXPECT_EQ(Entry(kFn1Layer, kKey), kNone);                // the other FN layer is never changed
}

TEST_F(KeyClickTest, FnPageReplacingItsFnCodeClearsTheDefaultCopy) {
  SetEntry(kDefaultLayer, kKey, kFn2);
  SetEntry(kFn2Layer, kKey, kFn2);
  defaultPage.SetKeyLabel(kKey, kFn2);
  Click(fn2Page, kKey, kA);
  EXPECT_EQ(Entry(kDefaultLayer, kKey), kNone);
  EXPECT_EQ(view.received, (std::vector<KeyInfo>{{KEYINFO_MIRROR, 1}}));
  EXPECT_TRUE(Caption(defaultPage).isEmpty());
}

// The Default entry 0x0016 is not FN1's code, so it is kept and no message is sent.
TEST_F(KeyClickTest, FnPageKeepsAUsersOwnDefaultKey) {
  SetEntry(kFn1Layer, kKey, kFn1);
  SetEntry(kDefaultLayer, kKey, 0x0016);
  Click(fn1Page, kKey, kA);
  EXPECT_EQ(Entry(kDefaultLayer, kKey), 0x0016);
  EXPECT_TRUE(view.received.empty());
}

// The FN1 page copies only FN1's code. Choosing FN2 there changes just the FN1 layer and its
// caption.
TEST_F(KeyClickTest, Fn1PageCopiesNoFn2Code) {
  SetEntry(kDefaultLayer, kKey, kA);
  Click(fn1Page, kKey, kFn2);
  EXPECT_EQ(Entry(kFn1Layer, kKey), kFn2);
  EXPECT_EQ(Caption(fn1Page), QStringLiteral("FN2"));
  EXPECT_EQ(Entry(kDefaultLayer, kKey), kA);
  EXPECT_TRUE(view.received.empty());
}

// Key ids are the page's first id plus the index, Default starting at 2401. Each command here
// misses a key: a notification other than BN_CLICKED, the Default page's id on FN1, 4785 = 4401 +
// 384 one past FN2's last key, and 2400 one below the first. unscripted == 0 shows no dialog
// opened at all.
TEST_F(KeyClickTest, OnlyClicksOfKeyButtonsOpenTheDialog) {
  script.Run([&] {
    defaultPage.SendMessage(WM_COMMAND, MAKEWPARAM(2401 + kKey, 1));       // another notification
    fn1Page.SendMessage(WM_COMMAND, MAKEWPARAM(2401 + kKey, BN_CLICKED));  // the Default page's id
    fn2Page.SendMessage(WM_COMMAND, MAKEWPARAM(4785, BN_CLICKED));         // past the last key
    defaultPage.SendMessage(WM_COMMAND, MAKEWPARAM(2400, BN_CLICKED));
  });
  EXPECT_TRUE(script.openedOn.empty());
  EXPECT_EQ(script.unscripted, 0);

  // 4784 = 4401 + 383 is FN2's last key and does open the dialog.
  script.answers.push_back(0x0006);
  script.Run([&] { fn2Page.SendMessage(WM_COMMAND, MAKEWPARAM(4784, BN_CLICKED)); });
  EXPECT_EQ(Entry(kFn2Layer, 383), 0x0006);
}

// A page created without an image (m_pImage still null) opens no dialog when clicked.
TEST_F(KeyClickTest, WithoutAnImageAClickOpensNothing) {
  CTabDefault loose;
  ASSERT_TRUE(loose.Create(&tabs));
  script.Run([&] { static_cast<QPushButton*>(loose.m_keys[0].GetWidget())->click(); });
  EXPECT_TRUE(script.openedOn.empty());
}

// With both FN page pointers null, the FN1 layer is still written and cleared. The layer copy does
// not depend on those pointers.
TEST_F(KeyClickTest, WithoutFnPagesTheDefaultPageStillMirrorsTheLayers) {
  defaultPage.m_pTabFn1 = nullptr;
  defaultPage.m_pTabFn2 = nullptr;
  Click(defaultPage, kKey, kFn1);
  EXPECT_EQ(Entry(kFn1Layer, kKey), kFn1);
  Click(defaultPage, kKey, kA);
  EXPECT_EQ(Entry(kFn1Layer, kKey), kNone);
}

}  // namespace

namespace {

// Reuses the click fixture but drives keys from the keyboard, so focus must be on key 53 of a
// shown page.
class KeyPageKeyboardTest : public KeyClickTest {
 protected:
  void SetUp() override {
    KeyClickTest::SetUp();
    defaultPage.ShowWindow(SW_SHOW);
    // Activates the view's window before focusing the key, so the focus set next lands in an
    // active window.
    view.GetWidget()->activateWindow();
    defaultPage.m_keys[kKey].SetFocus();
    ASSERT_TRUE(defaultPage.IsWindowVisible());
  }
  QWidget* FocusedKey() { return defaultPage.m_keys[kKey].GetWidget(); }
};

TEST_F(KeyPageKeyboardTest, EnterOnAFocusedKeyOpensItsDialog) {
  script.answers.push_back(kA);
  // Return on the focused button opens the key's dialog like a click, here on the untouched entry
  // kNone.
  script.Run([&] { uitest::TapKey(FocusedKey(), Qt::Key_Return, 28); });
  EXPECT_EQ(script.openedOn, std::vector<std::uint16_t>{kNone});
  EXPECT_EQ(Entry(kDefaultLayer, kKey), kA);
  EXPECT_TRUE(defaultPage.IsWindowVisible());
}

// Escape, IDOK and IDCANCEL, which would end an ordinary dialog, leave this child page visible and
// open no key dialog.
TEST_F(KeyPageKeyboardTest, EscapeLeavesThePageShown) {
  script.Run([&] { uitest::TapKey(FocusedKey(), Qt::Key_Escape, 1); });
  EXPECT_TRUE(defaultPage.IsWindowVisible());
  EXPECT_TRUE(script.openedOn.empty());
  defaultPage.SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED));
  defaultPage.SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED));
  EXPECT_TRUE(defaultPage.IsWindowVisible());
}

}  // namespace
