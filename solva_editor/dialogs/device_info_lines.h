// The seven lines of the device-information dialog, made from the answer to
// the information command, the chip's HID version number (nullopt when it
// could not be read) and the vendor/product pair that found the chip.
#pragma once

#include <QStringList>
#include <cstdint>
#include <optional>

#include "chip/config_commands.h"
#include "chip/settings.h"

QStringList DeviceInfoLines(const chip::ConfigResponse& info, std::optional<std::uint16_t> version,
                            const chip::VendorProductPair& pair);
