// Every run closes every handle its device search opened, on every path.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>

#include "chipsim/simulation.h"
#include "cli_test_support.h"
#include "platform/hid/backends.h"
#include "platform/hid/simulated_platform.h"
#include "solva_cli/cli_options.h"
#include "solva_cli/erase_run.h"
#include "solva_cli/information_run.h"
#include "solva_cli/programming_run.h"

namespace {

// Passes every operation on to the simulated backend and keeps the handles
// that are open.
class HandleCountingPlatform : public hid::Platform {
 public:
  explicit HandleCountingPlatform(std::unique_ptr<hid::Platform> inner) : inner_(std::move(inner)) {}

  std::vector<std::string> listInterfaces() override { return inner_->listInterfaces(); }
  hid::Handle open(const std::string& path, hid::Access access, hid::OpenFlags flags) override {
    const hid::Handle h = inner_->open(path, access, flags);
    if (h != hid::kInvalidHandle) {
      open_.insert(h);
      ++opened_;
    }
    return h;
  }
  bool getAttributes(hid::Handle h, hid::Attributes& out) override { return inner_->getAttributes(h, out); }
  bool getCaps(hid::Handle h, hid::Caps& out) override { return inner_->getCaps(h, out); }
  bool getProductString(hid::Handle h, std::string& out) override { return inner_->getProductString(h, out); }
  bool write(hid::Handle h, const std::uint8_t* buffer, std::size_t length, std::size_t& written) override {
    return inner_->write(h, buffer, length, written);
  }
  bool startRead(hid::Handle h, std::uint8_t* buffer, std::size_t length) override {
    return inner_->startRead(h, buffer, length);
  }
  hid::WaitResult waitRead(hid::Handle h, int timeoutMs) override { return inner_->waitRead(h, timeoutMs); }
  void cancelRead(hid::Handle h) override { inner_->cancelRead(h); }
  std::size_t readByteCount(hid::Handle h) override { return inner_->readByteCount(h); }
  bool close(hid::Handle h) override {
    open_.erase(h);
    return inner_->close(h);
  }
  int lastError() const override { return inner_->lastError(); }
  std::string errorText(int code) const override { return inner_->errorText(code); }

  const std::set<hid::Handle>& stillOpen() const { return open_; }
  int opened() const { return opened_; }

 private:
  std::unique_ptr<hid::Platform> inner_;
  std::set<hid::Handle> open_;
  int opened_ = 0;
};

using chipsim::Fault;

struct RunCase {
  const char* name;
  std::size_t chips;
  std::vector<Fault> faults;
  std::function<int(const chip::Pin&)> run;
  int code;
};

const auto kInformation = [](const chip::Pin&) { return solva_cli::RunInformation(); };
const auto kErase = [](const chip::Pin& pin) { return solva_cli::RunErase(pin); };
const auto kProgramming = [](const chip::Pin& pin) { return solva_cli::RunProgramming(pin); };

Fault onCommand(Fault::Kind kind, std::uint32_t command, std::uint8_t status = 0) {
  return Fault{kind, status, Fault::Trigger::Command, command};
}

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
  chipsim::State state = chipsim::defaultState();
  state.chips.clear();
  for (std::size_t i = 0; i < c.chips; ++i) state.chips.push_back(chipsim::numberedChip(i));
  if (!state.chips.empty()) state.chips[0].faults = c.faults;
  auto counting = std::make_unique<HandleCountingPlatform>(
      hid::makeSimulatedPlatform(std::make_shared<chipsim::Simulation>(state)));
  HandleCountingPlatform* platform = counting.get();
  auto previous = hid::setPlatform(std::move(counting));

  cli_test::ScratchDir dir;
  solva_cli::theCliOptions.fileName = dir.file("project.solva");
  cli_test::writeFile(solva_cli::theCliOptions.fileName, cli_test::eightBitFile(cli_test::distinctiveLines()));
  testing::internal::CaptureStdout();
  const int code = c.run(chip::Pin{});
  testing::internal::GetCapturedStdout();

  EXPECT_EQ(code, c.code);
  if (c.chips > 0) {
    EXPECT_GT(platform->opened(), 0);
  }
  EXPECT_TRUE(platform->stillOpen().empty()) << platform->stillOpen().size() << " handles left open";
  hid::setPlatform(std::move(previous));
}

INSTANTIATE_TEST_SUITE_P(Runs, HandleClosing, testing::ValuesIn(kRuns),
                         [](const testing::TestParamInfo<RunCase>& info) { return std::string(info.param.name); });

}  // namespace
