#!/usr/bin/env bash
# Configures and builds one build tree: scripts/build.sh [release|asan|fuzz]
set -euo pipefail
cd "$(dirname "$0")/.."
kind=${1:-release}
jobs=$(nproc 2>/dev/null || echo 4)
case "$kind" in
  release)
    cmake -S . -B build/release -G Ninja -DRZ_WERROR=ON >/dev/null
    cmake --build build/release -j "$jobs" ;;
  asan)
    cmake -S . -B build/asan -G Ninja -DRZ_WERROR=ON -DRZ_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug >/dev/null
    cmake --build build/asan -j "$jobs" ;;
  fuzz)
    jpeg=$(bash scripts/fetch-jpeg-source.sh)
    CC=clang-14 CXX=clang++-14 cmake -S . -B build/fuzz -G Ninja -DRZ_WERROR=ON -DRZ_FUZZ=ON \
      -DCMAKE_BUILD_TYPE=RelWithDebInfo -DRZ_JPEG_SOURCE="$jpeg" >/dev/null
    cmake --build build/fuzz -j "$jobs" ;;
  *) echo "usage: scripts/build.sh [release|asan|fuzz]" >&2; exit 2 ;;
esac
