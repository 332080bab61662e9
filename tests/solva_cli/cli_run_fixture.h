// The fixture of the black-box tests: a scratch folder with a state file
// for the simulated chips, and runs of solva_cli against it.
#pragma once

#include <gtest/gtest.h>

#include "chip_reports.h"
#include "cli_process.h"

namespace cli_test {

// An error line: red, the text, ". Code=0x" and four hex digits.
inline std::string red(const std::string& text, const char* code) {
  return "\x1b[31m" + text + ". Code=0x" + code + "\x1b[0m\n";
}

inline const std::string kPinError =
    red("PIN code is not given, incorrect (only hex values) or out of range (16 characters required).", "0040");

class CliRunTest : public testing::Test {
 protected:
  void chipState(const std::string& text) { cli_test::writeFile(state_, text); }
  cli_test::CliRun run(const std::vector<std::string>& arguments, const cli_test::Environment& environment = {}) {
    return runCli(dir_, state_, arguments, environment);
  }
  std::vector<chipsim::Report> received(std::size_t chip = 0) {
    return cli_test::reportsOf(cli_test::readState(state_), chip);
  }

  ScratchDir dir_;
  std::string state_ = dir_.file("chip.state");
};

}  // namespace cli_test
