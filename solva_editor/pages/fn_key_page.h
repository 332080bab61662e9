// CFnKeyPage: what the FN1 and FN2 pages share. An FN code chosen on the page
// (one that passes the page's own FN test) is copied into the Default layer;
// replacing such a code clears its Default copy. Either change is reported to
// the view with WM_KEYINFO, wParam KEYINFO_MIRROR and lParam 0 (copied) or 1
// (cleared), sent synchronously, so the view relabels the Default page before
// the click is done. The captions are never coloured: always the button's
// default black.
#pragma once

#include "solva_editor/pages/fn_mirroring.h"
#include "solva_editor/pages/key_page.h"

class CFnKeyPage : public CKeyPage {
 public:
  // Key button idx shows `text` as its only line; its colour is not touched.
  // The Default page calls it when it copies an FN code into this layer or
  // clears one.
  void SetPageKeyText(int idx, const QString& text);

 protected:
  CFnKeyPage(const Kind& kind, FnLayer layer, CWnd* parent);
  void MirrorEdit(int idx, WORD oldCode, WORD newCode, const QString& text) override;

 private:
  const FnLayer m_layer;
};
