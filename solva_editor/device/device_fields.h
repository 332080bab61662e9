// Checks of the hex fields a device command reads, before anything is sent.
#pragma once

#include <QString>
#include <initializer_list>

#include "platform/ui/win32/win_types.h"

struct DeviceField {
  QString text;
  const char* name;  // the field's label, named by the error box
  int bytes;         // the field's size
};

// True when every field holds hex digits only and no more of them than its
// bytes take; otherwise the "Error" box of the first that does not, and false.
bool CheckDeviceFields(HWND owner, std::initializer_list<DeviceField> fields);
