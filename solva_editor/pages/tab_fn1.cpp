/*
 * Constructs the FN1 key page over the FN1 layer, which mirrors as FnLayer::Fn1.
 */
#include "solva_editor/pages/tab_fn1.h"

CTabFn1::CTabFn1(CWnd* parent)
    : CFnKeyPage(Kind{IDD, 500, 330, kFirstKeyId, chip::FN1_LAYER_OFFSET, false}, FnLayer::Fn1, parent) {}
