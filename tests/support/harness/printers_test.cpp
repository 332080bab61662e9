// Failed expectations print a scoped enum of the project as its type and
// number, not as bytes.
#include <gtest/gtest.h>

#include "platform/file/bounded_read.h"

namespace {

TEST(Printers, AScopedEnumPrintsAsItsTypeAndNumber) {
  EXPECT_EQ(::testing::PrintToString(files::ReadOutcome{}), "files::ReadOutcome(0)");
}

}  // namespace
