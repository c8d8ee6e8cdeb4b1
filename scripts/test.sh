#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test:
#   0. the source format (.clang-format) and the layer order of the includes;
#   1. the release build (warnings are errors), the one the package is made from, and all its tests;
#   2. the same in CMake's Release type, the one a packager builds first;
#   3. the non-GUI libraries' tests under AddressSanitizer and UBSan;
#   4. each libFuzzer target for a bounded time (RZ_FUZZ_SECONDS, default 30).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
jobs=$(nproc 2>/dev/null || echo 4)

echo "== source format"
bash scripts/check-format.sh
echo "== layer order"
bash scripts/check-layers.sh

echo "== release build and tests"
bash scripts/build.sh release
ctest --test-dir build/release --output-on-failure -j "$jobs"

echo "== Release build and tests"
bash scripts/build.sh cmake-release
ctest --test-dir build/cmake-release --output-on-failure -j "$jobs"

echo "== sanitizer build and core tests"
bash scripts/build.sh asan
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build/asan -L core --output-on-failure -j "$jobs"

echo "== fuzz targets"
bash scripts/build.sh fuzz
seconds=${RZ_FUZZ_SECONDS:-30}
shopt -s nullglob
targets=(build/fuzz/fuzz/fuzz_*)
# Every target with a seed corpus must have been built: a missing one fails the run.
for seeds in fuzz/corpus/*/; do
  name=$(basename "$seeds")
  [ -x "build/fuzz/fuzz/$name" ] || { echo "fuzz target $name was not built" >&2; exit 1; }
done
[ ${#targets[@]} -gt 0 ] || { echo "no fuzz target was built" >&2; exit 1; }
for target in "${targets[@]}"; do
  [ -x "$target" ] || { echo "fuzz target $target is not a program" >&2; exit 1; }
  name=$(basename "$target")
  corpus=$(mktemp -d)
  if [ -d "fuzz/corpus/$name" ]; then cp -r "fuzz/corpus/$name/." "$corpus/"; fi
  echo "-- $name (${seconds}s)"
  "$target" -max_total_time="$seconds" -rss_limit_mb=2048 -print_final_stats=0 "$corpus" 2>"$corpus.log" \
    || { tail -n 60 "$corpus.log"; exit 1; }
  rm -rf "$corpus" "$corpus.log"
done
echo "== all tests passed"
