// Every run closes every handle its device search opened, on every path.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>

#include "chipsim/simulation.h"
#include "cli_test_support.h"
#include "platform/hid/backends.h"
#include "platform/hid/simulated/simulated_platform.h"
#include "solva_cli/cli_options.h"
#include "solva_cli/erase_run.h"
#include "solva_cli/information_run.h"
#include "solva_cli/programming_run.h"
#include "support/handle_counting_platform.h"

namespace {

using test::HandleCountingPlatform;

using chipsim::Fault;

// One parameter of the suite: the number of simulated chips, the faults given to the first chip,
// the run to call with a PIN, and the exit code that run must return.
struct RunCase {
  const char* name;
  std::size_t chips;
  std::vector<Fault> faults;
  std::function<int(const chip::Pin&)> run;
  int code;
};

// The run is the case's function: its name tells which.
void PrintTo(const RunCase& c, std::ostream* os) {
  *os << c.name << ": chips " << c.chips << ", faults {";
  // Prints each fault by kind (with its value only for a Status fault), then by trigger and
  // number, so that a failing case names its fault in the test output.
  for (std::size_t i = 0; i < c.faults.size(); ++i) {
    const Fault& f = c.faults[i];
    *os << (i > 0 ? ", " : "");
    if (f.kind == Fault::Kind::Status)
      *os << "status " << int{f.status};
    else
      *os << (f.kind == Fault::Kind::NoAnswer ? "no answer" : "no write");
    *os << (f.trigger == Fault::Trigger::Report    ? " at report "
            : f.trigger == Fault::Trigger::Command ? " on command "
                                                   : " on block ")
        << f.number;
  }
  *os << "}, code " << c.code;
}

// Wraps the three runs to one signature. The information run takes no PIN, so its wrapper ignores
// the one it is given.
const auto kInformation = [](const chip::Pin&) { return solva_cli::RunInformation(); };
const auto kErase = [](const chip::Pin& pin) { return solva_cli::RunErase(pin); };
const auto kProgramming = [](const chip::Pin& pin) { return solva_cli::RunProgramming(pin); };

// Shorthand for a fault that fires on the given command number. The status value only matters for
// a Status fault.
Fault onCommand(Fault::Kind kind, std::uint32_t command, std::uint8_t status = 0) {
  return Fault{kind, status, Fault::Trigger::Command, command};
}

// Covers the success path, no chip (code 1) and two chips (erase still gives 0, programming gives
// 2). It also covers faults at several points of each run (code 4), so every exit path is checked
// for handles left open.
const std::vector<RunCase> kRuns = {
    {"information", 1, {}, kInformation, 0},
    {"informationWithoutChip", 0, {}, kInformation, 1},
    {"informationUnanswered", 1, {onCommand(Fault::Kind::NoAnswer, 0)}, kInformation, 4},
    {"erase", 1, {}, kErase, 0},
    {"eraseWithoutChip", 0, {}, kErase, 1},
    {"eraseRefused", 1, {onCommand(Fault::Kind::Status, 3, 4)}, kErase, 4},
    {"eraseOfTwoChips", 2, {}, kErase, 0},
    {"programming", 1, {}, kProgramming, 0},
    {"programmingWithoutChip", 0, {}, kProgramming, 1},
    {"programmingTwoChips", 2, {}, kProgramming, 2},
    {"programmingEraseUnwritten", 1, {onCommand(Fault::Kind::NoWrite, 3)}, kProgramming, 4},
    {"programmingBlockRefused", 1, {Fault{Fault::Kind::Status, 3, Fault::Trigger::Block, 9}}, kProgramming, 4},
    {"programmingDebounceUnanswered", 1, {onCommand(Fault::Kind::NoAnswer, 13)}, kProgramming, 4},
};

class HandleClosing : public testing::TestWithParam<RunCase> {};

TEST_P(HandleClosing, NoHandleStaysOpen) {
  const RunCase& c = GetParam();
  // Replaces the default chips with c.chips numbered ones. Faults go only to the first chip, and
  // nowhere when there is no chip.
  chipsim::State state = chipsim::defaultState();
  state.chips.clear();
  for (std::size_t i = 0; i < c.chips; ++i) state.chips.push_back(chipsim::numberedChip(i));
  if (!state.chips.empty()) state.chips[0].faults = c.faults;
  // Installs the simulated platform, wrapped in a handle counter, as the platform the runs use.
  // setPlatform returns the platform it replaces, which is put back at the end.
  auto counting = std::make_unique<HandleCountingPlatform>(
      hid::makeSimulatedPlatform(std::make_shared<chipsim::Simulation>(state)));
  // The pointer is taken before the move, because counting is empty afterwards.
  HandleCountingPlatform* platform = counting.get();
  auto previous = hid::setPlatform(std::move(counting));

  cli_test::ScratchDir dir;
  // The programming run reads its key table from theCliOptions.fileName, so a valid eight-bit file
  // is written there for every case.
  solva_cli::theCliOptions.fileName = dir.file("project.solva");
  cli_test::writeFile(solva_cli::theCliOptions.fileName, cli_test::eightBitFile(cli_test::distinctiveLines()));
  // Standard output is captured and discarded, which keeps the runs' console lines out of the test
  // log.
  testing::internal::CaptureStdout();
  const int code = c.run(chip::Pin{});
  testing::internal::GetCapturedStdout();

  EXPECT_EQ(code, c.code);
  // With no chip, nothing has to open. With a chip, at least one handle must open, or the check
  // below would pass without testing anything.
  if (c.chips > 0) {
    EXPECT_GT(platform->opened(), 0);
  }
  EXPECT_TRUE(platform->stillOpen().empty()) << platform->stillOpen().size() << " handles left open";
  hid::setPlatform(std::move(previous));
}

INSTANTIATE_TEST_SUITE_P(Runs, HandleClosing, testing::ValuesIn(kRuns),
                         [](const testing::TestParamInfo<RunCase>& info) { return std::string(info.param.name); });

}  // namespace
