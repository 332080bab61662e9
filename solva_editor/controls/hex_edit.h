// CHexEdit: the single-line field of the editor's hex and decimal values. Typed
// characters are filtered against an allow list and a maximal length; the text
// converts to bytes (two hex digits per byte) or to a decimal number. Text that
// is pasted or set by the program is not filtered, so the conversions cope with
// anything: they give no byte, or 0.
#pragma once

#include <QBrush>
#include <QString>
#include <array>
#include <cstdint>

#include "platform/ui/controls/edit.h"

class CHexEdit : public CEdit {
 public:
  static constexpr int kParsedCapacity = 255;

  CHexEdit();

  void SetAllowedChars(const QString& list);

  // Converts the window text and copies at most `capacity` of its bytes to
  // destination; returns how many it copied.
  int GetBytes(BYTE* destination, int capacity);
  // The window text as a decimal number: leading white space, an optional sign,
  // digits up to the first other character; 0 without digits; clamped to the
  // 32-bit range.
  int GetValue();
  // Converts text into m_abParsed, two hex digits per byte from the start, a last
  // single digit giving a byte of its own; 0 bytes (and m_abParsed untouched) for
  // an empty text or one with any character that is not a hex digit. At most the
  // first 255 bytes are made.
  int ParseHexPairs(const QString& text);

  QString m_strAllowed;
  bool m_bFilter = false;
  std::int16_t m_nMaxLen = 2;
  std::array<BYTE, kParsedCapacity> m_abParsed{};
  const COLORREF m_crBkgnd = RGB(0xFF, 0xFF, 0xFF);
  const COLORREF m_crText = RGB(0x00, 0x00, 0x00);
  const QBrush m_brBkgnd;

 protected:
  void PreSubclassWindow() override;
  void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);

 private:
  // Black text on white in every state of the field.
  void CtlColor();
};
