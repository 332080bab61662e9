// A simulated chip in-process, a scripted prompt and a handle count, for the
// editor's device commands. Requests are built here from the report rules:
// report ID 0, command, param, two zero bytes, the PIN at 5 to 12, the payload
// from 13 on.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <ostream>
#include <vector>

#include "platform/ui/ui_test_support.h"
#include "tests/solva_editor/simulated_chip_platform.h"

namespace devtest {

using Bytes = std::vector<std::uint8_t>;
using Report = std::array<std::uint8_t, 65>;

inline const Bytes kDefaultPin{0x3A, 0x5C, 0x7E, 0x91, 0xB2, 0xD4, 0x06, 0x8A};

inline Report Request(std::uint8_t command, std::uint8_t param, const Bytes& pin, const Bytes& payload = {}) {
  Report r{};
  r[1] = command;
  r[2] = param;
  for (std::size_t i = 0; i < pin.size(); ++i) r[5 + i] = pin[i];
  for (std::size_t i = 0; i < payload.size(); ++i) r[13 + i] = payload[i];
  return r;
}

struct DeviceCommandTest : SimulatedChipPlatform, ::testing::Test {
  uitest::ScriptedPrompt prompt;

  void TearDown() override {
    EXPECT_TRUE(counting->stillOpen().empty()) << counting->stillOpen().size() << " handles open";
  }

  chipsim::Chip& Chip(std::size_t i = 0) { return sim->chip(i); }
  void AddChip(std::uint16_t product = chipsim::kPairAProduct) {
    chipsim::Chip extra = chipsim::numberedChip(sim->chipCount());
    extra.productId = product;
    sim->state().chips.push_back(extra);
    sim->reset(sim->state());
  }
  std::vector<Report> Received() const {
    std::vector<Report> out;
    for (const auto& r : sim->received()) out.push_back(r.report);
    return out;
  }
  Bytes Commands() const {
    Bytes out;
    for (const auto& r : sim->received()) out.push_back(r.report[1]);
    return out;
  }
  // The texts and captions of the boxes shown, in order.
  std::vector<std::pair<QString, QString>> Boxes() const {
    std::vector<std::pair<QString, QString>> out;
    for (const auto& b : prompt.boxes) out.emplace_back(b.text, b.caption);
    return out;
  }
};

}  // namespace devtest
