// The descriptor owner closes on every path, once, and moves its descriptor.
#include "platform/file/descriptor.h"

#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <utility>

namespace {

bool IsOpen(int fd) { return ::fcntl(fd, F_GETFD) != -1; }

int OpenNull() { return ::open("/dev/null", O_RDONLY | O_CLOEXEC); }

TEST(Descriptor, ClosesWhenItGoes) {
  int fd = -1;
  {
    const files::Descriptor owner(OpenNull());
    fd = owner.get();
    ASSERT_GE(fd, 0);
    EXPECT_TRUE(owner.valid());
    EXPECT_TRUE(IsOpen(fd));
  }
  EXPECT_FALSE(IsOpen(fd));
}

TEST(Descriptor, AMoveHandsTheDescriptorOverAndClosesTheOneReplaced) {
  files::Descriptor first(OpenNull());
  const int fd = first.get();
  files::Descriptor second(std::move(first));
  EXPECT_FALSE(first.valid());
  EXPECT_EQ(second.get(), fd);

  files::Descriptor third(OpenNull());
  const int replaced = third.get();
  third = std::move(second);
  EXPECT_FALSE(IsOpen(replaced));
  EXPECT_EQ(third.get(), fd);
  EXPECT_TRUE(IsOpen(fd));
  // The moved-from owner holds none: closing it, or its going, leaves the
  // descriptor with its new owner.
  EXPECT_FALSE(second.valid());
  EXPECT_EQ(second.get(), -1);
  EXPECT_EQ(second.release(), -1);
  EXPECT_TRUE(second.close());
  { files::Descriptor gone(std::move(second)); }
  EXPECT_TRUE(IsOpen(fd));
  EXPECT_EQ(third.get(), fd);
}

TEST(Descriptor, CloseAndReleaseLeaveNone) {
  files::Descriptor owner(OpenNull());
  const int fd = owner.get();
  EXPECT_TRUE(owner.close());
  EXPECT_FALSE(owner.valid());
  EXPECT_FALSE(IsOpen(fd));
  EXPECT_TRUE(owner.close());  // nothing held: nothing to close

  files::Descriptor other(OpenNull());
  const int kept = other.release();
  EXPECT_FALSE(other.valid());
  EXPECT_TRUE(IsOpen(kept));
  ::close(kept);

  EXPECT_FALSE(files::Descriptor(-5).valid());
}

}  // namespace
