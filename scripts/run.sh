#!/usr/bin/env bash
# The main job: builds everything, programs the demo project into a fresh
# simulated chip with solva_cli and prints the chip's information.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh build

state=build/demo-chip.state
rm -f "$state"
export SOLVA_HID_SIM="$PWD/$state"   # created with one erased chip on first use

echo "+ solva_cli -v -f samples/demo.solva -p 3A5C7E91B2D4068A -l build/demo.log"
build/solva_cli/solva_cli -v -f samples/demo.solva -p 3A5C7E91B2D4068A -l build/demo.log
echo "+ solva_cli -i"
build/solva_cli/solva_cli -i
