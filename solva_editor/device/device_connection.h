// The frame every device command of the editor runs in: the search for the
// chip (pair A, then pair B after closing what the first search opened) and
// the clean-up that closes both handles of every record, on every path after
// the search (the destructor). Each search starts with no refused turn on
// record.
#pragma once

#include <string>

#include "chip/hid_records.h"
#include "chip/settings.h"

class DeviceConnection {
 public:
  // Searches at once.
  DeviceConnection();
  ~DeviceConnection();
  DeviceConnection(const DeviceConnection&) = delete;
  DeviceConnection& operator=(const DeviceConnection&) = delete;

  // The number of chips found.
  int ChipCount() const { return m_chips; }
  // The pair that gave the result (pair B when pair A found none).
  const chip::VendorProductPair& Pair() const { return m_pair; }
  // The records of the search; command functions take copies of it.
  const chip::HidDevice& Device() const { return m_device; }
  // Closes every handle of the search now (the destructor closes what is
  // left). False when a close failed: the simulated chip then could not
  // keep what it received, so a command that changed the chip closes before
  // it reports success.
  bool Close();
  // Whether the chip this connection found is still there: a new search of
  // its own, whose handles it closes again, that meets the first chip's
  // configuration interface at its path. Another chip of the same pair does
  // not count.
  bool ChipStillThere() const;

  // Why the chip found cannot be used for lack of permission (no udev rule):
  // a sentence naming its configuration interface; empty otherwise.
  const std::string& AccessProblem() const { return m_accessProblem; }
  // Why a report to the chip was not sent: another program held the chip
  // past the wait's bound. A sentence; empty while no turn was refused since
  // this connection's search (asked when the box comes: the turn is taken at
  // the listing or at the first report).
  std::string TurnProblem() const;
  // The connection a device command holds now (the innermost, GUI thread
  // only); nullptr when none. Its error boxes add its access and turn
  // problems.
  static const DeviceConnection* Current();

 private:
  std::string m_accessProblem;
  const DeviceConnection* m_previous = nullptr;
  chip::HidDevice m_device;
  chip::VendorProductPair m_pair;
  int m_chips = 0;
};
