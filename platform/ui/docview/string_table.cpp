/*
 * Holds the string resources in one process-wide hash by id. The setters insert or replace
 * entries, LoadString copies one out, and ExtractSubString splits a resource into its
 * "\n"-separated parts.
 */
#include "platform/ui/docview/string_table.h"

#include <QHash>
#include <QStringList>

namespace ui {
namespace {
QHash<UINT, QString>& Table() {
  static QHash<UINT, QString> table;
  return table;
}
}  // namespace

void SetResourceStrings(std::initializer_list<std::pair<UINT, QString>> strings) {
  for (const auto& [id, text] : strings) Table().insert(id, text);
}

void SetResourceString(UINT id, const QString& text) { Table().insert(id, text); }

void ClearResourceStrings() { Table().clear(); }

QString ExtractSubString(const QString& text, int index) {
  const QStringList parts = text.split(QLatin1Char('\n'));
  // Example: "Open\nOpens a file" with index 1 gives "Opens a file"; index 2 or -1 gives empty. A
  // text without "\n" is all part 0.
  return index >= 0 && index < parts.size() ? parts[index] : QString();
}

}  // namespace ui

BOOL LoadString(QString& text, UINT id) {
  const auto it = ui::Table().constFind(id);
  if (it == ui::Table().constEnd()) {
    // The output is emptied on failure, so callers never see an earlier value.
    text.clear();
    return FALSE;
  }
  text = *it;
  return TRUE;
}
