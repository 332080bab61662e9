// The reports the chip should receive, built from the report layout:
// report ID 0, command, parameter, two zero bytes, PIN at 5 to 12, payload
// from 13, every unused byte 0.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "chipsim/state.h"

namespace cli_test {

inline constexpr chipsim::Pin kDefaultPin{0x3A, 0x5C, 0x7E, 0x91, 0xB2, 0xD4, 0x06, 0x8A};
// The configuration interface is record 2 of a simulated chip unless its
// state file says otherwise.
inline constexpr std::size_t kConfigRecord = 2;

inline chipsim::Report request(std::uint8_t command, std::uint8_t param, const chipsim::Pin& pin,
                               const std::vector<std::uint8_t>& payload = {}) {
  chipsim::Report r{};
  r[1] = command;
  r[2] = param;
  std::copy(pin.begin(), pin.end(), r.begin() + 5);
  std::copy(payload.begin(), payload.end(), r.begin() + 13);
  return r;
}

inline chipsim::Report infoRequest() { return chipsim::Report{}; }

// The reports chip `chip` received, in order.
inline std::vector<chipsim::Report> reportsOf(const chipsim::State& state, std::size_t chip = 0) {
  std::vector<chipsim::Report> reports;
  for (const chipsim::ReceivedReport& r : state.received) {
    if (r.chip == chip) reports.push_back(r.report);
  }
  return reports;
}

// Compares two report sequences and names the first report that differs
// (the whole sequences are too long to print).
inline void expectReports(const std::vector<chipsim::Report>& actual, const std::vector<chipsim::Report>& expected) {
  EXPECT_EQ(actual.size(), expected.size());
  for (std::size_t i = 0; i < std::min(actual.size(), expected.size()); ++i) {
    if (actual[i] != expected[i]) {
      ADD_FAILURE() << "report " << i << " differs: command " << int{actual[i][1]} << ", expected command "
                    << int{expected[i][1]};
      return;
    }
  }
}

inline std::vector<std::uint8_t> bytesOf(const std::string& hex) {
  std::vector<std::uint8_t> bytes;
  for (std::size_t i = 0; i + 1 < hex.size(); i += 2) bytes.push_back(std::stoi(hex.substr(i, 2), nullptr, 16));
  return bytes;
}

}  // namespace cli_test
