// The pictures of the nine toolbar commands, 16 x 16 pixels with alpha,
// drawn here so the program carries no image files.
#pragma once

#include <QIcon>
#include <QImage>

#include "platform/ui/win32/win_types.h"

inline constexpr int kToolbarImageSize = 16;

// The picture of a toolbar command (32772 to 32780); a blank picture for any
// other id.
QImage ToolbarImage(UINT command);

// The application's icon, drawn at the given size, and as an icon of the
// usual sizes.
QImage ApplicationIconImage(int size);
QIcon ApplicationIcon();
