#!/usr/bin/env bash
# Runs the real binary twice under a private X server and runtime folder: the second start
# must hand over to the first and exit 0 within 3 s, a start with --version must print it
# beside the running copy, the first must keep running and quit cleanly on SIGTERM through
# the quit flow.
set -euo pipefail
binary=$1
runtime=$(mktemp -d)
home=$(mktemp -d)
trap 'rm -rf "$runtime" "$home"' EXIT
chmod 700 "$runtime"
export XDG_RUNTIME_DIR=$runtime HOME=$home XDG_CONFIG_HOME=$home/.config
export XDG_DATA_HOME=$home/.local/share QT_QPA_PLATFORM=xcb

"$binary" &
first=$!
# The first copy is ready once it listens for a second start.
for _ in $(seq 1 200); do
    [[ -S $runtime/be.dunmere.Vistrel.reopen-existing-window ]] && break
    kill -0 "$first" 2>/dev/null || { echo "the first copy ended early"; exit 1; }
    sleep 0.05
done
[[ -S $runtime/be.dunmere.Vistrel.reopen-existing-window ]] || { echo "no reopen socket"; exit 1; }

start=$(date +%s%N)
status=0
timeout 5 "$binary" || status=$?
elapsed=$(( ($(date +%s%N) - start) / 1000000 ))
[[ $status -eq 0 ]] || { echo "the second start exited $status"; exit 1; }
(( elapsed < 3000 )) || { echo "the second start took $elapsed ms"; exit 1; }
kill -0 "$first" || { echo "the first copy did not survive the second start"; exit 1; }

# --version is answered by the start itself, also while a copy runs.
version=$(timeout 5 "$binary" --version)
[[ $version == "Vistrel "* ]] || { echo "--version beside a running copy printed: $version"; exit 1; }
kill -0 "$first" || { echo "the first copy did not survive --version"; exit 1; }

kill -TERM "$first"
status=0
wait "$first" || status=$?
[[ $status -eq 0 ]] || { echo "the first copy exited $status on SIGTERM"; exit 1; }
echo "second start handed over in $elapsed ms"
