// How the chip carries out one configuration report and what it answers.
#pragma once

#include <cstdint>

#include "chipsim/chip.h"

namespace chipsim {

// Command codes (byte 1 of a report), status codes and offsets. These are the
// chip's side of the link, written here from the device's rules and kept apart
// on purpose from the host's tables in chip/: the simulated chip never includes
// chip/, so a wrong number in the host's tables shows as a chip that answers
// differently, rather than as both sides agreeing on the same mistake.
enum Command : std::uint8_t {
  kGetInfo = 0,
  kReadBlock = 1,
  kWriteBlock = 2,
  kErase = 3,
  kSetPin = 4,
  kWriteCustomData = 5,
  kSetLock = 6,
  kReadOptions = 7,
  kWriteOptions = 8,
  kReadMouse = 9,
  kWriteMouse = 10,
  kMatrixEnable = 11,
  kReadDebounce = 12,
  kWriteDebounce = 13,
};

// Status codes (byte 2 of an answer).
enum Status : std::uint8_t {
  kOk = 0,
  kInvalidBlock = 1,
  kEraseCounterFailed = 2,
  kWriteFailed = 3,
  kSecured = 4,
};

// Offsets in a report and in an answer.
inline constexpr std::size_t kCommandOffset = 1;
inline constexpr std::size_t kParamOffset = 2;
inline constexpr std::size_t kPinOffset = 5;
inline constexpr std::size_t kPayloadOffset = 13;
inline constexpr std::size_t kStatusOffset = 2;
inline constexpr std::size_t kDataOffset = 5;

// Carries out the 65-byte `report` on `chip`. Returns true and fills
// `answer` when the chip answers; false for commands that get no answer
// (the key-matrix switch, unknown codes). `defaultPin` is what an erase
// leaves as the PIN.
bool runCommand(Chip& chip, const Pin& defaultPin, const std::uint8_t* report, Report& answer);

// An answer with only the command echoed at byte 1 and `status` at byte 2.
void statusAnswer(std::uint8_t command, std::uint8_t status, Report& answer);

// The key-matrix report for the keys held down in `keys`: bit b of byte
// 5 + n set for key 8n + b; every other byte 0.
void matrixReport(const KeySet& keys, Report& out);

}  // namespace chipsim
