// Names the user gave (file paths above all), written where one line must
// stay one line and a reader must get the name back: a log record, a line on
// standard error about a file.
#pragma once

#include <string>
#include <string_view>

namespace files {

// text with every control character (below 0x20, and 0x7F), the backslash
// that leads each escape and each byte of alsoEscaped written as "\x" and
// two upper-case hex digits: a line feed as \x0A, a backslash as \x5C. Every
// other byte stays as it is (UTF-8 text too), so an ordinary name reads as
// given, and a name that holds "\x0A" itself cannot pass for an escape.
std::string escapedText(std::string_view text, std::string_view alsoEscaped = {});

}  // namespace files
