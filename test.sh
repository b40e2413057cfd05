#!/usr/bin/env bash
# Builds the test build (AddressSanitizer and UndefinedBehaviorSanitizer) and runs every test offscreen.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps

build=build/test
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DER_SANITIZE=ON -DER_BUILD_TESTS=ON -DER_BUILD_BENCH=ON >/dev/null
cmake --build "$build" --parallel "$(nproc)"

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:strict_string_checks=1"
export LSAN_OPTIONS="suppressions=$PWD/tests/support/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
# Every distinct statement text the tests send is collected here and checked as T-SQL after the tests.
export ER_SQL_LOG_DIR="$PWD/$build/sql-statements"
rm -rf "$ER_SQL_LOG_DIR"
ctest --test-dir "$build" --output-on-failure --parallel "$(nproc)" --timeout 600
node tools/sqlcheck/check.js "$ER_SQL_LOG_DIR"
