// CVersionInfo: reads the file version that a program file carries. The
// version is kept in the file as one text record, VERSION_RECORD_PREFIX
// followed by four decimal numbers joined by dots and a zero byte; the build
// puts it into solva_editor (version_record.cpp).
#pragma once

#include <QString>
#include <cstdint>
#include <optional>

#include "platform/ui/win32/win_types.h"

inline constexpr char VERSION_RECORD_PREFIX[] = "SOLVA_FILE_VERSION=";

// The fixed file version: the high and low words of each value are the four
// numbers, most significant first.
struct FixedFileVersion {
  DWORD dwFileVersionMS = 0;
  DWORD dwFileVersionLS = 0;
};

class CVersionInfo {
 public:
  // Reads the running program's own file.
  CVersionInfo();

  // Reads the version of the file at path; an empty path reads the running
  // program. True when a version record was found.
  bool Load(const QString& path);

  // "1.0.2.0" for the version found, "Unbekannt" when none was read.
  QString GetFileVersion() const;

  QString m_strPath;
  DWORD m_dwSize = 0;  // size of the record found, 0 when none
  std::optional<FixedFileVersion> m_pFixedInfo;
};

// The version record in bytes (without its prefix): four numbers of 0 to
// 65535 joined by dots and ended by a zero byte. Nothing when malformed.
std::optional<FixedFileVersion> ParseVersionRecord(const char* text, std::size_t available);
