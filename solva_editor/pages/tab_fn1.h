// CTabFn1: the "FN1" tab page (dialog 311), the FN1 layer (image offset 0x300)
// as a key grid; key button idx has control id 3401 + idx. FN1 codes chosen
// here are copied into the Default layer (see CFnKeyPage).
#pragma once

#include "solva_editor/pages/fn_key_page.h"

class CTabFn1 : public CFnKeyPage {
 public:
  static constexpr UINT IDD = 311;
  static constexpr int kFirstKeyId = 3401;

  explicit CTabFn1(CWnd* parent = nullptr);
};
