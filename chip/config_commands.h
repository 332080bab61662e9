// The chip's configuration commands: report layouts, command and status
// codes, and one function per command that sends its report and reads the
// answer.
#pragma once

#include <array>
#include <cstdint>

#include "chip/hid_records.h"

namespace chip {

inline constexpr int CONFIG_REPORT_SIZE = 65;
inline constexpr std::uint16_t MIN_DEBOUNCE_VERSION = 0x1026;
// The debounce index (ms - 1) taken where a chip or a project file gives none: 3 ms.
inline constexpr std::uint8_t DEFAULT_DEBOUNCE_INDEX = 2;
inline constexpr int PIN_SIZE = 8;
inline constexpr int CUSTOM_DATA_SIZE = 16;
inline constexpr int LED_OUTPUT_COUNT = 8;
inline constexpr int DIMLED_BLOCK_SIZE = 15;
inline constexpr int OPTIONS_BLOCK_SIZE = 25;
inline constexpr int MOUSE_BLOCK_SIZE = 16;
inline constexpr int MOUSE_PAYLOAD_SIZE = 32;

// The options block, as the options write carries it from REPORT_PAYLOAD on
// and the options read answers it from RESPONSE_DATA on: the lock keys, one
// unused byte, the LED outputs, the dim-LED block.
inline constexpr int OPTIONS_LOCK_KEYS = 0;
inline constexpr int OPTIONS_LEDS = 2;
inline constexpr int OPTIONS_DIMLED = OPTIONS_LEDS + LED_OUTPUT_COUNT;
static_assert(OPTIONS_DIMLED + DIMLED_BLOCK_SIZE == OPTIONS_BLOCK_SIZE);

// Offsets in a ConfigReport.
inline constexpr int REPORT_COMMAND = 1;
inline constexpr int REPORT_PARAM = 2;
inline constexpr int REPORT_PIN = 5;
inline constexpr int REPORT_PAYLOAD = 13;
// Offsets in a ConfigResponse.
inline constexpr int RESPONSE_STATUS = 2;
inline constexpr int RESPONSE_DATA = 5;
// Offsets of the information block in the answer to CMD_GET_INFO.
inline constexpr int INFO_CUSTOM_DATA = 5;
inline constexpr int INFO_LOCK_STATE = 21;
inline constexpr int INFO_ERASE_COUNTER = 23;
inline constexpr int INFO_SERIAL = 25;
// Bytes 5 to 52 of a KeyMatrixReport: one bit per key.
inline constexpr int MATRIX_BITS_OFFSET = 5;
inline constexpr int MATRIX_BITS_SIZE = 48;

enum ConfigCommand : std::uint8_t {
  CMD_GET_INFO = 0,
  CMD_READ_BLOCK = 1,
  CMD_WRITE_BLOCK = 2,
  CMD_ERASE = 3,
  CMD_SET_PIN = 4,
  CMD_WRITE_CUSTOM_DATA = 5,
  CMD_SET_LOCK = 6,
  CMD_READ_OPTIONS = 7,
  CMD_WRITE_OPTIONS = 8,
  CMD_READ_MOUSE = 9,
  CMD_WRITE_MOUSE = 10,
  CMD_MATRIX_ENABLE = 11,
  CMD_READ_DEBOUNCE = 12,
  CMD_WRITE_DEBOUNCE = 13,
};

enum ChipStatus : std::uint8_t {
  CHIP_OK = 0,
  CHIP_INVALID_BLOCK = 1,
  CHIP_ERASE_COUNTER_FAILED = 2,
  CHIP_WRITE_FAILED = 3,
  CHIP_SECURED = 4,
};

using ConfigReport = std::array<std::uint8_t, CONFIG_REPORT_SIZE>;
using ConfigResponse = std::array<std::uint8_t, CONFIG_REPORT_SIZE>;

// The request of `command`: report ID 0, the command, `param`, two zero
// bytes, the PIN (zeros when pin is null) and a zero payload.
ConfigReport make_config_report(std::uint8_t command, std::uint8_t param, const std::uint8_t* pin);

// Sends one built report to the configuration interface and reads its answer
// into `answer` (65 bytes). Returns the answer's byte count, or 0 when the
// report was not written or no answer came. The editor's inline reads of
// options, mouse and debounce use it directly.
int send_config_report(HidInterfaceList device, const ConfigReport& report, std::uint8_t* answer);

int solva_get_info(HidInterfaceList device, std::uint8_t* response);
int solva_read_block(HidInterfaceList device, std::uint8_t block, const std::uint8_t* pin,
                     std::uint8_t* response);
int solva_write_block(HidInterfaceList device, std::uint8_t block, const std::uint8_t* pin,
                      const std::uint8_t* data, std::uint8_t& status);
int solva_erase(HidInterfaceList device, const std::uint8_t* pin, std::uint8_t& status);
int solva_set_pin(HidInterfaceList device, const std::uint8_t* newPin, std::uint8_t& status);
int solva_write_custom_data(HidInterfaceList device, const std::uint8_t* pin,
                            const std::uint8_t* data, std::uint8_t& status);
int solva_set_lock(HidInterfaceList device, const std::uint8_t* pin, std::uint8_t& status);
int solva_write_options(HidInterfaceList device, const std::uint8_t* pin, std::uint8_t lockKeys,
                        const std::uint8_t* leds, const std::uint8_t* dimLed, std::uint8_t& status);
int solva_write_mouse(HidInterfaceList device, const std::uint8_t* pin, const std::uint8_t* data,
                      std::uint8_t& status);
// No answer is read; returns the number of bytes written.
int solva_matrix_enable(HidInterfaceList device, const std::uint8_t* pin, bool on);
int solva_write_debounce(HidInterfaceList device, const std::uint8_t* pin, std::uint8_t index,
                         std::uint8_t& status);

}  // namespace chip
