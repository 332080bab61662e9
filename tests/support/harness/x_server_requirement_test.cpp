// A test that needs an X server skips only where Xvfb is not installed and
// the run does not demand a server; CI demands one, so there it fails.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "tests/support/xvfb_session.h"

namespace {

constexpr const char* kDemand = "SOLVA_TEST_REQUIRE_X_SERVER";

// Sets or clears an environment variable for its lifetime.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, std::optional<std::string> value) : m_name(name) {
    if (const char* old = std::getenv(name)) m_old = old;
    if (value)
      setenv(name, value->c_str(), 1);
    else
      unsetenv(name);
  }
  ~ScopedEnv() {
    if (m_old)
      setenv(m_name, m_old->c_str(), 1);
    else
      unsetenv(m_name);
  }
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  const char* m_name;
  std::optional<std::string> m_old;
};

TEST(XServerRequirement, WithoutXvfbOnlyAnUndemandingRunSkips) {
  ScopedEnv noXvfb("PATH", "/nonexistent");
  ASSERT_FALSE(testsupport::XvfbSession::Installed());
  {
    ScopedEnv demand(kDemand, std::nullopt);
    EXPECT_TRUE(testsupport::XvfbSession::MaySkip());
  }
  {
    ScopedEnv demand(kDemand, "1");
    EXPECT_FALSE(testsupport::XvfbSession::MaySkip());
  }
  {
    ScopedEnv demand(kDemand, "0");
    EXPECT_TRUE(testsupport::XvfbSession::MaySkip());
  }
  {
    ScopedEnv demand(kDemand, "");
    EXPECT_TRUE(testsupport::XvfbSession::MaySkip());
  }
}

TEST(XServerRequirement, WithXvfbInstalledNoTestSkips) {
  if (!testsupport::XvfbSession::Installed()) GTEST_SKIP() << "Xvfb is not installed";
  ScopedEnv demand(kDemand, std::nullopt);
  EXPECT_FALSE(testsupport::XvfbSession::MaySkip());
}

}  // namespace
