// Host-side cost of one whole programming sequence (erase, 248 blocks,
// custom data, options, pointing device, new PIN, debounce, and a search and
// close around it) against the in-memory simulated chip.
#include <benchmark/benchmark.h>

#include <memory>

#include "chip/config_commands.h"
#include "chip/config_image.h"
#include "chip/device_search.h"
#include "chip/settings.h"
#include "chipsim/simulation.h"
#include "chipsim/state.h"
#include "platform/hid/simulated/simulated_platform.h"

namespace {

// The simulated platform replaces the process's HID platform for the whole benchmark, and the one
// it replaced is put back after the loop, so the benchmarks after this one in the run see the
// platform they had.
void ProgrammingSequence(benchmark::State& state) {
  auto sim = std::make_shared<chipsim::Simulation>();
  auto previous = hid::setPlatform(hid::makeSimulatedPlatform(sim));
  chip::ConfigImage image;
  // Each image byte takes the low 8 bits of its index (byte 300 holds 44), so the 248 written
  // blocks carry varied data rather than one repeated value.
  for (int i = 0; i < chip::CONFIG_IMAGE_SIZE; ++i) image[i] = static_cast<std::uint8_t>(i);
  const std::uint8_t custom[16] = {}, leds[8] = {}, dim[15] = {}, mouse[32] = {};
  const std::uint8_t newPin[8] = {1, 2, 3, 4, 5, 6, 7, 8};
  const std::uint8_t* pin = chip::DEFAULT_PIN();

  for (auto _ : state) {
    state.PauseTiming();
    // The simulated chip is put back to its default state untimed each pass, so every timed pass
    // starts from the same chip, whatever the last pass's PIN change and writes left.
    sim->reset(chipsim::defaultState());
    state.ResumeTiming();

    chip::HidInterfaceList list;
    if (chip::solva_open_devices(list) != 1) state.SkipWithError("no simulated chip");
    std::uint8_t status = 0;
    // The chain stops at the first command that does not answer with all 65 bytes, and `status`
    // then holds that command's status byte, so both are checked below.
    const bool ok =
        chip::solva_erase(list, pin, status) == 65 && chip::mirl_write_memory(list, pin, image.data(), status) == 65 &&
        chip::solva_write_custom_data(list, pin, custom, status) == 65 &&
        chip::solva_write_options(list, pin, 0, leds, dim, status) == 65 &&
        chip::solva_write_mouse(list, pin, mouse, status) == 65 && chip::solva_set_pin(list, newPin, status) == 65 &&
        chip::solva_write_debounce(list, pin, 1, status) == 65;
    // The interfaces are closed every pass, even after a failed sequence, because the next pass
    // searches and opens them again.
    chip::close_interfaces(list);
    if (!ok || status != 0) state.SkipWithError("sequence failed");
  }
  state.counters["reports"] = static_cast<double>(sim->received().size());
  hid::setPlatform(std::move(previous));
}
BENCHMARK(ProgrammingSequence)->Unit(benchmark::kMicrosecond);

}  // namespace
