#!/usr/bin/env bash
# scripts/install-deps on a machine where every Debian package is present: the program's run installs nothing of
# the test run (no GoogleTest or benchmark packages looked at, no npm), and --tests installs the statement check's
# parser. The package tools, node and npm are stand-ins that record how they were called.
set -euo pipefail
source_dir="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

mkdir -p "$work/bin" "$work/tree/scripts" "$work/tree/tools/sqlcheck"
cp "$source_dir/scripts/install-deps" "$work/tree/scripts/"
cp "$source_dir/tools/sqlcheck/package-lock.json" "$work/tree/tools/sqlcheck/"
log="$work/calls"
for tool in dpkg-query apt-get sudo node npm; do
  cat > "$work/bin/$tool" <<STUB
#!/usr/bin/env bash
echo "$tool \$*" >> "$log"
case "$tool" in
  dpkg-query) printf 'install ok installed' ;;
  npm) mkdir -p node_modules ;;
esac
STUB
  chmod +x "$work/bin/$tool"
done

fail() { echo "FAIL: $*"; echo "calls:"; cat "$log" 2>/dev/null || true; exit 1; }

: > "$log"
PATH="$work/bin:$PATH" "$work/tree/scripts/install-deps" || fail "install-deps failed"
grep -q 'dpkg-query .* qt6-base-dev$' "$log" || fail "the program's packages were not looked at"
! grep -q 'gtest\|gmock\|googletest\|benchmark\| lld$' "$log" || fail "the program's run looked at test packages"
! grep -q '^npm' "$log" || fail "the program's run ran npm"
! grep -q '^apt-get\|^sudo' "$log" || fail "nothing was missing, yet something was installed"

: > "$log"
PATH="$work/bin:$PATH" "$work/tree/scripts/install-deps" --tests || fail "install-deps --tests failed"
grep -q 'dpkg-query .* libgtest-dev$' "$log" || fail "the test run's packages were not looked at"
grep -q 'dpkg-query .* lld$' "$log" || fail "the test run's linker was not looked at"
grep -q '^npm ci' "$log" || fail "the test run did not install the statement check's parser"

: > "$log"
PATH="$work/bin:$PATH" "$work/tree/scripts/install-deps" --tests || fail "second install-deps --tests failed"
! grep -q '^npm' "$log" || fail "the parser was installed again although its lock file did not change"

if PATH="$work/bin:$PATH" "$work/tree/scripts/install-deps" --test 2>/dev/null; then
  fail "an unknown option was taken"
fi
echo "PASS"
