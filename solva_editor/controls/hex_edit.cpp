/*
 * Implements the filtered value field. WM_CHAR goes to OnChar, which passes a typed character to
 * the default handling only when the length limit and the allow list permit it. The colours are
 * set once, when the control is subclassed. GetBytes and GetValue reread the window text on every
 * call; GetBytes parses into the member buffer m_abParsed and copies out of it.
 */
#include "solva_editor/controls/hex_edit.h"

#include <QPalette>
#include <QWidget>
#include <algorithm>

#include "solva_editor/text/number_text.h"

namespace {

// The control codes that WM_CHAR delivers for Ctrl+C, Backspace, Ctrl+V and Ctrl+X.
constexpr UINT kCharCopy = 3;
constexpr UINT kCharBackspace = 8;
constexpr UINT kCharPaste = 22;
constexpr UINT kCharCut = 24;
constexpr UINT kCharAGrave = 224;  // let through like the control codes

QColor ColorOf(COLORREF c) { return QColor(GetRValue(c), GetGValue(c), GetBValue(c)); }

}  // namespace

CHexEdit::CHexEdit() : m_brBkgnd(ColorOf(m_crBkgnd)) {
  MapMessage(WM_CHAR, [this](WPARAM w, LPARAM l) {
    const auto flags = static_cast<DWORD>(l);
    // WM_CHAR packs the repeat count into the low word of lParam and the flags into the high word;
    // OnChar ignores both.
    OnChar(static_cast<UINT>(w), flags & 0xFFFF, flags >> 16);
    return LRESULT{0};
  });
}

void CHexEdit::SetAllowedChars(const QString& list) { m_strAllowed = list; }

void CHexEdit::PreSubclassWindow() {
  CEdit::PreSubclassWindow();
  // CtlColor needs the control's widget and does nothing without one.
  CtlColor();
}

void CHexEdit::CtlColor() {
  QWidget* widget = GetWidget();
  if (!widget) return;
  QPalette palette = widget->palette();
  for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    palette.setColor(group, QPalette::Text, ColorOf(m_crText));
    palette.setBrush(group, QPalette::Base, m_brBkgnd);
  }
  widget->setPalette(palette);
}

void CHexEdit::OnChar(UINT nChar, UINT, UINT) {
  // With m_bFilter false, every character goes to the default handling.
  if (!m_bFilter) {
    Default();
    return;
  }
  // A full field takes only backspace, and a character that replaces a
  // non-empty selection (which then meets the rules below).
  if (GetWindowTextLength() >= m_nMaxLen && nChar != kCharBackspace) {
    int start = 0;
    int end = 0;
    GetSel(start, end);
    // With m_nMaxLen 2 and the text "AB", a typed 'C' is dropped when nothing is selected; with
    // "B" selected, it goes on to the checks below.
    if (start == end) return;
  }
  if (nChar == kCharCopy || nChar == kCharBackspace || nChar == kCharPaste || nChar == kCharCut ||
      nChar == kCharAGrave) {
    Default();
    return;
  }
  // A character not in the allow list, or one above 0xFFFF, is swallowed because Default is not
  // called.
  if (nChar <= 0xFFFF && m_strAllowed.contains(QChar(static_cast<char16_t>(nChar)))) Default();
}

int CHexEdit::ParseHexPairs(const QString& text) { return HexStringToBytes(text, m_abParsed.data(), kParsedCapacity); }

int CHexEdit::GetBytes(BYTE* destination, int capacity) {
  const int parsed = ParseHexPairs(GetWindowText());
  // A negative capacity or a failed parse copies nothing and returns 0.
  const int count = std::clamp(parsed, 0, std::max(capacity, 0));
  if (count > 0) std::copy_n(m_abParsed.begin(), count, destination);
  return count;
}

int CHexEdit::GetValue() { return TextToNumber(GetWindowText(), 10); }
