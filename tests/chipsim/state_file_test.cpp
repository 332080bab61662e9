// The state file: text to state and back, a file written by hand from the
// documentation, malformed lines, and the file on disk.
#include <gtest/gtest.h>

#include <thread>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "chipsim/state_file.h"
#include "tests/support/case_name.h"

namespace {

using chipsim::Fault;
using chipsim::OpenMode;
using chipsim::Pin;

// Builds a state far from the defaults so a round trip covers many fields: a default PIN, two
// other devices, three chips with changed ids, memory, faults, a matrix script and interface
// settings, and two received reports with a large dropped count.
chipsim::State richState() {
  chipsim::State state;
  state.defaultPin = Pin{1, 2, 3, 4, 5, 6, 7, 8};
  chipsim::OtherDevice mouse;
  mouse.vendorId = 0x1234;
  mouse.productId = 0xABCD;
  mouse.versionNumber = 0x0200;
  // Spaces and a '#' inside the value must survive the round trip.
  mouse.product = "USB Mouse # 2";
  mouse.beforeChip = 1;
  mouse.open = OpenMode::QueryOnly;
  // The first device keeps its default values and the second sits before chip 1.
  state.devices = {chipsim::OtherDevice{}, mouse};
  for (std::size_t c = 0; c < 3; ++c) state.chips.push_back(chipsim::numberedChip(c));
  chipsim::Chip& chip = state.chips[1];
  chip.productId = 0x0002;
  chip.versionNumber = 0x1025;
  chip.serial = 0xDEADBEEF;
  chip.pin = Pin{0x01, 0x23, 0x45, 0x67, 0x89, 0xAB, 0xCD, 0xEF};
  chip.customData.fill(0x5A);
  chip.options[0] = 0x21;
  chip.mouse[15] = 0x00;
  chip.debounce = 4;
  chip.lockState = {0xFF, 0x00};
  // 65535 is the largest erase counter the parser accepts; 65536 is refused in MalformedFiles.
  chip.eraseCounter = 65535;
  chip.reportsReceived = 12;
  // Chip 1 has no configuration interface at all.
  chip.configInterface.reset();
  chip.interfaces[0].open = OpenMode::None;
  // A lowercase product string and an empty one must come back exactly as written.
  chip.interfaces[3].product = "configinterface";
  chip.interfaces[4].product = "";
  chip.matrixOn = true;
  chip.matrixReports = {{0, 17, 383}, {}};
  chip.faults = {{Fault::Kind::NoAnswer, 0, Fault::Trigger::Report, 5},
                 {Fault::Kind::NoWrite, 0, Fault::Trigger::Command, 3},
                 {Fault::Kind::Status, 4, Fault::Trigger::Block, 247}};
  // Only these two image bytes leave the erased value, so OnlyBlocksThatAreNotErasedAreWritten
  // finds exactly two block lines.
  chip.image[0] = 0x00;
  chip.image[247 * 32 + 31] = 0x12;
  state.chips[2].vendorId = 0x0483;
  state.chips[2].productId = 0x5750;
  chipsim::ReceivedReport report;
  report.chip = 2;
  report.interface = 5;
  for (std::size_t i = 0; i < 65; ++i) report.report[i] = static_cast<std::uint8_t>(i * 3);
  state.received = {report, chipsim::ReceivedReport{}};
  state.receivedDropped = 12345678901234567ull;
  return state;
}

// Parsing the text must give back the state, and formatting that state again must give
// byte-for-byte the same text.
TEST(StateFile, RoundTripKeepsEverything) {
  const chipsim::State state = richState();
  const std::string text = chipsim::formatStateText(state);
  const chipsim::ParsedState parsed = chipsim::parseStateText(text);
  ASSERT_TRUE(parsed.errors.empty()) << parsed.errors.front() << "\n" << text;
  EXPECT_EQ(parsed.state, state);
  EXPECT_EQ(chipsim::formatStateText(parsed.state), text);
}

// Counts the "\nblock " lines: only the two blocks holding non-0xFF bytes appear. Block 247 is 31
// FF bytes (62 hex digits) followed by 12.
TEST(StateFile, OnlyBlocksThatAreNotErasedAreWritten) {
  const std::string text = chipsim::formatStateText(richState());
  std::size_t blocks = 0;
  for (std::size_t pos = text.find("\nblock "); pos != std::string::npos; pos = text.find("\nblock ", pos + 1)) {
    ++blocks;
  }
  EXPECT_EQ(blocks, 2u);
  EXPECT_NE(text.find("block 247 = " + std::string(62, 'F') + "12\n"), std::string::npos);
}

// Empty text gives the default state: one chip with ids 1209:0001.
TEST(StateFile, EmptyTextIsTheDefaultState) {
  const auto parsed = chipsim::parseStateText("");
  ASSERT_TRUE(parsed.errors.empty());
  EXPECT_EQ(parsed.state, chipsim::defaultState());
  ASSERT_EQ(parsed.state.chips.size(), 1u);
  EXPECT_EQ(parsed.state.chips[0].vendorId, 0x1209);
  EXPECT_EQ(parsed.state.chips[0].productId, 0x0001);
}

// Written from docs/simulated-chip.md, not from the writer.
TEST(StateFile, HandWrittenFile) {
  // The text uses sections in any order, chip 1 before chip 0, spaces around a block line,
  // mixed-case hex and an empty matrix_report, which must give an empty key set.
  const std::string text =
      "# two chips, a mouse between them\n"
      "chips = 2\n"
      "devices = 1\n"
      "\n"
      "[chip 1]\n"
      "pair = B\n"
      "version = 0x1025\n"
      "config_interface = 4\n"
      "interface 0 open = query-only\n"
      "fault = status 3 block 7\n"
      "  block 1 = 000102030405060708090a0b0c0d0e0f101112131415161718191A1B1C1D1E1F  \n"
      "matrix_report = 5\n"
      "matrix_report =\n"
      "\n"
      "[device 0]\n"
      "id = 046d:c077\n"
      "product = Optical Mouse\n"
      "before_chip = 1\n"
      "\n"
      "[chip 0]\n"
      "serial = 04030201\n"
      "lock_state = 0000\n"
      "pin = 0123456789abcdef\n"
      "erase_counter = 261\n";
  const auto parsed = chipsim::parseStateText(text);
  ASSERT_TRUE(parsed.errors.empty()) << parsed.errors.front();
  const chipsim::State& state = parsed.state;
  ASSERT_EQ(state.chips.size(), 2u);
  ASSERT_EQ(state.devices.size(), 1u);

  // Chip 0 keeps configuration record 2 and its ConfigInterface name, but lock state 0000 secures
  // it.
  const chipsim::Chip& first = state.chips[0];
  EXPECT_EQ(first.serial, 0x04030201u);
  EXPECT_TRUE(first.secured());
  EXPECT_EQ(first.pin, (Pin{0x01, 0x23, 0x45, 0x67, 0x89, 0xAB, 0xCD, 0xEF}));
  EXPECT_EQ(first.eraseCounter, 261);
  EXPECT_EQ(first.configInterface, 2u);
  EXPECT_EQ(first.productString(2), "ConfigInterface");

  // Chip 1 takes pair B's ids and serial 2, and its configuration interface moves to record 4, so
  // the ConfigInterface name moves there too.
  const chipsim::Chip& second = state.chips[1];
  EXPECT_EQ(second.vendorId, 0x1209);
  EXPECT_EQ(second.productId, 0x0002);
  EXPECT_EQ(second.versionNumber, 0x1025);
  EXPECT_EQ(second.serial, 2u);
  EXPECT_EQ(second.configInterface, 4u);
  EXPECT_EQ(second.productString(4), "ConfigInterface");
  EXPECT_NE(second.productString(2), "ConfigInterface");
  EXPECT_EQ(second.interfaces[0].open, OpenMode::QueryOnly);
  ASSERT_EQ(second.faults.size(), 1u);
  EXPECT_EQ(second.faults[0], (Fault{Fault::Kind::Status, 3, Fault::Trigger::Block, 7}));
  // Block 1 covers image bytes 32..63 and holds 00..1F; byte 64, in block 2, stays erased.
  for (std::size_t i = 0; i < 32; ++i) EXPECT_EQ(second.image[32 + i], i);
  EXPECT_EQ(second.image[64], 0xFF);
  ASSERT_EQ(second.matrixReports.size(), 2u);
  EXPECT_EQ(second.matrixReports[0], chipsim::KeySet{5});
  EXPECT_TRUE(second.matrixReports[1].empty());

  const chipsim::OtherDevice& mouse = state.devices[0];
  EXPECT_EQ(mouse.vendorId, 0x046D);
  EXPECT_EQ(mouse.productId, 0xC077);
  EXPECT_EQ(mouse.product, "Optical Mouse");
  EXPECT_EQ(mouse.beforeChip, 1u);
}

// A malformed text, and the prefix its first error must start with.
struct BadLine {
  std::string text;
  const char* line;  // the "line N" the error names
};

void PrintTo(const BadLine& c, std::ostream* os) {
  *os << "text " << testsupport::Quoted(c.text) << ", error at " << testsupport::Quoted(c.line);
}

class MalformedFiles : public ::testing::TestWithParam<BadLine> {};

// rfind(prefix, 0) == 0 checks that the first error begins with that line prefix.
TEST_P(MalformedFiles, AreRefusedWithTheLineNumber) {
  const auto parsed = chipsim::parseStateText(GetParam().text);
  ASSERT_FALSE(parsed.errors.empty());
  EXPECT_EQ(parsed.errors.front().rfind(GetParam().line, 0), 0u) << parsed.errors.front();
}

// Each text breaks one rule. The cases cover counts out of range, sections past the declared
// counts, unknown or misplaced keys, and hex of the wrong length. They also cover values past
// their range, an unknown fault kind or trigger, a line without '=', a bad section name, and
// received or dropped lines that are malformed or outside [received].
INSTANTIATE_TEST_SUITE_P(
    Lines, MalformedFiles,
    ::testing::Values(BadLine{"chips = 4\n", "line 1:"},             // 0 to 3 chips
                      BadLine{"# c\n[chip 1]\n", "line 2:"},         // past chips = 1
                      BadLine{"[device 0]\n", "line 1:"},            // devices = 0
                      BadLine{"colour = red\n", "line 1:"},          // unknown key
                      BadLine{"[chip 0]\nchips = 1\n", "line 2:"},   // global key in a section
                      BadLine{"[chip 0]\npin = 0123\n", "line 2:"},  // too short
                      BadLine{"[chip 0]\npin = 0123456789ABCDEG\n", "line 2:"},
                      BadLine{"[chip 0]\nblock 248 = 00\n", "line 2:"}, BadLine{"[chip 0]\nblock 1 = 00\n", "line 2:"},
                      BadLine{"[chip 0]\nconfig_interface = 6\n", "line 2:"},
                      BadLine{"[chip 0]\nmatrix_report = 384\n", "line 2:"},
                      BadLine{"[chip 0]\nfault = status block 3\n", "line 2:"},
                      BadLine{"[chip 0]\nfault = no_answer page 3\n", "line 2:"},
                      BadLine{"[chip 0]\nerase_counter = 65536\n", "line 2:"},
                      BadLine{"[chip 0]\ninterface 2 open = sometimes\n", "line 2:"},
                      BadLine{"[chip 0]\npair = C\n", "line 2:"}, BadLine{"[chip 0]\n\nmatrix\n", "line 3:"},  // no "="
                      BadLine{"[chips 0]\n", "line 1:"}, BadLine{"[received]\nreceived = 0 2 00\n", "line 2:"},
                      BadLine{"[received]\nreceived = 1 2 " + std::string(130, '0') + "\n", "line 2:"},
                      BadLine{"[received]\ndropped = -1\n", "line 2:"},
                      BadLine{"[received]\ndropped = 12345678901234567890\n", "line 2:"},  // 20 digits
                      BadLine{"[received]\ndropped =\n", "line 2:"}, BadLine{"dropped = 1\n", "line 1:"}),
    [](const ::testing::TestParamInfo<BadLine>& info) {
      return testsupport::CaseName(info.index, info.param.text);
    });  // only in [received]

// Makes a fresh folder for each test under the system temp folder, named from the random seed and
// the test name so no two share it, and removes it afterwards.
class StateFileOnDisk : public ::testing::Test {
 protected:
  std::filesystem::path dir;
  std::filesystem::path file;
  void SetUp() override {
    dir = std::filesystem::temp_directory_path() /
          ("chipsim_state_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    file = dir / "state.txt";
  }
  void TearDown() override { std::filesystem::remove_all(dir); }
};

// Loading a path that does not exist succeeds with the default state and writes that state to the
// file, which parses back to the defaults.
TEST_F(StateFileOnDisk, MissingFileIsCreatedWithDefaults) {
  chipsim::State state;
  std::string error;
  ASSERT_TRUE(chipsim::loadStateFile(file.string(), state, error)) << error;
  EXPECT_EQ(state, chipsim::defaultState());
  ASSERT_TRUE(std::filesystem::exists(file));
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  EXPECT_EQ(chipsim::parseStateText(text.str()).state, chipsim::defaultState());
}

// Four threads each save the same state to one file 25 times; the final load must find a whole,
// equal state rather than a mix or a cut-off write.
TEST_F(StateFileOnDisk, SavesAtTheSameTimeLeaveAWholeFile) {
  const chipsim::State state = richState();
  std::vector<std::thread> savers;
  for (int i = 0; i < 4; ++i)
    savers.emplace_back([&] {
      for (int n = 0; n < 25; ++n) {
        std::string error;
        EXPECT_TRUE(chipsim::saveStateFile(file.string(), state, error)) << error;
      }
    });
  for (auto& saver : savers) saver.join();
  chipsim::State loaded;
  std::string error;
  ASSERT_TRUE(chipsim::loadStateFile(file.string(), loaded, error)) << error;
  EXPECT_EQ(loaded, state);
}

TEST_F(StateFileOnDisk, SaveThenLoad) {
  std::string error;
  ASSERT_TRUE(chipsim::saveStateFile(file.string(), richState(), error)) << error;
  // The temporary file is gone: the state file is all the folder holds.
  const auto entries =
      std::distance(std::filesystem::directory_iterator(file.parent_path()), std::filesystem::directory_iterator());
  EXPECT_EQ(entries, 1);
  chipsim::State loaded;
  ASSERT_TRUE(chipsim::loadStateFile(file.string(), loaded, error)) << error;
  EXPECT_EQ(loaded, richState());
}

// A file that fails to parse makes the load return false with its line number in the error, and
// the file is left as it was.
TEST_F(StateFileOnDisk, MalformedFileIsReportedAndKept) {
  { std::ofstream(file) << "chips = 9\n"; }
  chipsim::State state;
  std::string error;
  EXPECT_FALSE(chipsim::loadStateFile(file.string(), state, error));
  EXPECT_NE(error.find("line 1"), std::string::npos) << error;
  std::ifstream in(file);
  std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(content, "chips = 9\n");
}

// Both the file and its parent folders are missing, so the default file cannot be written and the
// load reports an error.
TEST_F(StateFileOnDisk, UnwritableDirectoryIsAnError) {
  chipsim::State state;
  std::string error;
  EXPECT_FALSE(chipsim::loadStateFile((dir / "no" / "such" / "state.txt").string(), state, error));
  EXPECT_FALSE(error.empty());
}

}  // namespace
