#!/usr/bin/env bash
# The main job: builds solva_cli and solva_editor and starts the editor on the user's
# display, on a fresh simulated chip programmed with the demo project. Without a display it says so and runs the
# console demonstration instead: solva_cli programs the demo project into a
# fresh simulated chip and prints the chip's information.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh build -- solva_cli solva_editor

state=build/demo-chip.state
rm -f "$state"
export SOLVA_HID_SIM="$PWD/$state"   # created with one erased chip on first use

if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  # The chip holds the demo project, for the editor's "Read device data".
  build/solva_cli/solva_cli -f samples/demo.solva -p 3A5C7E91B2D4068A >/dev/null
  echo "+ solva_editor   (simulated chip: $state, programmed with samples/demo.solva)"
  exec build/solva_editor/solva_editor
fi

echo "No display (neither DISPLAY nor WAYLAND_DISPLAY is set): solva_editor cannot start."
echo "Running the solva_cli demonstration instead."
echo "+ solva_cli -v -f samples/demo.solva -p 3A5C7E91B2D4068A -l build/demo.log"
build/solva_cli/solva_cli -v -f samples/demo.solva -p 3A5C7E91B2D4068A -l build/demo.log
echo "+ solva_cli -i"
build/solva_cli/solva_cli -i
