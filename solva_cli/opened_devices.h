// The chip as one run of solva_cli holds it: the device search on
// construction, every handle it opened closed on Close or destruction, so
// that no path of a run leaves one open.
#pragma once

#include "chip/hid_records.h"

namespace solva_cli {

class OpenedDevices {
 public:
  OpenedDevices();
  ~OpenedDevices();
  OpenedDevices(const OpenedDevices&) = delete;
  OpenedDevices& operator=(const OpenedDevices&) = delete;

  // Chips found by the search (matched interfaces / 6).
  int ChipCount() const { return m_chipCount; }
  const chip::HidInterfaceList& List() const { return m_list; }
  // Closes the read, then the write handle of each record; again is
  // harmless. False when a close failed (chip::close_interfaces).
  bool Close();

 private:
  chip::HidInterfaceList m_list;
  int m_chipCount = 0;
};

}  // namespace solva_cli
