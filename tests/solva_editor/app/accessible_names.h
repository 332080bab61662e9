// The names a screen reader should get for the controls of the editor's form
// and its pages, built from what a sighted user reads: a field or list by its
// label, a table's field or box by its row and column caption, a key button
// by its position as the status bar gives it on hover.
#pragma once

#include <set>
#include <string>

namespace edtest {

struct FormNames {
  std::multiset<std::string> fields;  // edit fields
  std::multiset<std::string> lists;   // drop-down lists
  std::multiset<std::string> boxes;   // check boxes
};

inline FormNames ExpectedFormNames() {
  FormNames names;
  names.fields = {"PIN:",
                  "New PIN:",
                  "Axis Min",
                  "Axis Max",
                  "Dead Zone X/Y-Axis",
                  "Dead Zone Z-Axis",
                  "Here user specific data (16 BYTE) can be stored on the Brisko.\n"
                  "This data can only be changed if the Mirelle has been deleted."};
  for (int i = 1; i <= 8; ++i) names.fields.insert("Ballistics Table " + std::to_string(i));
  for (const char* row : {"DAC 0", "DAC 1", "PWM 0", "PWM 1", "PWM 2"})
    for (const char* column : {"Init", "Step", "Flags"}) names.fields.insert(std::string(row) + " " + column);
  names.lists = {"Lock mode:", "Debounce time:", "Function", "FN1", "Fn2"};
  names.boxes = {"Analog wheel",
                 "Optical wheel",
                 "Auto range",
                 "Auto center",
                 "Reduced range",
                 "Invert X",
                 "Invert Y",
                 "Invert Z",
                 "X",
                 "Y",
                 "Z",
                 "Z slow mode"};
  for (int k = 1; k <= 8; ++k) {
    const std::string row = "LED " + std::to_string(k) + " (Pin X)";
    names.lists.insert(row);
    for (const char* column : {"Ctrl", "Shift", "Alt", "GUI"}) names.boxes.insert(row + " " + column);
  }
  return names;
}

// Key idx = 16 * Y + X of a key page.
inline std::string KeyPositionName(int idx) {
  return "Y: " + std::to_string(idx / 16) + " / X: " + std::to_string(idx % 16) + " / Key: " + std::to_string(idx);
}

}  // namespace edtest
