/*
 * Checks the functions that mirror an FN key between the Default layer and the FN1 and FN2 layers
 * at one key slot. ImageWith builds a config image holding chosen entries at key kIdx, the
 * mirroring function edits it in place, and LayersOf reads the three entries back. Each table row
 * is one edit, with the entries before and after and what the function reported. OnlyKeyIdxDiffers
 * then proves that no byte outside that key's three entries changed.
 */
#include "solva_editor/pages/fn_mirroring.h"

#include <gtest/gtest.h>

#include "chip/key_codes.h"

namespace {

constexpr int kIdx = 53;
// The code the case names call None; a Layers left at its defaults holds it in all three layers.
constexpr std::uint16_t kNone = 0xFFFF;

// An image whose three layers hold the given entries at key kIdx; everything
// else is empty.
struct Layers {
  std::uint16_t defaultEntry = kNone;
  std::uint16_t fn1 = kNone;
  std::uint16_t fn2 = kNone;
};

// Entries are stored low byte first, each layer starting at its own offset; with kIdx 53 the
// Default entry fills bytes 106 and 107, FN1 fills 0x36A and 0x36B, and FN2 fills 0x66A and 0x66B.
chip::ConfigImage ImageWith(const Layers& l) {
  chip::ConfigImage image = chip::blank_config_image();
  image[0x000 + 2 * kIdx] = l.defaultEntry & 0xFF;
  image[0x000 + 2 * kIdx + 1] = l.defaultEntry >> 8;
  image[0x300 + 2 * kIdx] = l.fn1 & 0xFF;
  image[0x300 + 2 * kIdx + 1] = l.fn1 >> 8;
  image[0x600 + 2 * kIdx] = l.fn2 & 0xFF;
  image[0x600 + 2 * kIdx + 1] = l.fn2 >> 8;
  return image;
}

// Reads the same slots in the same byte order, so LayersOf(ImageWith(l)) returns l unchanged.
Layers LayersOf(const chip::ConfigImage& image) {
  auto at = [&](int offset) {
    return static_cast<std::uint16_t>(image[offset + 2 * kIdx] | image[offset + 2 * kIdx + 1] << 8);
  };
  return Layers{at(0x000), at(0x300), at(0x600)};
}

// Below 0x900 the image is taken as three 0x300-byte layers, and the two bytes of key kIdx in each
// layer are skipped; from 0x900 on, every byte must match. For example, i = 0x36A gives inLayer
// 106 = 2 * kIdx, which is skipped.
bool OnlyKeyIdxDiffers(const chip::ConfigImage& a, const chip::ConfigImage& b) {
  for (int i = 0; i < chip::CONFIG_IMAGE_SIZE; ++i) {
    const int inLayer = i % 0x300;
    if (i < 0x900 && (inLayer == 2 * kIdx || inLayer == 2 * kIdx + 1)) continue;
    if (a[i] != b[i]) return false;
  }
  return true;
}

// One Default-layer edit: the layers before (the Default entry already holds
// the new code, as the page stores it before mirroring), the layers after and
// what was reported.
struct DefaultCase {
  const char* what;
  std::uint16_t oldCode, newCode;
  std::uint16_t fn1Before, fn2Before;
  std::uint16_t fn1After, fn2After;
  // Empty when no layer received a copy; the two flags report which FN layers had a copy removed.
  std::optional<FnLayer> copiedTo;
  bool fn1Cleared, fn2Cleared;
};

// An FN layer entry that differs from oldCode counts as the user's own key and stays as it is. In
// "FN1 to A keeps the user's own FN1 key", FN1 holds 0x0007 rather than the old 0x00FF, so it
// stays 0x0007.
const DefaultCase kDefaultCases[] = {
    {"A to FN1 copies into FN1", 0x0004, 0x00FF, kNone, kNone, 0x00FF, kNone, FnLayer::Fn1, false, false},
    {"FN1 to Locking FN1 overwrites the copy", 0x00FF, 0x00FD, 0x00FF, kNone, 0x00FD, kNone, FnLayer::Fn1, false,
     false},
    {"FN1 to FN2 moves the copy", 0x00FF, 0x00FE, 0x00FF, kNone, kNone, 0x00FE, FnLayer::Fn2, true, false},
    {"FN1 to None clears the copy", 0x00FF, kNone, 0x00FF, kNone, kNone, kNone, std::nullopt, true, false},
    {"A to None leaves both", 0x0004, kNone, 0x0005, 0x0006, 0x0005, 0x0006, std::nullopt, false, false},
    {"A to L-CTRL with FN1 copies into FN1", 0x0004, 0xE0FF, kNone, kNone, 0xE0FF, kNone, FnLayer::Fn1, false, false},
    {"L-CTRL with FN1 to A clears the FN1 copy", 0xE0FF, 0x0004, 0xE0FF, kNone, kNone, kNone, std::nullopt, true,
     false},
    {"FN2 to FN1 clears the FN2 copy", 0x00FE, 0x00FF, kNone, 0x00FE, 0x00FF, kNone, FnLayer::Fn1, false, true},
    {"Sticky FN2 to B clears the FN2 copy", 0x00FA, 0x0005, kNone, 0x00FA, kNone, kNone, std::nullopt, false, true},
    {"FN1 to A keeps the user's own FN1 key", 0x00FF, 0x0004, 0x0007, kNone, 0x0007, kNone, std::nullopt, false, false},
    {"FN2 to A keeps the user's own FN2 key", 0x00FE, 0x0004, kNone, 0x0008, kNone, 0x0008, std::nullopt, false, false},
    {"FN1 to FN2 keeps a user's FN1 key and overwrites FN2", 0x00FF, 0x00FE, 0x0009, 0x000A, 0x0009, 0x00FE,
     FnLayer::Fn2, false, false},
    {"FN1 chosen again clears nothing", 0x00FF, 0x00FF, 0x00FF, kNone, 0x00FF, kNone, FnLayer::Fn1, false, false},
    {"FN2 chosen again keeps FN2", 0x00FE, 0x00FE, kNone, 0x00FE, kNone, 0x00FE, FnLayer::Fn2, false, false},
    {"an FN1 code never touches the FN2 layer", 0x00FF, 0x0004, kNone, 0x00FF, kNone, 0x00FF, std::nullopt, false,
     false},
    {"None to A: the empty code has no copy", kNone, 0x0004, kNone, kNone, kNone, kNone, std::nullopt, false, false},
    {"a macro is no FN code", 0x0004, 0x02AF, kNone, kNone, kNone, kNone, std::nullopt, false, false},
};

TEST(FnMirroring, DefaultLayerEdits) {
  for (const DefaultCase& c : kDefaultCases) {
    SCOPED_TRACE(c.what);
    // The Default entry already holds newCode, matching the state MirrorDefaultEdit is called in.
    chip::ConfigImage image = ImageWith({c.newCode, c.fn1Before, c.fn2Before});
    const chip::ConfigImage before = image;
    const DefaultEditMirror m = MirrorDefaultEdit(image, kIdx, c.oldCode, c.newCode);
    const Layers after = LayersOf(image);
    EXPECT_EQ(after.defaultEntry, c.newCode);
    EXPECT_EQ(after.fn1, c.fn1After);
    EXPECT_EQ(after.fn2, c.fn2After);
    EXPECT_EQ(m.copiedTo, c.copiedTo);
    EXPECT_EQ(m.fn1Cleared, c.fn1Cleared);
    EXPECT_EQ(m.fn2Cleared, c.fn2Cleared);
    // Checks against the copy taken before the call, so a write to any other key or any other
    // region fails the case.
    EXPECT_TRUE(OnlyKeyIdxDiffers(image, before));
  }
}

struct FnCase {
  const char* what;
  FnLayer page;
  std::uint16_t oldCode, newCode;
  std::uint16_t defaultBefore, defaultAfter;
  DefaultLayerChange change;
};

const FnCase kFnCases[] = {
    {"FN2 page: A to FN1 copies into Default", FnLayer::Fn2, 0x0004, 0x00FF, 0x0004, 0x00FF,
     DefaultLayerChange::Copied},
    {"FN2 page: FN2 to A clears the Default copy", FnLayer::Fn2, 0x00FE, 0x0004, 0x00FE, kNone,
     DefaultLayerChange::Cleared},
    {"FN1 page: A to FN2 copies nothing", FnLayer::Fn1, 0x0004, 0x00FE, 0x0004, 0x0004, DefaultLayerChange::None},
    {"FN1 page: A to FN1 copies into Default", FnLayer::Fn1, 0x0004, 0x00FF, kNone, 0x00FF, DefaultLayerChange::Copied},
    {"FN1 page: FN1 to None clears the Default copy", FnLayer::Fn1, 0x00FF, kNone, 0x00FF, kNone,
     DefaultLayerChange::Cleared},
    {"FN1 page: L-CTRL with FN1 to A clears the Default copy", FnLayer::Fn1, 0xE0FF, 0x0004, 0xE0FF, kNone,
     DefaultLayerChange::Cleared},
    {"FN1 page: FN1 to A keeps the user's own Default key", FnLayer::Fn1, 0x00FF, 0x0004, 0x0016, 0x0016,
     DefaultLayerChange::None},
    {"FN2 page: FN2 to A keeps the user's own Default key", FnLayer::Fn2, 0x00FE, 0x0004, 0x0016, 0x0016,
     DefaultLayerChange::None},
    {"FN2 page: FN1 to A clears the Default copy (FN1 passes the FN2 test)", FnLayer::Fn2, 0x00FF, 0x0004, 0x00FF,
     kNone, DefaultLayerChange::Cleared},
    {"FN1 page: FN2 to A is no copy of the FN1 page", FnLayer::Fn1, 0x00FE, 0x0004, 0x00FE, 0x00FE,
     DefaultLayerChange::None},
    {"FN1 page: FN1 chosen again copies again", FnLayer::Fn1, 0x00FF, 0x00FF, 0x00FF, 0x00FF,
     DefaultLayerChange::Copied},
    {"FN2 page: None to A changes nothing", FnLayer::Fn2, kNone, 0x0004, kNone, kNone, DefaultLayerChange::None},
    {"FN1 page: A to None changes nothing", FnLayer::Fn1, 0x0004, kNone, 0x0004, 0x0004, DefaultLayerChange::None},
};

TEST(FnMirroring, FnLayerEdits) {
  for (const FnCase& c : kFnCases) {
    SCOPED_TRACE(c.what);
    // Fills the layer the page does not edit, so a write to the wrong FN layer shows up as a
    // change to 0x0011.
    const std::uint16_t other = 0x0011;  // the other FN layer's entry is never touched
    // The edited page's entry already holds newCode; only the Default entry may change.
    chip::ConfigImage image = c.page == FnLayer::Fn1 ? ImageWith({c.defaultBefore, c.newCode, other})
                                                     : ImageWith({c.defaultBefore, other, c.newCode});
    const chip::ConfigImage before = image;
    EXPECT_EQ(MirrorFnEdit(image, c.page, kIdx, c.oldCode, c.newCode), c.change);
    const Layers after = LayersOf(image);
    EXPECT_EQ(after.defaultEntry, c.defaultAfter);
    // The page's own entry must keep newCode, whatever happens to the Default entry.
    EXPECT_EQ(c.page == FnLayer::Fn1 ? after.fn1 : after.fn2, c.newCode);
    EXPECT_EQ(c.page == FnLayer::Fn1 ? after.fn2 : after.fn1, other);
    EXPECT_TRUE(OnlyKeyIdxDiffers(image, before));
  }
}

// These expectations fix which layer each code maps to. BelongsToLayer(Fn2, 0x00FF) is true while
// BelongsToLayer(Fn1, 0x00FE) is false, which is why an FN1 code edited on the FN2 page clears the
// Default copy. The None code belongs to no layer.
TEST(FnMirroring, LayerOfACodeFollowsTheBitTests) {
  EXPECT_EQ(FnLayerOfCode(0x00FF), FnLayer::Fn1);
  EXPECT_EQ(FnLayerOfCode(0x00FD), FnLayer::Fn1);
  EXPECT_EQ(FnLayerOfCode(0x00FB), FnLayer::Fn1);
  EXPECT_EQ(FnLayerOfCode(0xE0FF), FnLayer::Fn1);
  EXPECT_EQ(FnLayerOfCode(0x00FE), FnLayer::Fn2);
  EXPECT_EQ(FnLayerOfCode(0x00FC), FnLayer::Fn2);
  EXPECT_EQ(FnLayerOfCode(0x00FA), FnLayer::Fn2);
  EXPECT_EQ(FnLayerOfCode(0x01FE), FnLayer::Fn2);
  EXPECT_EQ(FnLayerOfCode(0x00F9), std::nullopt);
  EXPECT_EQ(FnLayerOfCode(0x0004), std::nullopt);
  EXPECT_EQ(FnLayerOfCode(0xFFFF), std::nullopt);
  EXPECT_TRUE(BelongsToLayer(FnLayer::Fn2, 0x00FF));
  EXPECT_FALSE(BelongsToLayer(FnLayer::Fn1, 0x00FE));
  EXPECT_FALSE(BelongsToLayer(FnLayer::Fn2, 0xFFFF));
}

}  // namespace
