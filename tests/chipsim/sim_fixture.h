// A simulation with one chip and a way to send it one report and take its
// answer, for the chip's command tests.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <vector>

#include "chipsim/simulation.h"

namespace chipsim_test {

using chipsim::Pin;
using chipsim::Report;

// A 65-byte request: report ID 0, command, param, two zero bytes, the PIN
// at 5..12 and `payload` from byte 13 on.
inline Report request(std::uint8_t command, std::uint8_t param = 0, const Pin& pin = Pin{},
                      const std::vector<std::uint8_t>& payload = {}) {
  Report report{};
  report[1] = command;
  report[2] = param;
  for (std::size_t i = 0; i < 8; ++i) report[5 + i] = pin[i];
  for (std::size_t i = 0; i < payload.size(); ++i) report[13 + i] = payload[i];
  return report;
}

inline std::vector<std::uint8_t> bytesFrom(std::uint8_t first, std::size_t count) {
  std::vector<std::uint8_t> out(count);
  for (std::size_t i = 0; i < count; ++i) out[i] = static_cast<std::uint8_t>(first + i);
  return out;
}

// The PIN an erased chip has, from its documented 16 hex digits.
inline const Pin kErasedPin{0x3A, 0x5C, 0x7E, 0x91, 0xB2, 0xD4, 0x06, 0x8A};

// The record of chip 0 that carries the configuration interface by default.
inline constexpr std::size_t kConfigRecord = 2;

struct SimTest : ::testing::Test {
  chipsim::Simulation sim;

  chipsim::Chip& chip() { return sim.chip(0); }

  // Sends `report` to chip 0's configuration interface; the answer, if any.
  std::optional<Report> send(const Report& report) {
    EXPECT_TRUE(sim.write(0, kConfigRecord, report.data()));
    return take();
  }
  std::optional<Report> take() {
    Report answer{};
    if (!sim.takeInput(0, kConfigRecord, answer)) return std::nullopt;
    return answer;
  }
  // The status byte of the answer to `report`; -1 when none came.
  int status(const Report& report) {
    const auto answer = send(report);
    return answer ? (*answer)[2] : -1;
  }
};

}  // namespace chipsim_test
