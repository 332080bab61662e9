/*
 * Carries out one report sent to the simulated configuration interface. runCommand reads the
 * command and parameter bytes, applies the command to the Chip and fills `answer`, starting from
 * statusAnswer's zero-filled report with the command and status. It returns false when no answer
 * is sent, which happens for the matrix switch and for codes above kWriteDebounce. matrixReport
 * builds the input report for one key set.
 */
#include "chipsim/commands.h"

#include <algorithm>

namespace chipsim {
namespace {

// GetInfo, Erase, SetPin, SetLock and WriteDebounce are not listed, so they still run on a secured
// chip.
bool refusedWhenSecured(std::uint8_t command) {
  switch (command) {
    case kReadBlock:
    case kReadOptions:
    case kReadMouse:
    case kReadDebounce:
    case kWriteBlock:
    case kWriteCustomData:
    case kWriteOptions:
    case kWriteMouse:
      return true;
    default:
      return false;
  }
}

bool isBlockCommand(std::uint8_t command) { return command == kReadBlock || command == kWriteBlock; }

template <std::size_t N>
void copyPayload(const std::uint8_t* report, std::array<std::uint8_t, N>& into) {
  std::copy_n(report + kPayloadOffset, N, into.begin());
}

template <std::size_t N>
void putData(const std::array<std::uint8_t, N>& from, Report& answer, std::size_t offset = kDataOffset) {
  std::copy(from.begin(), from.end(), answer.begin() + offset);
}

void putInfo(const Chip& chip, Report& answer) {
  putData(chip.customData, answer, 5);
  // Custom data fills bytes 5 to 20. The lock state is at 21 and 22, the erase counter at 23 and
  // 24 low byte first, and the serial at 25 to 28 low byte first, so serial 1 gives 01 00 00 00.
  answer[21] = chip.lockState[0];
  answer[22] = chip.lockState[1];
  answer[23] = static_cast<std::uint8_t>(chip.eraseCounter & 0xFF);
  answer[24] = static_cast<std::uint8_t>(chip.eraseCounter >> 8);
  for (int i = 0; i < 4; ++i) answer[25 + i] = static_cast<std::uint8_t>(chip.serial >> (8 * i));
}

// An erase raises the counter; a counter at its top cannot be raised.
std::uint8_t erase(Chip& chip, const Pin& defaultPin, const std::uint8_t* report) {
  // The PIN is checked only on a secured chip; an unsecured chip is erased without one.
  if (chip.secured() && !std::equal(chip.pin.begin(), chip.pin.end(), report + kPinOffset)) {
    return kSecured;
  }
  eraseMemory(chip, defaultPin);
  // The memory is already erased when the counter is found at 0xFFFF; only the count stays
  // unchanged, and the status reports it.
  if (chip.eraseCounter == 0xFFFF) return kEraseCounterFailed;
  ++chip.eraseCounter;
  return kOk;
}

}  // namespace

void statusAnswer(std::uint8_t command, std::uint8_t status, Report& answer) {
  answer.fill(0);
  answer[kCommandOffset] = command;
  answer[kStatusOffset] = status;
}

bool runCommand(Chip& chip, const Pin& defaultPin, const std::uint8_t* report, Report& answer) {
  const std::uint8_t command = report[kCommandOffset];
  const std::uint8_t param = report[kParamOffset];
  if (command == kMatrixEnable) {
    chip.matrixOn = param != 0;
    return false;
  }
  if (command > kWriteDebounce) return false;

  statusAnswer(command, kOk, answer);
  // The secured check comes before the block range check, so a secured chip answers kSecured even
  // for block 248.
  if (chip.secured() && refusedWhenSecured(command)) {
    answer[kStatusOffset] = kSecured;
    return true;
  }
  if (isBlockCommand(command) && param >= kBlockCount) {
    answer[kStatusOffset] = kInvalidBlock;
    return true;
  }
  // Only the block commands use it, and only with a valid block number.
  const std::size_t blockOffset = isBlockCommand(command) ? std::size_t{param} * kBlockSize : 0;
  auto* block = chip.image.data() + blockOffset;
  switch (command) {
    case kGetInfo:
      putInfo(chip, answer);
      break;
    case kReadBlock:
      std::copy_n(block, kBlockSize, answer.begin() + kDataOffset);
      break;
    case kWriteBlock:
      std::copy_n(report + kPayloadOffset, kBlockSize, block);
      break;
    case kErase:
      answer[kStatusOffset] = erase(chip, defaultPin, report);
      break;
    case kSetPin:
      copyPayload(report, chip.pin);
      break;
    case kWriteCustomData:
      copyPayload(report, chip.customData);
      break;
    case kSetLock:
      chip.lockState = kLockedState;
      break;
    case kReadOptions:
      putData(chip.options, answer);
      break;
    case kWriteOptions:
      copyPayload(report, chip.options);
      break;
    case kReadMouse:
      putData(chip.mouse, answer);
      break;
    case kWriteMouse:
      copyPayload(report, chip.mouse);
      break;
    case kReadDebounce:
      answer[kDataOffset] = chip.debounce;
      break;
    case kWriteDebounce:
      chip.debounce = report[kPayloadOffset];
      break;
    default:
      break;
  }
  return true;
}

void matrixReport(const KeySet& keys, Report& out) {
  out.fill(0);
  for (std::uint16_t key : keys) {
    // Key 10 sets bit 2 (0x04) of byte kDataOffset + 1. Indices of 384 and above are ignored, so
    // 48 bytes carry all the keys.
    if (key < kKeyCount) out[kDataOffset + key / 8] |= static_cast<std::uint8_t>(1u << (key % 8));
  }
}

}  // namespace chipsim
