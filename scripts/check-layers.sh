#!/usr/bin/env bash
# Fails when a file under src/ or packaging/ includes a header of a folder its own folder
# may not use. Each folder is one library, one layer; a folder may include its own
# headers and those of the folders listed for it, which all lie below it. A core folder
# (no widgets) never lists a windows/ folder, vcl or platform/qt.
set -euo pipefail
cd "$(dirname "$0")/.."

declare -A below=(
  [platform]=""
  [platform/qt]="platform"
  [pricing]=""
  [common]="platform"
  [vcl]="platform"
  [settings]="platform common"
  [translation]="platform common settings"
  [translation/windows]="platform common settings translation vcl"
  [workbench]="platform common settings translation pricing"
  [workbench/picture]="platform vcl"
  [workbench/windows]="platform platform/qt common settings translation translation/windows pricing vcl workbench workbench/picture"
  [installer]="platform settings"
  [installer/windows]="platform platform/qt settings installer"
  [packaging]="platform common settings translation"
)

status=0
while IFS= read -r file; do
  folder=$(dirname "$file")
  folder=${folder#src/}
  if [ -z "${below[$folder]+set}" ]; then
    echo "$file: the folder $folder has no place in the layer table of $0" >&2
    status=1
    continue
  fi
  allowed=" $folder ${below[$folder]} "
  while IFS=: read -r line header; do
    used=$(dirname "$header")
    if [[ "$allowed" != *" $used "* ]]; then
      echo "$file:$line: includes \"$header\", but $folder may use only: ${below[$folder]:-nothing of ours}" >&2
      status=1
    fi
  done < <(grep -noE '^\s*#\s*include\s+"[a-z_]+(/[a-z_]+)*/[a-z_]+\.h"' "$file" | sed -E 's/^([0-9]+):.*"(.*)"/\1:\2/')
done < <(git ls-files 'src/*.h' 'src/*.cpp' 'src/*.in' 'packaging/*.h' 'packaging/*.cpp')

[ "$status" -eq 0 ] && echo "layers: every include follows the layer order"
exit "$status"
