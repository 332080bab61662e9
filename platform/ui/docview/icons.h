// Icons by resource id: the standard icons and the program's own, which it
// registers under its resource ids. An icon static (SS_ICON) shows one.
#pragma once

#include <QIcon>

#include "platform/ui/win32/win_types.h"

inline constexpr UINT IDI_APPLICATION = 32512;
inline constexpr UINT IDI_ERROR = 32513;
inline constexpr UINT IDI_QUESTION = 32514;
inline constexpr UINT IDI_WARNING = 32515;
inline constexpr UINT IDI_INFORMATION = 32516;

namespace ui {

// The size of an icon as dialogs show it.
inline constexpr int kIconSize = 32;

void RegisterIcon(UINT id, const QIcon& icon);
// A registered icon, else the standard icon of a standard id (the application
// icon: the application's window icon when it has one), else a null icon.
QIcon LoadIconResource(UINT id);

}  // namespace ui
