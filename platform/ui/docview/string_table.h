// The application's string resources: texts by number. The program registers
// its table at start-up; LoadString fetches one as CString::LoadString does.
#pragma once

#include <QString>
#include <initializer_list>
#include <utility>

#include "platform/ui/win32/win_types.h"

namespace ui {

// Adds or replaces strings of the table.
void SetResourceStrings(std::initializer_list<std::pair<UINT, QString>> strings);
void SetResourceString(UINT id, const QString& text);
// Removes every string (tests start from an empty table).
void ClearResourceStrings();

// Part `index` of a text made of parts separated by "\n" (empty past the end).
QString ExtractSubString(const QString& text, int index);

}  // namespace ui

// The string `id` into text; FALSE (text empty) when the table has none.
BOOL LoadString(QString& text, UINT id);
