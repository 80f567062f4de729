#!/usr/bin/env bash
# Kills deployments into a local folder at random moments and checks what they leave: 30 times,
# change some files of a 2,000-file tree with a few 20-50 MB files, start deploy_bench and send
# it SIGKILL after 0.2-0.7 s; then one run to its end. The target must then equal the source,
# and no file may stand partial under a final name, in the target or in "Versions remplacées".
# Every file is one byte repeated to a size fixed per path, so a partial one is told by its
# size or a foreign byte. The temporary files the kills leave are the application's to remove
# once they are an hour old (a younger one may belong to a run still going elsewhere): the
# checks pass over them, then set them an hour back for one more run, which must remove them.
#
#   bench/kill-soak.sh [WORK_DIR] [ROUNDS]
# VISTREL_BENCH_BUILD: an already configured build folder to use instead of the bench preset.
# VISTREL_SOAK_FROM=transfer: count the 0.2-0.7 s from the first file the run writes rather
# than from its start. On a loaded machine the start-up and the analysis alone can outlast
# 0.7 s, and then few kills fall among the copies.
set -euo pipefail
work=$(realpath -m -- "${1:-${TMPDIR:-/tmp}/vistrel-kill-soak}")
rounds=${2:-30}
cd "$(dirname "$0")/.."
build=${VISTREL_BENCH_BUILD:-build/bench}
[[ -n ${VISTREL_BENCH_BUILD:-} ]] || cmake --preset bench >/dev/null
cmake --build "$build" --target deploy_bench >/dev/null
rm -rf -- "$work"
source=$work/source target=$work/target app=$work/app
mkdir -p -- "$source" "$target" "$app"

# One interpreter writes a whole batch: two processes per file made the 2,000-file tree take
# many minutes on a loaded machine, longer than the kills it prepares.
write_versions() { # version index...
    /usr/bin/python3 - "$source" "$@" <<'PY'
import os, sys
source, version, indexes = sys.argv[1], int(sys.argv[2]), map(int, sys.argv[3:])
for i in indexes:
    size = (20 + i % 31) * 1024 * 1024 if i % 400 == 7 else 1024 + (i * 37) % 20000
    folder = os.path.join(source, f"d{i % 40}")
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, f"f{i}.bin"), "wb") as out:
        out.write(bytes([65 + version % 26]) * size)
PY
}
write_versions 0 $(seq 0 1999)

cat >"$work/profile.json" <<JSON
{"name": "kill-soak", "connectionProtocol": "local", "sourcePath": "$source",
 "targetPath": "$target", "protectionRules": [], "exclusionRules": []}
JSON
deploy=("$build/bench/deploy_bench" --profile "$work/profile.json" --app-folder "$app")
kept="$app/data/Vistrel/Versions remplacées"
temporary=(-name 'vistrel-temp-*' -o -name '*.vistrel-temp-*')
count() { { find "$@" -type f 2>/dev/null || true; } | wc -l; }
state() {
    echo "target $(count "$target" -not \( "${temporary[@]}" \)) files" \
        "+ $(count "$target" \( "${temporary[@]}" \)) temporary," \
        "kept versions $(count "$kept" -not \( "${temporary[@]}" \))" \
        "+ $(count "$kept" \( "${temporary[@]}" \)) staging"
}

