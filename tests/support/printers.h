// How a failed expectation prints the project's values: a QString as its
// text and a scoped enum as its type and number (e.g. "files::ReadOutcome(2)"),
// never as a dump of the object's bytes. Every test source sees this header
// first (tests/CMakeLists.txt puts it in front), so each value prints one way
// in the whole program.
#pragma once

#include <ostream>
#include <string_view>
#include <type_traits>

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
