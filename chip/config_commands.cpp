/*
 * Builds the 65-byte configuration requests and sends them to the chip's configuration interface
 * through the process-wide hid platform. Each request starts from make_config_report (command,
 * parameter, optional PIN), and a command's own payload is then copied in from REPORT_PAYLOAD on.
 * send_config_report picks the interface whose product string names the configuration interface,
 * writes the report and reads the answer with crv_read. The write commands go through
 * sendWithStatus, which also passes back the answer's status byte. The matrix switch only writes.
 */
#include "chip/config_commands.h"

#include <algorithm>
#include <cstring>

#include "chip/config_image.h"
#include "chip/device_search.h"
#include "chip/report_read.h"
#include "chip/settings.h"

namespace chip {
namespace {

// Writes the report to the configuration interface; returns the bytes
// written (0 when it could not be written). Never reads past the report,
// whatever length the interface asks for.
std::size_t writeReport(const HidInterface& record, const ConfigReport& report) {
  hid::Platform& platform = hid::platform();
  hid::Caps caps;
  if (!platform.getCaps(record.writeHandle, caps)) return 0;
  // An interface asking for 64 bytes is sent the first 64; one asking for 128 is still sent only
  // the 65 the report holds.
  const std::size_t length = std::min<std::size_t>(caps.outputReportByteLength, CONFIG_REPORT_SIZE);
  std::size_t written = 0;
  platform.write(record.writeHandle, report.data(), length, written);
  return written;
}

// find_interface gives 0 when no record names the configuration interface, so such a device is
// written to through its first record.
const HidInterface& configRecord(const HidInterfaceList& device) {
  return device.interfaces[find_interface(device, CONFIG_INTERFACE_NAME)];
}

// Sends the report and reads the answer into a cleared local buffer; the
// status byte is passed back (0 when nothing was read).
int sendWithStatus(const HidInterfaceList& device, const ConfigReport& report,
                   std::uint8_t& status) {
  // The answer starts cleared, so a failed read reports status 0; only the returned byte count
  // tells failure from success.
  ConfigResponse answer{};
  const int result = send_config_report(device, report, answer.data());
  status = answer[RESPONSE_STATUS];
  return result;
}

// offset + size must stay within the 65 bytes; the largest payload here, 32 bytes at offset 13,
// ends at byte 44.
void putPayload(ConfigReport& report, int offset, const std::uint8_t* data, int size) {
  std::memcpy(report.data() + offset, data, static_cast<std::size_t>(size));
}

}  // namespace

ConfigReport make_config_report(std::uint8_t command, std::uint8_t param, const std::uint8_t* pin) {
  // The zeroed array leaves byte 0 (the report ID) and bytes 3 and 4 at zero.
  ConfigReport report{};
  report[REPORT_COMMAND] = command;
  report[REPORT_PARAM] = param;
  if (pin != nullptr) putPayload(report, REPORT_PIN, pin, PIN_SIZE);
  return report;
}

int send_config_report(HidInterfaceList device, const ConfigReport& report, std::uint8_t* answer) {
  const HidInterface& record = configRecord(device);
  const std::size_t written = writeReport(record, report);
  // No read is tried when nothing was written, so a failed write never waits for an answer.
  if (written == 0) return 0;
  return crv_read(record.readHandle, answer);
}

// No PIN is sent, and the raw answer goes to the caller's buffer with no status taken out.
int solva_get_info(HidInterfaceList device, std::uint8_t* response) {
  return send_config_report(device, make_config_report(CMD_GET_INFO, 0, nullptr), response);
}

int solva_read_block(HidInterfaceList device, std::uint8_t block, const std::uint8_t* pin,
                     std::uint8_t* response) {
  return send_config_report(device, make_config_report(CMD_READ_BLOCK, block, pin), response);
}

int solva_write_block(HidInterfaceList device, std::uint8_t block, const std::uint8_t* pin,
                      const std::uint8_t* data, std::uint8_t& status) {
  // The block number travels in the parameter byte; its 32 bytes fill bytes 13 to 44.
  ConfigReport report = make_config_report(CMD_WRITE_BLOCK, block, pin);
  putPayload(report, REPORT_PAYLOAD, data, CONFIG_BLOCK_SIZE);
  return sendWithStatus(device, report, status);
}

int solva_erase(HidInterfaceList device, const std::uint8_t* pin, std::uint8_t& status) {
  return sendWithStatus(device, make_config_report(CMD_ERASE, 0, pin), status);
}

int solva_set_pin(HidInterfaceList device, const std::uint8_t* newPin, std::uint8_t& status) {
  // The request always carries DEFAULT_PIN as its PIN, whatever PIN the caller uses elsewhere; the
  // new PIN follows at byte 13.
  ConfigReport report = make_config_report(CMD_SET_PIN, 0, DEFAULT_PIN());
  putPayload(report, REPORT_PAYLOAD, newPin, PIN_SIZE);
  return sendWithStatus(device, report, status);
}

int solva_write_custom_data(HidInterfaceList device, const std::uint8_t* pin,
                            const std::uint8_t* data, std::uint8_t& status) {
  ConfigReport report = make_config_report(CMD_WRITE_CUSTOM_DATA, 0, pin);
  putPayload(report, REPORT_PAYLOAD, data, CUSTOM_DATA_SIZE);
  return sendWithStatus(device, report, status);
}

int solva_set_lock(HidInterfaceList device, const std::uint8_t* pin, std::uint8_t& status) {
  return sendWithStatus(device, make_config_report(CMD_SET_LOCK, 0, pin), status);
}

int solva_write_options(HidInterfaceList device, const std::uint8_t* pin, std::uint8_t lockKeys,
                        const std::uint8_t* leds, const std::uint8_t* dimLed,
                        std::uint8_t& status) {
  ConfigReport report = make_config_report(CMD_WRITE_OPTIONS, 0, pin);
  // The options block goes at 13 to 37; the rest of the report is 0xFF.
  std::fill(report.begin() + REPORT_PAYLOAD, report.end(), 0xFF);
  // OPTIONS_DIMLED is 2 + 8 = 10, so the lock keys land at 13, byte 14 keeps 0xFF, the LEDs take
  // 15 to 22 and the dim-LED block 23 to 37.
  report[REPORT_PAYLOAD + OPTIONS_LOCK_KEYS] = lockKeys;
  putPayload(report, REPORT_PAYLOAD + OPTIONS_LEDS, leds, LED_OUTPUT_COUNT);
  putPayload(report, REPORT_PAYLOAD + OPTIONS_DIMLED, dimLed, DIMLED_BLOCK_SIZE);
  return sendWithStatus(device, report, status);
}

int solva_write_mouse(HidInterfaceList device, const std::uint8_t* pin, const std::uint8_t* data,
                      std::uint8_t& status) {
  ConfigReport report = make_config_report(CMD_WRITE_MOUSE, 0, pin);
  putPayload(report, REPORT_PAYLOAD, data, MOUSE_PAYLOAD_SIZE);
  return sendWithStatus(device, report, status);
}

int solva_matrix_enable(HidInterfaceList device, const std::uint8_t* pin, bool on) {
  const ConfigReport report = make_config_report(CMD_MATRIX_ENABLE, on ? 1 : 0, pin);
  // Returns 0 when the report could not be written; no answer is waited for.
  return static_cast<int>(writeReport(configRecord(device), report));
}

int solva_write_debounce(HidInterfaceList device, const std::uint8_t* pin, std::uint8_t index,
                         std::uint8_t& status) {
  ConfigReport report = make_config_report(CMD_WRITE_DEBOUNCE, 0, pin);
  // One byte carries the debounce index, which is milliseconds minus one (index 2 means 3 ms).
  report[REPORT_PAYLOAD] = index;
  return sendWithStatus(device, report, status);
}

}  // namespace chip
