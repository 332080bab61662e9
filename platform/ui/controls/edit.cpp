/*
 * Makes single-line edit fields as QLineEdit windows and lets CEdit read and set their selection.
 * The window's class procedure turns each WM_CHAR into the editing it stands for. CEdit reaches
 * the QLineEdit through GetWidget, so before Create succeeds GetSel reports 0 and 0 and SetSel
 * does nothing.
 */
#include "platform/ui/controls/edit.h"

#include <QLineEdit>

#include "platform/ui/controls/control_windows_internal.h"
#include "platform/ui/window/native_window_internal.h"

namespace ui {
namespace {

// WM_CHAR codes for Ctrl+A, Ctrl+C, Backspace, Ctrl+V, Ctrl+X and Ctrl+Z. They are matched before
// the printable-character case.
constexpr UINT kCharSelectAll = 1;
constexpr UINT kCharCopy = 3;
constexpr UINT kCharBackspace = 8;
constexpr UINT kCharPaste = 22;
constexpr UINT kCharCut = 24;
constexpr UINT kCharUndo = 26;

class EditWindow final : public NativeWnd<QLineEdit> {
 public:
  explicit EditWindow(QWidget* parent) : NativeWnd(parent) {}
  LRESULT ClassProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    // Other messages get the shared default handling; every WM_CHAR is consumed here and returns
    // 0.
    if (message != WM_CHAR) return NativeLink::ClassProc(message, wParam, lParam);
    switch (wParam) {
      // Select-all and copy work on a read-only field too; the cases that change the text are
      // skipped when it is read-only.
      case kCharSelectAll: selectAll(); break;
      case kCharCopy: copy(); break;
      case kCharBackspace:
        if (!isReadOnly()) backspace();
        break;
      case kCharPaste:
        if (!isReadOnly()) paste();
        break;
      case kCharCut:
        if (!isReadOnly()) cut();
        break;
      case kCharUndo:
        if (!isReadOnly()) undo();
        break;
      default:
        // Other control codes below 0x20, DEL (0x7F) and anything past one UTF-16 unit are
        // dropped. For example, 'a' (0x61) is inserted at the caret.
        if (wParam >= 0x20 && wParam != 0x7F && wParam <= 0xFFFF && !isReadOnly())
          insert(QString(QChar(static_cast<char16_t>(wParam))));
        break;
    }
    return 0;
  }
  void SetText(const QString& text) override { setText(text); }
  QString Text() const override { return text(); }
};

}  // namespace

QWidget* NewEditWindow(DWORD, QWidget* parent) { return new EditWindow(parent); }

}  // namespace ui

BOOL CEdit::Create(DWORD style, const CRect& rect, CWnd* parent, UINT id) {
  return CreateWidget([style](QWidget* in) { return ui::NewEditWindow(style, in); }, QString(), style, rect, parent,
                      id);
}

void CEdit::GetSel(int& start, int& end) const {
  auto* edit = qobject_cast<QLineEdit*>(GetWidget());
  if (!edit) {
    start = end = 0;
    return;
  }
  if (edit->hasSelectedText()) {
    start = static_cast<int>(edit->selectionStart());
    end = static_cast<int>(edit->selectionEnd());
  } else {
    start = end = static_cast<int>(edit->cursorPosition());
  }
}

void CEdit::SetSel(int start, int end) {
  auto* edit = qobject_cast<QLineEdit*>(GetWidget());
  if (!edit) return;
  const int length = static_cast<int>(edit->text().size());
  // A negative start deselects, whatever end is. Otherwise an out-of-range end means the text's
  // end: with 5 characters, SetSel(2, -1) selects 2 to 5.
  if (start < 0) {
    edit->deselect();
    return;
  }
  if (end < 0 || end > length) end = length;
  if (start > length) start = length;
  edit->setSelection(start, end - start);
}
