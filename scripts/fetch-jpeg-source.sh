#!/usr/bin/env bash
# Fetches the Debian source of the installed libjpeg-turbo, patched as Debian builds it, and
# prints the folder it lies in. The fuzz build compiles the decoder from it with the
# sanitizers and coverage (cmake/fuzz_jpeg.cmake), which the packaged library has not.
# apt reads the source index of this machine's own Debian archives into a private folder,
# so the system's apt setup stays as it is; a second run finds the folder and fetches nothing.
set -euo pipefail
cd "$(dirname "$0")/.."
read -r package version < <(dpkg-query -W -f='${source:Package} ${source:Version}\n' libjpeg62-turbo)
root=$PWD/build/fuzz/jpeg-source
source=$root/$package-${version//:/_}
if [ -f "$source/jpeglib.h" ]; then
  echo "$source"
  exit 0
fi

work=$root/fetch
rm -rf "$work"
mkdir -p "$work/lists/partial" "$work/cache/archives/partial" "$work/parts"
apt-get indextargets --format 'deb-src $(REPO_URI) $(RELEASE) $(COMPONENT)' 'Created-By: Packages' 'Origin: Debian' |
  sort -u >"$work/sources.list"
[ -s "$work/sources.list" ] || { echo "fetch-jpeg-source: apt knows no Debian archive" >&2; exit 1; }
apt=(apt-get -q -o "Dir::Etc::SourceList=$work/sources.list" -o "Dir::Etc::SourceParts=$work/parts"
  -o "Dir::State::Lists=$work/lists" -o "Dir::Cache=$work/cache")
(
  cd "$work"
  "${apt[@]}" update && "${apt[@]}" source --download-only "$package=$version" &&
    dpkg-source --no-check -x ./*.dsc unpacked
) >"$root/fetch.log" 2>&1 || { cat "$root/fetch.log" >&2; exit 1; }
# The folder appears only whole, so an interrupted fetch is begun again.
mv "$work/unpacked" "$source"
rm -rf "$work"
echo "$source"
