// The scroll steps of a key page. `extent` is how far the page can scroll: the
// grid's size minus the client's size on that axis (negative when the client
// is larger). A line is extent / 20 pixels and a page extent / 10, at least 5
// each; line and page steps stop at 0 and at the extent, a thumb goes where it
// is dragged.
#pragma once

#include <optional>

#include "platform/ui/win32/win_types.h"

// The change of the scroll position `position` that the scroll code asks for;
// nothing when the handler does nothing at all (a step at an end, or a code
// other than the line, page and thumb codes).
std::optional<int> KeyPageScrollDelta(UINT code, int thumbPos, int position, int extent);

// The position kept when the client changed its size: within 0 to the extent.
int KeyPageClampedScroll(int position, int extent);
