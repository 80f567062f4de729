#!/usr/bin/env bash
# Times files selected one by one in the manual screen and uploaded to a server
# (manual_remote_bench: one item per file, one lending of the manual access for the run) beside
# deploy_bench's first deployment of the same files to the same server, side by side in each
# round, median of the rounds; the goal is the manual run within 1.3 × the deployment.
# PROTOCOL: ftp (plain), ftps (explicit) on the ProFTPD of scripts/with-ftp-servers, or sftp on
# the sshd of scripts/with-sshd; the script runs itself under the one it needs. The files are
# the first COUNT files of the generated site tree (bench/SiteTreeGenerator), copied into one
# folder, as a pane shows them; each tool uploads into an empty served folder of its own, which
# is compared with the files afterwards (untimed).
#
#   bench/compare-manual-remote.sh PROTOCOL [WORK_DIR]
# VISTREL_BENCH_FILES: COUNT (2000). VISTREL_BENCH_ROUNDS: rounds (3; an odd number).
# VISTREL_BENCH_BUILD: an already configured build folder to use instead of the bench preset.
set -euo pipefail
. "$(dirname "$0")/peers-common.sh"
protocol=${1:?usage: compare-manual-remote.sh ftp|ftps|sftp [WORK_DIR]}
work=$(realpath -m -- "${2:-${TMPDIR:-/tmp}/vistrel-compare-manual-$protocol}")
cd "$(dirname "$0")/.."
case $protocol in
ftp | ftps)
    if [[ -z "${VISTREL_FTP_PORT:-}" ]]; then
        scripts/setup
        exec scripts/with-ftp-servers "$0" "$protocol" "$work"
    fi ;;
sftp)
    if [[ -z "${VISTREL_SSHD_PORT:-}" ]]; then
        scripts/setup
        exec scripts/with-sshd "$0" "$protocol" "$work"
    fi ;;
*)
    echo "PROTOCOL is ftp, ftps or sftp" >&2
    exit 2 ;;
esac

count=${VISTREL_BENCH_FILES:-2000}
rounds=${VISTREL_BENCH_ROUNDS:-3}
if [[ -n "${VISTREL_BENCH_BUILD:-}" ]]; then
    build=$VISTREL_BENCH_BUILD
    cmake --build "$build" --target deploy_bench manual_remote_bench site_tree_generator
else
    build=build/bench
    cmake --preset bench >/dev/null
    cmake --build --preset bench --target deploy_bench manual_remote_bench site_tree_generator
fi

mkdir -p "$work"
if [[ ! -f "$work/reference.done" ]]; then
    "$build/bench/site_tree_generator" "$work/reference"
    touch "$work/reference.done"
fi
files=$work/files-$count
if [[ ! -f "$files.done" ]]; then
    rm -rf "$files"
    mkdir -p "$files"
    # awk reads the whole list: `head` would end the pipeline early, which pipefail reports.
    find "$work/reference" -type f | LC_ALL=C sort | awk -v n="$count" 'NR <= n { print NR "\t" $0 }' |
        while IFS=$'\t' read -r n path; do
            cp -- "$path" "$files/$(printf '%05d' "$n")-$(basename -- "$path")"
        done
    touch "$files.done"
fi

ca_option=()
if [[ $protocol == sftp ]]; then
    targets=$VISTREL_SSHD_ROOT/targets
    export VISTREL_BENCH_PASSWORD=$VISTREL_SSHD_PASSWORD
else
    targets=$VISTREL_FTP_ROOT/targets
    export VISTREL_BENCH_PASSWORD=$VISTREL_FTP_PASSWORD
    ca_option=(--ca-file "$VISTREL_FTP_CA_FILE")
fi
mkdir -p "$targets"
[[ $protocol == sftp ]] && chown "$VISTREL_SSHD_USER:" "$targets"

profile() { # tool
    local folder=$targets/$1
    if [[ $protocol == sftp ]]; then
        cat <<EOF
{"name": "compare-manual-remote", "connectionProtocol": "sftp", "sourcePath": "$files",
 "host": "127.0.0.1", "port": $VISTREL_SSHD_PORT, "username": "$VISTREL_SSHD_USER",
 "remoteRoot": "$folder", "pinnedHostKeyFingerprint": "$VISTREL_SSHD_FINGERPRINT_ED25519",
 "protectionRules": [], "exclusionRules": []}
EOF
    else
        local mode=ftpPlain
        [[ $protocol == ftps ]] && mode=ftp
        cat <<EOF
{"name": "compare-manual-remote", "connectionProtocol": "$mode", "sourcePath": "$files",
 "host": "127.0.0.1", "port": $VISTREL_FTP_PORT, "username": "$VISTREL_FTP_USER",
 "remoteRoot": "$folder", "protectionRules": [], "exclusionRules": []}
EOF
    fi
}

declare -a ratios
for ((round = 1; round <= rounds; round++)); do
    declare -A seconds=()
    for tool in deploy_bench manual_remote_bench; do
        rm -rf "${targets:?}/$tool" "$work/app"
        mkdir -p "$targets/$tool"
        [[ $protocol == sftp ]] && chown "$VISTREL_SSHD_USER:" "$targets/$tool"
        profile "$tool" >"$work/profile-$tool.json"
        warm "$files"
        sync
        sleep 1
        start=${EPOCHREALTIME/,/.}
        if [[ $tool == deploy_bench ]]; then
            "$build/bench/deploy_bench" --profile "$work/profile-$tool.json" \
                --app-folder "$work/app" "${ca_option[@]}" >"$work/out.json"
        else
            "$build/bench/manual_remote_bench" --profile "$work/profile-$tool.json" \
                "${ca_option[@]}" >"$work/out.json"
        fi
        end=${EPOCHREALTIME/,/.}
        seconds[$tool]=$(echo "$end - $start" | bc)
        if ! diff -rq "$files" "$targets/$tool" >/dev/null; then
            echo "$tool left the served folder differing from the files:" >&2
            diff -rq "$files" "$targets/$tool" | head -5 >&2
            exit 1
        fi
    done
    ratio=$(echo "scale=3; ${seconds[manual_remote_bench]} / ${seconds[deploy_bench]}" | bc)
    ratios+=("$ratio")
    printf '%s round %d (load %s): deployment %.2f s, one by one %.2f s: %s ×\n' "$protocol" \
        "$round" "$(cut -d' ' -f1-3 /proc/loadavg)" "${seconds[deploy_bench]}" \
        "${seconds[manual_remote_bench]}" "$ratio"
done
printf '%s, %d files selected one by one against their first deployment: median %s × (goal ≤ 1.3 ×)\n' \
    "$protocol" "$count" "$(median "${ratios[@]}")"
