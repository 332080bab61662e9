// CTabFn2: the "FN2" tab page (dialog 312), the FN2 layer (image offset 0x600)
// as a key grid; key button idx has control id 4401 + idx. FN2 codes chosen
// here (every code whose low byte is 0xFA to 0xFF) are copied into the Default
// layer (see CFnKeyPage).
#pragma once

#include "solva_editor/pages/fn_key_page.h"

class CTabFn2 : public CFnKeyPage {
 public:
  static constexpr UINT IDD = 312;
  static constexpr int kFirstKeyId = 4401;

  explicit CTabFn2(CWnd* parent = nullptr);
};
