/*
 * Maps open modes, fault kinds and fault triggers to the words a state file uses, and back, by a
 * linear search through one small constant table per type. Each table serves both directions, so a
 * word and its value stay paired for the reader and the writer alike.
 */
#include "chipsim/state_file_words.h"

#include <array>
#include <utility>

namespace chipsim {
namespace {

template <typename T, std::size_t N>
std::string_view wordOf(const std::array<std::pair<T, std::string_view>, N>& table, T value) {
  for (const auto& [v, word] : table) {
    if (v == value) return word;
  }
  // A value absent from the table gives an empty view, which differs from every listed word, since
  // none of them is empty.
  return {};
}

template <typename T, std::size_t N>
std::optional<T> valueOf(const std::array<std::pair<T, std::string_view>, N>& table, std::string_view word) {
  for (const auto& [v, w] : table) {
    if (w == word) return v;
  }
  // Matching is exact and case-sensitive: "Normal" or " normal" gives nullopt.
  return std::nullopt;
}

constexpr std::array<std::pair<OpenMode, std::string_view>, 3> kOpenModes{{
    {OpenMode::Normal, "normal"},
    {OpenMode::QueryOnly, "query-only"},
    {OpenMode::None, "none"},
}};

constexpr std::array<std::pair<Fault::Kind, std::string_view>, 3> kFaultKinds{{
    {Fault::Kind::NoAnswer, "no_answer"},
    {Fault::Kind::NoWrite, "no_write"},
    {Fault::Kind::Status, "status"},
}};

constexpr std::array<std::pair<Fault::Trigger, std::string_view>, 3> kFaultTriggers{{
    {Fault::Trigger::Report, "report"},
    {Fault::Trigger::Command, "command"},
    {Fault::Trigger::Block, "block"},
}};

}  // namespace

std::string_view openModeWord(OpenMode mode) { return wordOf(kOpenModes, mode); }
std::optional<OpenMode> parseOpenMode(std::string_view word) { return valueOf(kOpenModes, word); }

std::string_view faultKindWord(Fault::Kind kind) { return wordOf(kFaultKinds, kind); }
std::optional<Fault::Kind> parseFaultKind(std::string_view word) { return valueOf(kFaultKinds, word); }

std::string_view faultTriggerWord(Fault::Trigger trigger) { return wordOf(kFaultTriggers, trigger); }
std::optional<Fault::Trigger> parseFaultTrigger(std::string_view word) { return valueOf(kFaultTriggers, word); }

}  // namespace chipsim
