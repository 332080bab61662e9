// A click on a key button: the key selection dialog on the key's entry, the
// chosen code into the image and onto the button, then the FN mirroring.
#include "solva_editor/dialogs/key_event_dlg.h"
#include "solva_editor/pages/fn_mirroring.h"
#include "solva_editor/pages/key_page.h"

void CKeyPage::EditKey(int idx) {
  if (!m_pImage) return;  // no image to edit before the view has given one
  CKeyEventDlg dialog;
  dialog.m_wInitCode = chip::layer_entry(*m_pImage, m_kind.layerOffset, idx);
  if (dialog.DoModal() != IDOK || !m_pImage) return;

  const WORD oldCode = chip::layer_entry(*m_pImage, m_kind.layerOffset, idx);
  const WORD newCode = dialog.m_wKeyCode;
  SetKeyLabel(idx, newCode);
  chip::set_layer_entry(*m_pImage, m_kind.layerOffset, idx, newCode);
  MirrorEdit(idx, oldCode, newCode, dialog.m_strLabel);
}