# Rounds whose kill fell while files were being written: the target or the kept versions
# changed. The others ended in the start-up or the analysis.
inside=0 before=$(state)
for ((round = 1; round <= rounds; round++)); do
    changed=()
    for ((k = 0; k < 20; k++)); do changed+=($(((round * 97 + k * 13) % 2000))); done
    write_versions "$round" "${changed[@]}" $((7 + 400 * (round % 5)))
    # The program itself in the background, not a shell function: $! would then be a subshell,
    # and the kill would leave the deployment running on into the next rounds and the checks.
    "${deploy[@]}" >"$work/round.log" 2>&1 &
    pid=$!
    if [[ ${VISTREL_SOAK_FROM:-} == transfer ]]; then
        # Up to 20 s for the first temporary file of this run, in the target or the kept ones.
        for ((tick = 0; tick < 1000; tick++)); do
            [[ -z $(find "$target" "$kept" -newer "$work/round.log" \( "${temporary[@]}" \) \
                -print -quit 2>/dev/null) ]] || break
            kill -0 "$pid" 2>/dev/null || break
            sleep 0.02
        done
    fi
    delay=0.$((2 + RANDOM % 6))
    sleep "$delay"
    if kill -9 "$pid" 2>/dev/null; then
        wait "$pid" 2>/dev/null || true
        now=$(state)
        [[ $now == "$before" ]] || ((++inside))
        before=$now
        echo "round $round, killed after $delay s: $now"
    else
        # A run that ended before its kill tells how.
        wait "$pid" 2>/dev/null && ended=0 || ended=$?
        echo "round $round, ended (status $ended) before the kill: $(<"$work/round.log")"
    fi
done
echo "$inside of $rounds kills fell while files were being written"
"${deploy[@]}" >"$work/final.json"
echo "final run: $(<"$work/final.json")"

status=0
completed() { # report
    /usr/bin/python3 -c 'import json, sys
t = json.load(open(sys.argv[1]))["transfer"]
sys.exit(0 if t["outcome"] in ("completed", "nothingToTransfer") and t["failed"] == 0 else 1)' "$1"
}
# Every name in the target but the leftovers against the source: kind, size and bytes.
differs() { diff -r -x 'vistrel-temp-*' -x '*.vistrel-temp-*' "$source" "$target"; }
check_final_names() {
    /usr/bin/python3 - "$target" "$kept" <<'PY' || status=1
import os, re, sys
def size_of(i):
    return (20 + i % 31) * 1024 * 1024 if i % 400 == 7 else 1024 + (i * 37) % 20000
bad = checked = staging = 0
for top in sys.argv[1:]:
    for folder, _, files in os.walk(top):
        for name in files:
            path = os.path.join(folder, name)
            if name.startswith("vistrel-temp-") or ".vistrel-temp-" in name:
                staging += 1
                continue
            match = re.fullmatch(r"f(\d+)( \(\d+\))?\.bin", name)
            with open(path, "rb") as stream:
                data = stream.read()
            if not match or len(data) != size_of(int(match.group(1))) or len(set(data)) > 1:
                print("partial or unexpected:", path)
                bad += 1
            checked += 1
print(f"{checked} files under final names checked (target and kept versions): {bad} partial; "
      f"{staging} under temporary names")
sys.exit(1 if bad else 0)
PY
}
completed "$work/final.json" || { echo "the final run did not complete"; status=1; }
differs >/dev/null || { echo "target differs from source:"; differs | head; status=1; }
check_final_names

# The leftovers must be known to the application and go once they are old enough: set an hour
# back, with one more changed file so that the run transfers, none may remain after one run.
leftovers=$(count "$target" "$kept" \( "${temporary[@]}" \))
find "$target" "$kept" -type f \( "${temporary[@]}" \) -exec touch -d '2 hours ago' {} + 2>/dev/null ||
    true
write_versions $((rounds + 1)) 1
"${deploy[@]}" --remove-leftovers >"$work/cleanup.json"
echo "cleanup run: $(<"$work/cleanup.json")"
completed "$work/cleanup.json" || { echo "the cleanup run did not complete"; status=1; }
remaining=$(count "$target" "$kept" \( "${temporary[@]}" \))
echo "temporary files: $leftovers before the cleanup run, $remaining after"
((remaining == 0)) || { find "$target" "$kept" -type f \( "${temporary[@]}" \); status=1; }
diff -r "$source" "$target" >/dev/null || { echo "target differs from source after cleanup"; status=1; }
check_final_names
if ((inside == 0)); then
    echo "no kill fell among the copies, so none was tested (VISTREL_SOAK_FROM=transfer helps)"
    status=1
fi
echo "after $rounds kills, $inside among the copies: $([[ $status -eq 0 ]] && echo sound || echo FAULTS)"
exit $status
