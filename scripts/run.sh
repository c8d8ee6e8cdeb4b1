#!/usr/bin/env bash
# Installs what is missing, builds, and starts Roduzura.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh release
program=build/release/src/workbench/Roduzura
if [ ! -x "$program" ]; then
  echo "run: built the libraries and their tests; the program Roduzura is not there yet."
  echo "run: the tests run with: bash scripts/test.sh"
  exit 0
fi
exec "$program" "$@"
