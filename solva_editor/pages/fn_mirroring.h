// FN mirroring: keeping the FN keys of the three key layers consistent.
//
// An FN code chosen on the Default layer is copied into the FN layer it belongs
// to: the FN1 layer when it passes the FN1 test, else the FN2 layer when it
// passes the FN2 test (the tests are the bit tests of chip/keytables.h, so
// 0xE0FF belongs to FN1 and 0x00FE to FN2). An FN code chosen on an FN layer is
// copied into the Default layer when it passes that layer's own test.
//
// Replacing a code removes its copy again, but only a copy: the entry in the
// other layer is cleared when this edit did not just write it, the new code
// differs from the old one, and the entry still holds the old code. A key the
// user set in the other layer himself is never erased. The empty code 0xFFFF
// is never copied and has no copy.
#pragma once

#include <cstdint>
#include <optional>

#include "chip/config_image.h"

enum class FnLayer { Fn1, Fn2 };

// Byte offset of a layer in the configuration image.
int LayerOffset(FnLayer layer);

// The FN layer a Default-layer code is copied into; none for codes that pass
// neither test and for 0xFFFF.
std::optional<FnLayer> FnLayerOfCode(std::uint16_t code);

// True when `code` passes the FN test of `layer` and is not 0xFFFF.
bool BelongsToLayer(FnLayer layer, std::uint16_t code);

// What an edit of the Default layer did to the FN layers.
struct DefaultEditMirror {
  std::optional<FnLayer> copiedTo;  // the layer that received the new code
  bool fn1Cleared = false;
  bool fn2Cleared = false;
};

// After entry idx of the Default layer changed from oldCode to newCode:
// copies newCode into its FN layer and clears the copy of oldCode.
DefaultEditMirror MirrorDefaultEdit(chip::ConfigImage& image, int idx, std::uint16_t oldCode, std::uint16_t newCode);

// What an edit of an FN layer did to the Default layer.
enum class DefaultLayerChange { None, Copied, Cleared };

// After entry idx of the FN layer `page` changed from oldCode to newCode:
// copies newCode into the Default layer, or clears the Default copy of oldCode.
DefaultLayerChange MirrorFnEdit(chip::ConfigImage& image, FnLayer page, int idx, std::uint16_t oldCode,
                                std::uint16_t newCode);
