#!/usr/bin/env bash
# Configures and builds one build tree: scripts/build.sh [release|cmake-release|asan|fuzz] [TARGET...]
# builds the named targets of the tree, or everything when none is named.
#   release        build/release, RelWithDebInfo: the tree the package is made from
#   cmake-release  build/cmake-release, CMake's Release type (-O3), what a packager types first
set -euo pipefail
cd "$(dirname "$0")/.."
kind=${1:-release}
shift $(($# > 0 ? 1 : 0))
targets=()
for target in "$@"; do targets+=(--target "$target"); done
jobs=$(nproc 2>/dev/null || echo 4)
case "$kind" in
  release)
    cmake -S . -B build/release -G Ninja -DRZ_WERROR=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
    cmake --build build/release -j "$jobs" "${targets[@]}" ;;
  cmake-release)
    cmake -S . -B build/cmake-release -G Ninja -DRZ_WERROR=ON -DCMAKE_BUILD_TYPE=Release >/dev/null
    cmake --build build/cmake-release -j "$jobs" "${targets[@]}" ;;
  asan)
    cmake -S . -B build/asan -G Ninja -DRZ_WERROR=ON -DRZ_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug >/dev/null
    cmake --build build/asan -j "$jobs" "${targets[@]}" ;;
  fuzz)
    jpeg=$(bash scripts/fetch-jpeg-source.sh)
    CC=clang-14 CXX=clang++-14 cmake -S . -B build/fuzz -G Ninja -DRZ_WERROR=ON -DRZ_FUZZ=ON \
      -DCMAKE_BUILD_TYPE=RelWithDebInfo -DRZ_JPEG_SOURCE="$jpeg" >/dev/null
    cmake --build build/fuzz -j "$jobs" "${targets[@]}" ;;
  *) echo "usage: scripts/build.sh [release|cmake-release|asan|fuzz] [TARGET...]" >&2; exit 2 ;;
esac
