#!/usr/bin/env bash
# The program's start and quit over oversized start files, each generated here into a fresh
# home in a temporary folder and removed after (never committed):
#   settings  a valid settings.json of the given size (entries of 1 MiB strings)
#   history   a valid history.json of the given size (about 700 bytes a record, 1.6 million
#             records in 1 GiB)
# For each: the real program, offscreen, under /usr/bin/time -v; the seconds from the start to
# the model's word that the file was set aside (its log line, written just before the window's
# banner is set), the resident memory then, the seconds from SIGTERM to the program's end and
# the peak resident memory of the whole run. Goals: told within 3 s, under 200 MiB, the quit
# within 5 s. Then a history the store reads whole, and SIGTERM while it is read.
# Usage: bench/start-files.sh [vistrel binary] [MiB]
# (build/bench/src/vistrel and 1024 MiB by default; `cmake --preset bench && cmake --build
# --preset bench --target vistrel` builds it.)
set -euo pipefail
cd "$(dirname "$0")/.."
binary=$(realpath "${1:-build/bench/src/vistrel}")
mebibytes=${2:-1024}
[[ -x $binary ]] || { echo "no program at $binary" >&2; exit 1; }

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# Writes `kind`'s file of `mebibytes` MiB at `path`, valid JSON of the store's own form.
generate() {
    /usr/bin/python3 - "$1" "$2" "$3" <<'PY'
import sys, uuid
kind, path, mebibytes = sys.argv[1], sys.argv[2], int(sys.argv[3])
target = mebibytes << 20
with open(path, "w", encoding="utf-8") as out:
    if kind == "settings":
        value = "x" * (1 << 20)
        out.write('{"appLanguage": {"type": "string", "value": "dutch"}')
        index = 0
        while out.tell() < target:
            out.write(',\n"filler.%d": {"type": "string", "value": "%s"}' % (index, value))
            index += 1
        out.write("}\n")
    else:
        out.write("[\n")
        index = 0
        while out.tell() < target:
            out.write(("" if index == 0 else ",\n") +
                '{"analysisDuration": 0.25, "date": "2026-01-02T03:%02d:%02dZ", '
                '"duration": 1.5, "failedFiles": 1, '
                '"fileResults": [{"action": "modify", "relativePath": '
                '"assets/section-%d/page-%d/image-%d.jpg", "status": "successful"}, '
                '{"action": "add", "message": "D\u00e9lai d\u00e9pass\u00e9", '
                '"relativePath": "assets/section-%d/page-%d/text-%d.html", '
                '"status": "failed"}], "id": "%s", "isLocalDestination": true, '
                '"outcome": "partial", "profileName": "Site %d", '
                '"sourcePath": "/home/ada/sites/site-%d/public_html", '
                '"status": "Partiel", "successfulFiles": 1, '
                '"targetPath": "/media/backup/sites/site-%d/public_html", "totalFiles": 2, '
                '"transferredBytes": 123456}'
                % (index // 60 % 60, index % 60, index % 40, index % 300, index, index % 40,
                   index % 300, index, str(uuid.UUID(int=index)).upper(), index % 100,
                   index % 100, index % 100))
            index += 1
        out.write("\n]\n")
        print(index, "records", file=sys.stderr)
PY
}

