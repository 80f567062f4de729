#!/usr/bin/env bash
# Builds browse_bench (the bench preset, or VISTREL_BENCH_BUILD) and runs it beside lftp on the
# private OpenSSH and ProFTPD of scripts/with-sshd and scripts/with-ftp-servers: twenty folder
# changes of 200 entries each, a transport per listing against the browsing session. Prints the
# table of docs/performance/browsing.md.
#   bench/browse-bench.sh
set -euo pipefail
. "$(dirname "$0")/peers-common.sh"
cd "$(dirname "$0")/.."
install_missing lftp openssh-client
if [[ -n "${VISTREL_BENCH_BUILD:-}" ]]; then
    build=$VISTREL_BENCH_BUILD
    nice -n 10 cmake --build "$build" --target browse_bench -j 4
else
    build=build/bench
    cmake --preset bench >/dev/null
    nice -n 10 cmake --build --preset bench --target browse_bench -j 4
fi
exec scripts/with-ftp-servers scripts/with-sshd "$build/bench/browse_bench"
