#!/usr/bin/env bash
# Installs what is missing, builds, puts the shipped dictionary into the settings folder
# when there is none, and starts Roduzura with the given arguments.
# Without a display (neither DISPLAY nor WAYLAND_DISPLAY set) it says so and runs
# the program on a virtual X display (Xvfb), where nobody can see it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
# Only the programs, the dictionary and the package: the tests are the test command's.
bash scripts/build.sh release roduzura_package place_dictionary
program=build/release/src/workbench/windows/Roduzura
# A new user gets the shipped dictionary (English) where setup would install it; a
# dictionary already there, perhaps edited in the translation editor, is kept.
build/release/packaging/place_dictionary build/release/package/translate.dat "$(dirname "$program")" \
  || echo "run: starting without it: the windows show their German texts." >&2
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ] || [ -n "${QT_QPA_PLATFORM:-}" ]; then
  exec "$program" "$@"
fi
echo "run: no display here (DISPLAY and WAYLAND_DISPLAY are empty)." >&2
echo "run: starting Roduzura on a virtual X display (Xvfb); it cannot be seen there." >&2
echo "run: to see the program, run this from a desktop session or with DISPLAY set; stop it with Ctrl+C." >&2
exec xvfb-run -a -s "-screen 0 1280x1024x24" "$program" "$@"
