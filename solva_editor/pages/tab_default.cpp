/*
 * Builds the Default key page. After each key edit it lets MirrorDefaultEdit update the FN layers
 * in the image, then relabels the FN pages that the result names.
 */
#include "solva_editor/pages/tab_default.h"

#include "solva_editor/pages/fn_mirroring.h"
#include "solva_editor/pages/tab_fn1.h"
#include "solva_editor/pages/tab_fn2.h"

CTabDefault::CTabDefault(CWnd* parent)
    : CKeyPage(Kind{IDD, 500, 330, kFirstKeyId, chip::DEFAULT_LAYER_OFFSET, true}, parent) {}

void CTabDefault::MirrorEdit(int idx, WORD oldCode, WORD newCode, const QString& text) {
  const DefaultEditMirror mirror = MirrorDefaultEdit(*m_pImage, idx, oldCode, newCode);
  CFnKeyPage* fn1 = m_pTabFn1;
  CFnKeyPage* fn2 = m_pTabFn2;
  if (mirror.copiedTo == FnLayer::Fn1 && fn1) fn1->SetPageKeyText(idx, text);
  if (mirror.copiedTo == FnLayer::Fn2 && fn2) fn2->SetPageKeyText(idx, text);
  // The clears run after the copies, so a page that is both given a copy and cleared ends with an
  // empty caption.
  if (mirror.fn1Cleared && fn1) fn1->SetPageKeyText(idx, QString());
  if (mirror.fn2Cleared && fn2) fn2->SetPageKeyText(idx, QString());
}
