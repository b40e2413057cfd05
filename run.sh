#!/usr/bin/env bash
# Builds the release build and starts the ER station. On first use it creates the embedded suite database
# with demo data and prints the demo users and their password once.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps

build=build/release
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DER_BUILD_TESTS=OFF -DER_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" --parallel "$(nproc)"

folder="$("$build/bin/er-suitedb" folder)"
if [ ! -e "$folder/suite.db" ] && [ ! -e "$folder/PATIENT_DATA.db" ]; then
  "$build/bin/er-suitedb" create "$folder" --demo
  echo "Keep the password above: it is shown only this once."
fi
exec "$build/bin/er-station" "$@"
