// How a failed expectation prints the project's values: a QString as its
// text and a scoped enum as its type and number (e.g. "files::ReadOutcome(2)"),
// never as a dump of the object's bytes. Every test source sees this header
// first (tests/CMakeLists.txt puts it in front), so each value prints one way
// in the whole program.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <ostream>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace testsupport {

template <class E>
concept ScopedEnum = std::is_enum_v<E> && !std::is_convertible_v<E, int>;

// The enum's qualified name, as the compiler spells it in this function's name.
template <ScopedEnum E>
constexpr std::string_view EnumTypeName() {
  std::string_view name = __PRETTY_FUNCTION__;
  const std::string_view key = "E = ";
  const auto start = name.find(key);
  if (start == std::string_view::npos) return "enum";
  name.remove_prefix(start + key.size());
  return name.substr(0, name.find_first_of(";]"));
}

template <ScopedEnum E>
void PrintEnum(E value, std::ostream* os) {
  *os << EnumTypeName<E>() << '(' << +static_cast<std::underlying_type_t<E>>(value) << ')';
}

// The pieces a parameter struct's printer is made of, so a case prints on
// one line with the values a reader tells it by.

// A text in double quotes, with quotes, backslashes, control characters and
// bytes above 127 as C escapes; a null pointer prints as null.
class Quoted {
 public:
  explicit Quoted(std::string_view text) : text_(text) {}
  explicit Quoted(const char* text) : text_(text != nullptr ? text : ""), null_(text == nullptr) {}

  friend std::ostream& operator<<(std::ostream& os, const Quoted& quoted) {
    if (quoted.null_) return os << "null";
    os << '"';
    for (const char c : quoted.text_) {
      const auto byte = static_cast<unsigned char>(c);
      if (c == '"' || c == '\\') {
        os << '\\' << c;
      } else if (c == '\n') {
        os << "\\n";
      } else if (c == '\r') {
        os << "\\r";
      } else if (c == '\t') {
        os << "\\t";
      } else if (byte < 0x20 || byte >= 0x7F) {
        char escape[8];
        std::snprintf(escape, sizeof escape, "\\x%02X", byte);
        os << escape;
      } else {
        os << c;
      }
    }
    return os << '"';
  }

 private:
  std::string_view text_;
  bool null_ = false;
};

// Texts, each quoted: {"-p", "0123"}.
class QuotedList {
 public:
  explicit QuotedList(const std::vector<std::string>& texts) : texts_(texts) {}

  friend std::ostream& operator<<(std::ostream& os, const QuotedList& list) {
    os << '{';
    for (std::size_t i = 0; i < list.texts_.size(); ++i) os << (i > 0 ? ", " : "") << Quoted(list.texts_[i]);
    return os << '}';
  }

 private:
  const std::vector<std::string>& texts_;
};

// A number as hex digits after 0x, at least `digits` of them: 0x0203.
class Hex {
 public:
  Hex(unsigned long long value, int digits) : value_(value), digits_(digits) {}

  friend std::ostream& operator<<(std::ostream& os, const Hex& hex) {
    char text[24];
    std::snprintf(text, sizeof text, "0x%0*llX", hex.digits_, hex.value_);
    return os << text;
  }

 private:
  unsigned long long value_;
  int digits_;
};

// Bytes as two hex digits each, spaced, in braces: {01 23 EF}.
class HexBytes {
 public:
  HexBytes(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  explicit HexBytes(const std::vector<std::uint8_t>& bytes) : HexBytes(bytes.data(), bytes.size()) {}

  friend std::ostream& operator<<(std::ostream& os, const HexBytes& bytes) {
    os << '{';
    for (std::size_t i = 0; i < bytes.size_; ++i) {
      char text[4];
      std::snprintf(text, sizeof text, "%02X", bytes.data_[i]);
      os << (i > 0 ? " " : "") << text;
    }
    return os << '}';
  }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
};

}  // namespace testsupport

// Found by argument-dependent lookup, so one in each namespace that has enums.
#define SOLVA_TEST_ENUM_PRINTER                    \
  template <::testsupport::ScopedEnum E>           \
  void PrintTo(const E& value, std::ostream* os) { \
    ::testsupport::PrintEnum(value, os);           \
  }
SOLVA_TEST_ENUM_PRINTER
namespace chip {
SOLVA_TEST_ENUM_PRINTER
}
namespace chipsim {
SOLVA_TEST_ENUM_PRINTER
}
namespace files {
SOLVA_TEST_ENUM_PRINTER
}
namespace hid {
SOLVA_TEST_ENUM_PRINTER
}
namespace ui {
SOLVA_TEST_ENUM_PRINTER
}
namespace solva_cli {
SOLVA_TEST_ENUM_PRINTER
}
#undef SOLVA_TEST_ENUM_PRINTER

#if __has_include(<QString>)
#include <QString>
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }
#endif
