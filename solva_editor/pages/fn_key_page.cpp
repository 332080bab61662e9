/*
 * Lets an FN page relabel its own keys and passes its edits to the FN mirroring, telling the view
 * whether the Default layer received or lost a copy.
 */
#include "solva_editor/pages/fn_key_page.h"

#include "solva_editor/controls/key_info_message.h"

namespace {
constexpr LPARAM kDefaultCopied = 0;
constexpr LPARAM kDefaultCleared = 1;
}  // namespace

CFnKeyPage::CFnKeyPage(const Kind& kind, FnLayer layer, CWnd* parent) : CKeyPage(kind, parent), m_layer(layer) {}

void CFnKeyPage::SetPageKeyText(int idx, const QString& text) {
  if (idx < 0 || idx >= kKeys) return;
  // The second caption line is always emptied.
  m_keys[idx].SetText(text, QString());
}

void CFnKeyPage::MirrorEdit(int idx, WORD oldCode, WORD newCode, const QString&) {
  // A None result sends nothing, so the view hears only when Default entry idx really changed.
  switch (MirrorFnEdit(*m_pImage, m_layer, idx, oldCode, newCode)) {
    case DefaultLayerChange::Copied:
      ::SendMessage(m_hViewWnd, WM_KEYINFO, KEYINFO_MIRROR, kDefaultCopied);
      break;
    case DefaultLayerChange::Cleared:
      ::SendMessage(m_hViewWnd, WM_KEYINFO, KEYINFO_MIRROR, kDefaultCleared);
      break;
    case DefaultLayerChange::None:
      break;
  }
}
