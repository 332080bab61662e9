/*
 * Applies the FN mirroring rules to the configuration image: an edit either writes the new code
 * into the paired layer or clears that layer's entry when it still holds the old code.
 * MirrorDefaultEdit serves the Default page and picks the FN layer by the code; MirrorFnEdit
 * serves an FN page and tests only that page's own layer.
 */
#include "solva_editor/pages/fn_mirroring.h"

#include "chip/key_codes.h"
#include "chip/keytables.h"

int LayerOffset(FnLayer layer) { return layer == FnLayer::Fn1 ? chip::FN1_LAYER_OFFSET : chip::FN2_LAYER_OFFSET; }

bool BelongsToLayer(FnLayer layer, std::uint16_t code) {
  if (code == chip::KEYCODE_NONE) return false;
  return layer == FnLayer::Fn1 ? chip::passes_fn1_test(code) : chip::passes_fn2_test(code);
}

std::optional<FnLayer> FnLayerOfCode(std::uint16_t code) {
  // FN1 is tested first, so a code that passes both tests belongs to FN1 only.
  if (BelongsToLayer(FnLayer::Fn1, code)) return FnLayer::Fn1;
  if (BelongsToLayer(FnLayer::Fn2, code)) return FnLayer::Fn2;
  return std::nullopt;
}

namespace {

// Clears entry idx of the layer at `offset` when it is still the copy of
// oldCode that an earlier edit made.
bool ClearCopy(chip::ConfigImage& image, int offset, int idx, std::uint16_t oldCode, std::uint16_t newCode) {
  // Nothing is cleared when the code did not change, or when the entry now holds a code other than
  // the old one.
  if (newCode == oldCode || chip::layer_entry(image, offset, idx) != oldCode) return false;
  chip::set_layer_entry(image, offset, idx, chip::KEYCODE_NONE);
  return true;
}

}  // namespace

DefaultEditMirror MirrorDefaultEdit(chip::ConfigImage& image, int idx, std::uint16_t oldCode, std::uint16_t newCode) {
  DefaultEditMirror result;
  result.copiedTo = FnLayerOfCode(newCode);
  if (result.copiedTo) chip::set_layer_entry(image, LayerOffset(*result.copiedTo), idx, newCode);

  const std::optional<FnLayer> copyOfOld = FnLayerOfCode(oldCode);
  // The old copy is left when the new code went to the same layer, since the write above has
  // already replaced that entry.
  if (copyOfOld && copyOfOld != result.copiedTo && ClearCopy(image, LayerOffset(*copyOfOld), idx, oldCode, newCode))
    (*copyOfOld == FnLayer::Fn1 ? result.fn1Cleared : result.fn2Cleared) = true;
  return result;
}

DefaultLayerChange MirrorFnEdit(chip::ConfigImage& image, FnLayer page, int idx, std::uint16_t oldCode,
                                std::uint16_t newCode) {
  if (BelongsToLayer(page, newCode)) {
    chip::set_layer_entry(image, chip::DEFAULT_LAYER_OFFSET, idx, newCode);
    return DefaultLayerChange::Copied;
  }
  // Only an old code that passes this page's own test can have a Default copy to clear.
  if (BelongsToLayer(page, oldCode) && ClearCopy(image, chip::DEFAULT_LAYER_OFFSET, idx, oldCode, newCode))
    return DefaultLayerChange::Cleared;
  return DefaultLayerChange::None;
}
