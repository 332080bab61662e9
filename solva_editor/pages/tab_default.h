// CTabDefault: the "Default" tab page (dialog 310), the Default layer (image
// offset 0x000) as a key grid; key button idx has control id 2401 + idx. Its
// captions are coloured by code class.
//
// An FN code chosen here is copied into the FN layer it belongs to (the FN1
// layer for codes passing the FN1 test, else the FN2 layer for those passing
// the FN2 test), and the FN page's button then shows the chosen key's label;
// replacing an FN code clears its copy and that button (see fn_mirroring.h).
#pragma once

#include "solva_editor/pages/key_page.h"

class CTabFn1;
class CTabFn2;

class CTabDefault : public CKeyPage {
 public:
  static constexpr UINT IDD = 310;
  static constexpr int kFirstKeyId = 2401;

  explicit CTabDefault(CWnd* parent = nullptr);

  // The FN1 and FN2 pages, set by the view; not owned. While null, mirroring
  // still writes the FN layers but relabels no page.
  CTabFn1* m_pTabFn1 = nullptr;
  CTabFn2* m_pTabFn2 = nullptr;

 protected:
  void MirrorEdit(int idx, WORD oldCode, WORD newCode, const QString& text) override;
};
