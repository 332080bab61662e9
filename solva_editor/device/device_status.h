// The editor's message boxes for the outcome of a device command.
#pragma once

#include <QString>
#include <cstdint>

#include "platform/ui/win32/win_types.h"

// The box of a chip status byte: 0 "Success", 1 to 4 their "Error" boxes;
// no box for 5 to 255.
void ShowDeviceStatus(HWND owner, std::uint8_t status);
// Whether ShowDeviceStatus has a box for the status.
bool HasDeviceStatusBox(std::uint8_t status);
// The "Error" box of a status no command has a message for, naming it.
void ShowUnknownDeviceStatus(HWND owner, std::uint8_t status);
// A status as ShowDeviceStatus shows it, or, where it has no box, as
// ShowUnknownDeviceStatus does.
void ReportDeviceStatus(HWND owner, std::uint8_t status);

// Judges the outcome of one command step: true when at least `completeCount`
// answer bytes came with status 0. Otherwise shows `transferError` (too few
// bytes) or the status's box, and gives false.
bool StepSucceeded(HWND owner, int result, std::uint8_t status, int completeCount,
                   const char* transferError);

// An "Error" box with the error icon.
void ShowDeviceError(HWND owner, const QString& text);

// The texts every device command shares.
inline constexpr const char* kNoDeviceText = "No USB devices found. Please check your connection.";
inline constexpr const char* kCaptionError = "Error";
