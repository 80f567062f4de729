#!/usr/bin/env bash
# Times a first deployment into a local folder of 20,000 empty files in one folder against the
# same 20,000 files spread over 100 folders (deploy_bench, whole process, warm cache). Each copy
# must stand alone whatever its folder holds: the single folder may take at most twice the
# time of the spread tree. Exits non-zero when it takes longer.
#
#   bench/large-folder.sh [WORK_DIR]
# VISTREL_BENCH_BUILD: an already configured build folder to use instead of the bench preset.
set -euo pipefail
work=$(realpath -m -- "${1:-${TMPDIR:-/tmp}/vistrel-large-folder}")
cd "$(dirname "$0")/.."
if [[ -n ${VISTREL_BENCH_BUILD:-} ]]; then
    build=$VISTREL_BENCH_BUILD
    cmake --build "$build" --target deploy_bench
else
    build=build/bench
    cmake --preset bench >/dev/null
    cmake --build --preset bench --target deploy_bench
fi
rm -rf -- "$work"
mkdir -p -- "$work"

files=20000
declare -A seconds
for layout in one spread; do
    source=$work/$layout/source
    mkdir -p -- "$source"
    if [[ $layout == one ]]; then
        (cd "$source" && seq -f 'page%05g.html' 1 "$files" | xargs touch)
    else
        for ((folder = 0; folder < 100; folder++)); do
            mkdir -p -- "$source/f$folder"
            (cd "$source/f$folder" && seq -f "page%05g.html" 1 $((files / 100)) | xargs touch)
        done
    fi
    cat >"$work/$layout/profile.json" <<JSON
{"name": "large-folder-$layout", "connectionProtocol": "local",
 "sourcePath": "$source", "targetPath": "$work/$layout/target",
 "protectionRules": [], "exclusionRules": []}
JSON
    mkdir -p -- "$work/$layout/target"
    sync
    start=${EPOCHREALTIME/,/.}
    "$build/bench/deploy_bench" --profile "$work/$layout/profile.json" \
        --app-folder "$work/$layout/app" >"$work/$layout/deploy.json"
    end=${EPOCHREALTIME/,/.}
    seconds[$layout]=$(echo "$end - $start" | bc)
    placed=$(find "$work/$layout/target" -type f | wc -l)
    printf '%-28s %8.3f s  %d files placed\n' "$layout folder(s)" "${seconds[$layout]}" "$placed"
    [[ $placed -eq $files ]] || { echo "expected $files files" >&2; exit 1; }
done
ratio=$(echo "scale=2; ${seconds[one]} / ${seconds[spread]}" | bc)
printf 'one folder / 100 folders: %s (at most 2)\n' "$ratio"
(($(echo "$ratio <= 2" | bc))) || exit 1
