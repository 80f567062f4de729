#!/usr/bin/env bash
# deploy_bench against a local target whose listing it refuses (a name in a subfolder that is
# not UTF-8): the destination check passes and asks for the profile to be saved, then the
# analysis refuses the listing while that save may still be under way on a worker. Each run
# must end by itself with the failure status 1 and the analysis's message, RUNS times in a row
# (50 unless given). A run that returned from main while a worker still wrote or decrypted the
# library could crash in OpenSSL's exit handlers.
#
#   refused-target-exits.sh DEPLOY_BENCH [RUNS]
set -euo pipefail

bench=$1
runs=${2:-50}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

mkdir -p "$work/source" "$work/target/sub"
printf 'page\n' >"$work/source/index.html"
touch "$work/target/sub/$(printf 'refused-\377')"
cat >"$work/profile.json" <<JSON
{"name": "refused", "connectionProtocol": "local", "sourcePath": "$work/source",
 "targetPath": "$work/target", "protectionRules": [], "exclusionRules": []}
JSON

for ((run = 1; run <= runs; run++)); do
    # A fresh application folder of the test's own each time: the library is then written
    # where it outlives the run, which is when an exit that does not wait for it crashed.
    rm -rf "$work/app"
    mkdir "$work/app"
    status=0
    "$bench" --profile "$work/profile.json" --app-folder "$work/app" >"$work/out" 2>"$work/err" ||
        status=$?
    if [[ $status -ne 1 ]] || ! grep -q '^deploy_bench: the analysis ended in failed' "$work/err"; then
        echo "run $run of $runs ended with status $status:"
        cat "$work/err"
        exit 1
    fi
done
echo "$runs runs refused the target and exited cleanly"
