/*
 * Drives the demo window from accessible_demo.cpp through the accessibility driver. Each test
 * launches a fresh copy in SetUp and waits until it shows up as the application "accessible_demo".
 * Widgets are then found by role and name, and the expected texts are the demo's own: the Count
 * button changes the label "Clicked N times", the text typed into Entry is repeated after "Echo:
 * ", and Quit ends the program with code 3. Changed labels are checked with PollUntil rather than
 * read once.
 */
#include "tests/support/atspi_driver.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

namespace {

using testsupport::AtspiApp;
using testsupport::AtspiElement;
using testsupport::PollUntil;

class AtspiDriverTest : public ::testing::Test {
 protected:
  void SetUp() override {
    REQUIRE_ATSPI_ENVIRONMENT();
    std::string why;
    app = AtspiApp::Launch({SOLVA_ACCESSIBLE_DEMO}, {}, &why);
    ASSERT_TRUE(app) << why;
    ASSERT_TRUE(app->WaitForApplication("accessible_demo", &why)) << why;
  }
  // Adds a non-fatal failure with the driver's reason when nothing matches, but still returns the
  // empty element, so each caller asserts on it before using it.
  AtspiElement Find(const std::string& role, const std::string& name) {
    std::string why;
    AtspiElement e = app->Find(role, name, &why);
    EXPECT_TRUE(e) << why;
    return e;
  }

  std::unique_ptr<AtspiApp> app;
};

TEST_F(AtspiDriverTest, FindsTheWindowAndItsWidgetsByRoleAndName) {
  EXPECT_TRUE(Find("filler", "Harness demo"));  // a plain top-level widget
  AtspiElement button = Find("push button", "Count");
  ASSERT_TRUE(button);
  EXPECT_TRUE(button.HasState("showing"));
  EXPECT_TRUE(button.HasState("enabled"));
  EXPECT_EQ(Find("label", "Clicked 0 times").Text(), "Clicked 0 times");
  // A name that is not there is not found, and the message shows the tree.
  std::string why;
  EXPECT_FALSE(app->Find("push button", "Missing", &why, 100));
  EXPECT_NE(why.find("push button \"Count\""), std::string::npos) << why;
}

TEST_F(AtspiDriverTest, AClickThroughTheScreenAndAnActionBothPressTheButton) {
  AtspiElement button = Find("push button", "Count");
  // The label is found by its first name; once found, the element stays the same and only its
  // Name() is read again after each click.
  AtspiElement count = Find("label", "Clicked 0 times");
  ASSERT_TRUE(button && count);
  ASSERT_TRUE(button.Click());
  EXPECT_TRUE(PollUntil([&] { return count.Name() == "Clicked 1 times"; })) << count.Name();
  // The second press comes through the action and must raise the count to 2; on failure the
  // message shows how many actions the button offers.
  ASSERT_TRUE(button.DoAction("Press")) << "actions offered: " << button.Actions().size();
  EXPECT_TRUE(PollUntil([&] { return count.Name() == "Clicked 2 times"; })) << count.Name();
}

TEST_F(AtspiDriverTest, SetsAndReadsText) {
  AtspiElement entry = Find("text", "Entry");
  // The trailing space is part of the name, because the demo starts this label as "Echo: ".
  AtspiElement echo = Find("label", "Echo: ");
  ASSERT_TRUE(entry && echo);
  ASSERT_TRUE(entry.SetText("hello"));
  EXPECT_TRUE(PollUntil([&] { return entry.Text() == "hello"; })) << entry.Text();
  EXPECT_TRUE(PollUntil([&] { return echo.Name() == "Echo: hello"; })) << echo.Name();
}

TEST_F(AtspiDriverTest, TheProgramEndsWithItsOwnStatus) {
  AtspiElement quit = Find("push button", "Quit");
  ASSERT_TRUE(quit);
  ASSERT_TRUE(quit.DoAction("Press"));
  // The demo's Quit calls QCoreApplication::exit(3), so exit code 3 shows that the program ended
  // by itself and was not stopped.
  const std::optional<int> status = app->WaitForExit();
  ASSERT_TRUE(status.has_value());
  ASSERT_TRUE(WIFEXITED(*status));
  EXPECT_EQ(WEXITSTATUS(*status), 3);
}

}  // namespace
