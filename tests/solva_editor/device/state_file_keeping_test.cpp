// "Write data" and "Erase device" on a simulated chip that cannot keep what
// it receives (its state file past the file-size limit): the command ends
// with its own "Error" box for a failed transfer instead of its success, and
// the state file stays as it was. Where the file as read does not fit the
// limit, no report reaches the chip; where only the state saved at the end
// does not, the chip answers every report and the close that ends the
// operation fails.
#include <sys/resource.h>

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <ostream>
#include <string>

#include "chipsim/state_file.h"
#include "platform/hid/backends.h"
#include "platform/ui/ui_test_support.h"
#include "solva_editor/device/erase_command.h"
#include "solva_editor/device/write_data_command.h"
#include "tests/scratch_dir.h"
#include "tests/solva_editor/project/file_size_limit.h"

namespace {

// A chip as a user writes it, far smaller than the state the simulation
// saves after a report (every field of the chip and the reports received).
const std::string kHandWritten = "# the test's chip\n[chip 0]\nerase_counter = 5\n";

struct KeepingCase {
  const char* name;
  bool write;      // "Write data", else "Erase device"
  rlim_t limit;    // the file-size limit while the command runs
  bool anyReport;  // whether the chip got a report before the save failed
};

void PrintTo(const KeepingCase& c, std::ostream* os) { *os << c.name; }

class StateFileKeeping : public testing::TestWithParam<KeepingCase> {
 protected:
  void SetUp() override {
    std::ofstream(m_path) << kHandWritten;
    m_previous = hid::setPlatform(hid::makeSimulatedPlatform(m_path));
  }
  void TearDown() override { hid::setPlatform(std::move(m_previous)); }

  std::string Text() const {
    std::ifstream in(m_path);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  // The erase counter the state file holds now.
  int EraseCounter() {
    chipsim::State state;
    std::string error;
    EXPECT_TRUE(chipsim::loadStateFile(m_path, state, error)) << error;
    return state.chips.empty() ? -1 : state.chips[0].eraseCounter;
  }

  uitest::ScriptedPrompt prompt;
  solva_test::ScratchDir m_dir;
  std::string m_path = m_dir.file("chip.state");
  std::unique_ptr<hid::Platform> m_previous;
};

TEST_P(StateFileKeeping, TheCommandEndsWithItsTransferErrorAndTheFileStays) {
  const KeepingCase& c = GetParam();
  chip::ConfigImage image{};
  image.fill(0x42);
  WriteDataInput input;
  input.image = &image;
  prompt.boxAnswers = {IDOK};
  {
    const edtest::FileSizeLimit limit(c.limit);
    ASSERT_TRUE(limit.Active());
    if (c.write)
      RunWriteData(nullptr, input);
    else
      RunEraseDevice(nullptr, QString());
  }
  ASSERT_EQ(prompt.boxes.size(), 2u);
  EXPECT_EQ(prompt.boxes[1].text, c.write ? QStringLiteral("An error has occurred while writing / reading.")
                                          : QStringLiteral("Error during read/write operation."));
  EXPECT_EQ(prompt.boxes[1].caption, QStringLiteral("Error"));
  EXPECT_EQ(Text(), kHandWritten);

  // Without the limit the same command works and is kept.
  prompt.boxes.clear();
  prompt.boxAnswers = {IDOK};
  if (c.write)
    RunWriteData(nullptr, input);
  else
    RunEraseDevice(nullptr, QString());
  ASSERT_EQ(prompt.boxes.size(), 2u);
  EXPECT_EQ(prompt.boxes[1].caption, QStringLiteral("Success"));
  EXPECT_EQ(EraseCounter(), 6);
}

INSTANTIATE_TEST_SUITE_P(
    Commands, StateFileKeeping,
    testing::Values(KeepingCase{"Write data, the file past the limit", true, kHandWritten.size() - 1, false},
                    KeepingCase{"Write data, the save past the limit", true, 256, true},
                    KeepingCase{"Erase device, the file past the limit", false, kHandWritten.size() - 1, false},
                    KeepingCase{"Erase device, the save past the limit", false, 256, true}),
    [](const testing::TestParamInfo<KeepingCase>& info) {
      return std::string(info.param.write ? "WriteData" : "EraseDevice") +
             (info.param.anyReport ? "SavePastTheLimit" : "FilePastTheLimit");
    });

}  // namespace
