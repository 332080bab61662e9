// A chip whose configuration interface the user may not open for reading
// and writing (no udev rule): the run's console lines and exit code stay
// those of a failed transfer, and one line on stderr names the node, the
// system's reason and the udev rule.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "cli_run_fixture.h"

namespace {

using cli_test::CliRunTest;
using cli_test::red;

const std::string kInformationFailed = red("Error: Can not get device information of SOLVA", "0004");

TEST_F(CliRunTest, AConfigurationInterfaceWithoutPermissionIsNamedOnStderr) {
  // Record 2 carries "ConfigInterface" (the simulated chip's default).
  chipState("chips = 1\n[chip 0]\ninterface 2 open = query-only\n");
  const cli_test::CliRun r = run({"-i"});
  EXPECT_EQ(r.status, 4);
  EXPECT_EQ(r.out, kInformationFailed);
  EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
  EXPECT_EQ(r.err.rfind("solva_cli: ", 0), 0u) << r.err;
  EXPECT_NE(r.err.find("sim:chip0/if2"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find(std::strerror(EACCES)), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("udev rule"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("README"), std::string::npos) << r.err;
}

// Another interface held by the system, or a configuration interface that
// fails for another reason than permission, adds no line.
TEST_F(CliRunTest, OtherInterfacesWithoutAccessAddNoLine) {
  chipState("chips = 1\n[chip 0]\ninterface 0 open = query-only\ninterface 1 open = query-only\n");
  const cli_test::CliRun r = run({"-i"});
  EXPECT_EQ(r.status, 0) << r.out;
  EXPECT_EQ(r.err, "");
}

}  // namespace