# Runs the program over a home holding `kind`'s file and prints its figures.
measure() {
    local kind=$1 home=$scratch/$1
    mkdir -p "$home/config/Vistrel" "$home/data/Vistrel" "$home/runtime"
    chmod 700 "$home/runtime"
    local file
    if [[ $kind == settings ]]; then
        file=$home/config/Vistrel/settings.json
    else
        file=$home/data/Vistrel/history.json
    fi
    generate "$kind" "$file" "$mebibytes"
    local size
    size=$(stat -c %s "$file")
    # The file is read from the page cache, as at a second start.
    cat "$file" >/dev/null

    local log=$home/log timing=$home/time
    local start
    start=$(date +%s%N)
    HOME=$home XDG_CONFIG_HOME=$home/config XDG_DATA_HOME=$home/data \
        XDG_RUNTIME_DIR=$home/runtime QT_QPA_PLATFORM=offscreen \
        /usr/bin/time -v -o "$timing" "$binary" >"$log" 2>&1 &
    local wrapper=$!
    local program=
    for _ in $(seq 1 200); do
        program=$(pgrep -P "$wrapper" || true)
        [[ -n $program ]] && break
        sleep 0.01
    done
    [[ -n $program ]] || { echo "$kind: the program did not start" >&2; cat "$log" >&2; exit 1; }
    local told=
    for _ in $(seq 1 6000); do
        if grep -q "moved to" "$log"; then
            told=$(date +%s%N)
            break
        fi
        kill -0 "$program" 2>/dev/null || break
        sleep 0.01
    done
    [[ -n $told ]] || { echo "$kind: never told" >&2; cat "$log" >&2; exit 1; }
    local resident
    resident=$(awk '/^VmRSS/ { print $2 }' "/proc/$program/status")
    local quit
    quit=$(date +%s%N)
    kill -TERM "$program"
    wait "$wrapper" || { echo "$kind: the program ended with $?" >&2; cat "$log" >&2; exit 1; }
    local ended
    ended=$(date +%s%N)
    local peak
    peak=$(awk -F': ' '/Maximum resident set size/ { print $2 }' "$timing")
    printf '%-8s %6.0f MiB  told after %5.2f s at %4.0f MiB resident  quit in %5.2f s  peak %4.0f MiB\n' \
        "$kind" "$(echo "$size / 1048576" | bc -l)" \
        "$(echo "($told - $start) / 1000000000" | bc -l)" "$(echo "$resident / 1024" | bc -l)" \
        "$(echo "($ended - $quit) / 1000000000" | bc -l)" "$(echo "$peak / 1024" | bc -l)"
    grep "moved to" "$log" | sed 's/^/    /'
    rm -f "$file" "$home"/config/Vistrel/*.json "$home"/data/Vistrel/*.json
}

# A history just under the store's bound (read whole) and SIGTERM half a second after the start,
# while it is being read: the seconds the quit takes and the peak memory.
quitWhileReading() {
    local home=$scratch/reading
    mkdir -p "$home/config/Vistrel" "$home/data/Vistrel" "$home/runtime"
    chmod 700 "$home/runtime"
    local file=$home/data/Vistrel/history.json
    generate history "$file" 120
    cat "$file" >/dev/null
    local timing=$home/time
    HOME=$home XDG_CONFIG_HOME=$home/config XDG_DATA_HOME=$home/data \
        XDG_RUNTIME_DIR=$home/runtime QT_QPA_PLATFORM=offscreen \
        /usr/bin/time -v -o "$timing" "$binary" >"$home/log" 2>&1 &
    local wrapper=$!
    sleep 0.5
    local program
    program=$(pgrep -P "$wrapper")
    local quit
    quit=$(date +%s%N)
    kill -TERM "$program"
    wait "$wrapper" || { echo "reading: the program ended with $?" >&2; exit 1; }
    local ended
    ended=$(date +%s%N)
    printf '%-8s %6.0f MiB  SIGTERM while it is read: quit in %5.2f s  peak %4.0f MiB\n' \
        reading "$(echo "$(stat -c %s "$file") / 1048576" | bc -l)" \
        "$(echo "($ended - $quit) / 1000000000" | bc -l)" \
        "$(awk -F': ' '/Maximum resident set size/ { print $2 / 1024 }' "$timing")"
    rm -f "$file"
}

echo "$(date -u +%Y-%m-%dT%H:%MZ)  load average: $(cut -d' ' -f1-3 /proc/loadavg)  $(nproc) processors"
measure settings
measure history
quitWhileReading
