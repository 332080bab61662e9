// CKeyPage: what the three key layer pages (CTabDefault, CTabFn1, CTabFn2)
// share. A page shows one key layer of the view's configuration image as a
// grid of 16 columns (X 0 to 15) by 24 rows (Y 0 to 23) of key buttons, with
// the column labels "X:n" above and below the grid and the row labels "Y:n" to
// its left. Key idx = 16 * Y + X is entry idx of the page's layer.
//
// A page is a modeless child dialog (WS_CHILD with both scroll bars, no
// controls in its template). The view creates it with Create(tab control);
// OnInitDialog builds the grid and sizes the window to the grid, 1080 x 1630
// pixels; the view then places it on its tab, sets m_pImage and m_hViewWnd and
// makes itself the notify window of every key button. The page holds no copy
// of the layer: every read and write goes through m_pImage.
//
// A click on a key opens the key selection dialog on the key's entry; its
// choice goes straight into the image, the button is relabelled and the FN
// keys of the layers are mirrored (MirrorEdit of the page class).
//
// Enter on a focused key button presses it, as for any push button; Esc and
// an Enter that no button takes do nothing (a page does not end like a dialog).
//
// The page scrolls its whole client area, child controls included, with line
// steps of 1/20 and page steps of 1/10 of the scrollable extent (at least 5
// pixels each).
#pragma once

#include <QString>
#include <array>

#include "chip/config_image.h"
#include "platform/ui/controls/font.h"
#include "platform/ui/controls/static_text.h"
#include "platform/ui/dialogs/dialog.h"
#include "solva_editor/controls/custom_button.h"

class CScrollBar;

// The status text of key idx (16 * Y + X): "Y: %d / X: %d / Key: %d". It is
// also part of the key button's accessible name.
QString KeyPositionText(int idx);

class CKeyPage : public CDialog {
 public:
  static constexpr int kColumns = 16;
  static constexpr int kRows = 24;
  static constexpr int kKeys = kColumns * kRows;

  // The view's configuration image; not owned; null until the view sets it.
  chip::ConfigImage* m_pImage = nullptr;
  // The view's window: the FN pages report their changes of the Default layer to it.
  HWND m_hViewWnd = nullptr;
  // The font of the labels and key buttons, 8-point "MS Shell Dlg".
  CFont m_font;
  // Element idx is key idx = 16 * Y + X.
  std::array<CCustomButton, kKeys> m_keys;
  std::array<CStatic, kColumns> m_colLabelsTop;
  std::array<CStatic, kColumns> m_colLabelsBottom;
  std::array<CStatic, kRows> m_rowLabels;
  // The size of the grid area in pixels, 1080 x 1630 once built.
  int m_nGridWidth = 0;
  int m_nGridHeight = 0;
  // The window rectangle right after the grid was built: its width and height
  // are the scroll extents.
  CRect m_rcWindow;
  // Scroll positions in pixels (0 = top, left) and the client size of the last WM_SIZE.
  int m_nScrollY = 0;
  int m_nScrollX = 0;
  int m_cyClient = 0;
  int m_cxClient = 0;

  BOOL OnInitDialog() override;
  // Creates the labels and the 384 key buttons and sizes the page window.
  void CreateKeyGrid();
  // Shows `code` on key button idx: the caption lines of its code class, and on
  // the Default page the class's colour.
  void SetKeyLabel(int idx, WORD code);
  // SetKeyLabel for every key with its entry of the page's layer.
  void UpdateAllKeys();
  // A click on a key button edits that key; every command then goes to the base.
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

  // WM_VSCROLL, WM_HSCROLL (bar: null, the page's own bar) and WM_SIZE.
  void OnVScroll(UINT code, UINT pos, CScrollBar* bar);
  void OnHScroll(UINT code, UINT pos, CScrollBar* bar);
  void OnSize(UINT type, int cx, int cy);

  // The control id of key button 0; key idx has FirstKeyId() + idx.
  int FirstKeyId() const { return m_kind.firstKeyId; }
  // Byte offset of the page's layer in the image.
  int PageLayerOffset() const { return m_kind.layerOffset; }

 protected:
  struct Kind {
    UINT idd;        // dialog template id
    int templateCx;  // the template's size in dialog units (the grid resizes the window)
    int templateCy;
    int firstKeyId;       // control id of key button 0
    int layerOffset;      // the layer shown and edited
    bool colouredLabels;  // the Default page colours its captions by code class
  };
  CKeyPage(const Kind& kind, CWnd* parent);

  // A page never ends like a dialog: Enter and Esc in it leave it shown.
  void OnOK() override;
  void OnCancel() override;

  // Keeps the FN keys consistent after entry idx of the page's layer changed
  // from oldCode to newCode; `text` is the chosen key's label without a modifier.
  virtual void MirrorEdit(int idx, WORD oldCode, WORD newCode, const QString& text) = 0;

 private:
  // The key whose button has the command's control id; -1 for none.
  int KeyOfCommand(WPARAM wParam) const;
  // Runs the key selection dialog for key idx and stores its choice.
  void EditKey(int idx);
  // Range 0 to max, the page and the position of a scroll bar, shown disabled
  // when nothing can scroll.
  void SetBar(int bar, int max, int page, int position);

  const Kind m_kind;
};
