#include "solva_editor/pages/fn_mirroring.h"

#include "chip/key_codes.h"
#include "chip/keytables.h"

int LayerOffset(FnLayer layer) { return layer == FnLayer::Fn1 ? chip::FN1_LAYER_OFFSET : chip::FN2_LAYER_OFFSET; }

bool BelongsToLayer(FnLayer layer, std::uint16_t code) {
  if (code == chip::KEYCODE_NONE) return false;
  return layer == FnLayer::Fn1 ? chip::passes_fn1_test(code) : chip::passes_fn2_test(code);
}

std::optional<FnLayer> FnLayerOfCode(std::uint16_t code) {
  if (BelongsToLayer(FnLayer::Fn1, code)) return FnLayer::Fn1;
  if (BelongsToLayer(FnLayer::Fn2, code)) return FnLayer::Fn2;
  return std::nullopt;
}

std::uint16_t LayerEntry(const chip::ConfigImage& image, int layerOffset, int idx) {
  return chip::read_key_code(image.data() + layerOffset, idx);
}

void SetLayerEntry(chip::ConfigImage& image, int layerOffset, int idx, std::uint16_t code) {
  chip::write_key_code(image.data() + layerOffset, idx, code);
}

namespace {

// Clears entry idx of the layer at `offset` when it is still the copy of
// oldCode that an earlier edit made.
bool ClearCopy(chip::ConfigImage& image, int offset, int idx, std::uint16_t oldCode, std::uint16_t newCode) {
  if (newCode == oldCode || LayerEntry(image, offset, idx) != oldCode) return false;
  SetLayerEntry(image, offset, idx, chip::KEYCODE_NONE);
  return true;
}

}  // namespace

DefaultEditMirror MirrorDefaultEdit(chip::ConfigImage& image, int idx, std::uint16_t oldCode, std::uint16_t newCode) {
  DefaultEditMirror result;
  result.copiedTo = FnLayerOfCode(newCode);
  if (result.copiedTo) SetLayerEntry(image, LayerOffset(*result.copiedTo), idx, newCode);

  const std::optional<FnLayer> copyOfOld = FnLayerOfCode(oldCode);
  if (copyOfOld && copyOfOld != result.copiedTo && ClearCopy(image, LayerOffset(*copyOfOld), idx, oldCode, newCode))
    (*copyOfOld == FnLayer::Fn1 ? result.fn1Cleared : result.fn2Cleared) = true;
  return result;
}

DefaultLayerChange MirrorFnEdit(chip::ConfigImage& image, FnLayer page, int idx, std::uint16_t oldCode,
                                std::uint16_t newCode) {
  if (BelongsToLayer(page, newCode)) {
    SetLayerEntry(image, chip::DEFAULT_LAYER_OFFSET, idx, newCode);
    return DefaultLayerChange::Copied;
  }
  if (BelongsToLayer(page, oldCode) && ClearCopy(image, chip::DEFAULT_LAYER_OFFSET, idx, oldCode, newCode))
    return DefaultLayerChange::Cleared;
  return DefaultLayerChange::None;
}
