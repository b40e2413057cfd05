#!/usr/bin/env bash
# Builds the test build (AddressSanitizer and UndefinedBehaviorSanitizer) and runs every test offscreen.
# The crash tests (a save killed or refused by a full disk at each of its writes, one child process a point) run
# in a build of their two test programs without the sanitizers instead: what they show is what the file holds after
# the fault, which the sanitizers add nothing to, and under them the points take most of the run. That build is
# neither optimised nor given debug information: it compiles in a quarter of a release build's time, and its points
# run as fast (their time is the child processes' start and SQLite's own work).
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps --tests

jobs="$(nproc)"
build=build/test
crash=build/test-crash
crash_tests='Crash\.'
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DER_SANITIZE=ON -DER_BUILD_TESTS=ON -DER_BUILD_BENCH=ON >/dev/null
cmake -S . -B "$crash" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-O0 -DER_SANITIZE=OFF -DER_BUILD_TESTS=ON \
  -DER_BUILD_BENCH=OFF >/dev/null
# The two builds at once, so that neither's last steps (the links) leave the processors idle.
cmake --build "$crash" --parallel "$jobs" --target test_registration test_platform_suitedb &
crash_build=$!
build_status=0
cmake --build "$build" --parallel "$jobs" || build_status=1
wait "$crash_build" || build_status=1
[ "$build_status" -eq 0 ] || exit 1

export QT_QPA_PLATFORM=offscreen
# The demo's visits of the day are dated minutes and hours before the database is made, and the tests take them for
# today's: the run keeps a local time of about noon, whatever hour it starts at, so that none of them falls on the
# day before.
utc_hour=$((10#$(date -u +%H)))
export TZ="LOC$((utc_hour - 12))"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:strict_string_checks=1"
export LSAN_OPTIONS="suppressions=$PWD/tests/support/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
# Every distinct statement text the tests send is collected here and checked as T-SQL after the tests.
export ER_SQL_LOG_DIR="$PWD/$build/sql-statements"
rm -rf "$ER_SQL_LOG_DIR"
# The suite databases the test fixtures copy are made again by this run (tests/support/SuiteFixture.cpp).
rm -rf "$build/suite-templates" "$crash/suite-templates"

# The crash tests beside the others, on a share of the processors, so that their long cases start at once.
crash_jobs=$(( jobs / 4 > 0 ? jobs / 4 : 1 ))
status=0
ctest --test-dir "$crash" --output-on-failure --parallel "$crash_jobs" --timeout 600 -R "$crash_tests" \
  > "$crash/crash-tests.log" 2>&1 &
crash_run=$!
ctest --test-dir "$build" --output-on-failure --parallel "$jobs" --timeout 600 -E "$crash_tests" || status=1
wait "$crash_run" || status=1
cat "$crash/crash-tests.log"

# The ten slowest tests of the two runs, from ctest's own timing.
echo "Slowest tests:"
for dir in "$crash" "$build"; do
  [ -f "$dir/Testing/Temporary/LastTest.log" ] || continue
  awk -v build="$dir" '
    /^[0-9]+\/[0-9]+ Test: / { sub(/^[0-9]+\/[0-9]+ Test: /, ""); name = $0 }
    /^Test time = / { printf "%10.2f s  %s (%s)\n", $4, name, build }
  ' "$dir/Testing/Temporary/LastTest.log"
done | sort -rn | awk 'NR <= 10'

node tools/sqlcheck/check.js "$ER_SQL_LOG_DIR"
exit "$status"
