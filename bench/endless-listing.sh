#!/usr/bin/env bash
# One analysis through the real application model (deploy_bench --analyze-only) against an
# SFTP server whose folder "endless" answers every READDIR with 100 new names, for ever
# (tests/servers/fault_sftp_server.py --endless-folder): the analysis must end by itself with
# the too-large listing's error naming the folder, and its peak resident memory stay under
# 150 MiB. Builds deploy_bench (the bench preset, or VISTREL_BENCH_BUILD); RUNS runs (3 unless
# given); prints one line per run and the table of docs/performance/sftp.md.
#   bench/endless-listing.sh [RUNS]
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-3}
if [[ -n "${VISTREL_BENCH_BUILD:-}" ]]; then
    build=$VISTREL_BENCH_BUILD
    nice -n 10 cmake --build "$build" --target deploy_bench -j 4
else
    build=build/bench
    cmake --preset bench >/dev/null
    nice -n 10 cmake --build --preset bench --target deploy_bench -j 4
fi
work=$(mktemp -d)
server_pid=""
clean_up() {
    if [[ -n $server_pid ]]; then
        exec 3>&-
        wait "$server_pid" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap clean_up EXIT
mkdir -p "$work/root/endless" "$work/source"
printf 'home\n' >"$work/source/index.html"

# The server ends with its standard input, which this script holds open on descriptor 3.
mkfifo "$work/in"
/usr/bin/python3 tests/servers/fault_sftp_server.py --root "$work/root" \
    --endless-folder endless <"$work/in" >"$work/server.out" 2>/dev/null &
server_pid=$!
exec 3>"$work/in"
for _ in $(seq 1 100); do
    grep -q '^fingerprint ' "$work/server.out" 2>/dev/null && break
    sleep 0.1
done
port=$(sed -n 's/^port //p' "$work/server.out")
fingerprint=$(sed -n 's/^fingerprint //p' "$work/server.out")
[[ -n $port && -n $fingerprint ]] || { echo "the fault server did not start" >&2; exit 1; }

cat >"$work/profile.json" <<JSON
{"name": "endless-listing", "connectionProtocol": "sftp", "sourcePath": "$work/source",
 "host": "127.0.0.1", "port": $port, "username": "tester", "remoteRoot": "/",
 "pinnedHostKeyFingerprint": "$fingerprint", "protectionRules": [], "exclusionRules": []}
JSON

printf '| run | seconds | peak RSS (MiB) | names sent (to the 100,000) | outcome |\n|---|---|---|---|---|\n'
for ((run = 1; run <= runs; run++)); do
    before=$(grep -c '^fault endless-folder-names ' "$work/server.out" || true)
    VISTREL_BENCH_PASSWORD=secret "$build/bench/deploy_bench" --profile "$work/profile.json" \
        --analyze-only --report-failed-analysis >"$work/run.json"
    sent=$(grep '^fault endless-folder-names ' "$work/server.out" | tail -n +"$((before + 1))" |
        tail -1 | cut -d' ' -f3)
    /usr/bin/python3 - "$work/run.json" "$run" "${sent:-0}" <<'PY'
import json, sys
report = json.load(open(sys.argv[1]))
analysis = report["analysis"]
peak = report["peakRssKiB"] / 1024
outcome = analysis.get("outcome", "completed")
print(f"| {sys.argv[2]} | {analysis['seconds']:.1f} | {peak:.0f} | {int(sys.argv[3]):,} | "
      f"{outcome}: {analysis.get('message', '')} |")
if outcome != "failed" or "« endless »" not in analysis.get("message", "") or peak >= 150:
    sys.exit(f"run {sys.argv[2]}: the analysis must fail naming « endless » under 150 MiB")
PY
done
