/*
 * Constructs the FN2 key page over the FN2 layer, which mirrors as FnLayer::Fn2.
 */
#include "solva_editor/pages/tab_fn2.h"

CTabFn2::CTabFn2(CWnd* parent)
    : CFnKeyPage(Kind{IDD, 320, 200, kFirstKeyId, chip::FN2_LAYER_OFFSET, false}, FnLayer::Fn2, parent) {}
