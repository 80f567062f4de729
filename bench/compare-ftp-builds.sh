#!/usr/bin/env bash
# Times the first deployment over plain FTP (scenario (a) of compare-ftp-peers.sh) of two
# deploy_bench binaries, an old and a new one, against `lftp mirror -R --parallel=3`, one
# after the other in each round and in another order each round, against the one private
# ProFTPD of scripts/with-ftp-servers: for an A/B of a change, where the ratios between tools
# of one round say more than the absolute figures on a loaded machine. The load average is
# printed beside each round. Each run's served folder is compared with the source by content.
#
#   bench/compare-ftp-builds.sh OLD_DEPLOY_BENCH NEW_DEPLOY_BENCH [WORK_DIR]
# VISTREL_BENCH_ROUNDS: rounds (5). VISTREL_BENCH_EVERY=K: every K-th file of the site tree (4).
set -euo pipefail
. "$(dirname "$0")/peers-common.sh"
if (($# < 2)); then
    echo "usage: $0 OLD_DEPLOY_BENCH NEW_DEPLOY_BENCH [WORK_DIR]" >&2
    exit 2
fi
old=$(realpath -- "$1")
new=$(realpath -- "$2")
work=$(realpath -m -- "${3:-${TMPDIR:-/tmp}/vistrel-compare-ftp-builds}")
cd "$(dirname "$0")/.."
if [[ -z "${VISTREL_FTP_PORT:-}" ]]; then
    scripts/setup
    install_missing lftp
    exec scripts/with-ftp-servers "$0" "$old" "$new" "$work"
fi

rounds=${VISTREL_BENCH_ROUNDS:-5}
every=${VISTREL_BENCH_EVERY:-4}
build=build/bench
cmake --preset bench >/dev/null
cmake --build --preset bench --target site_tree_generator >/dev/null

mkdir -p "$work"
source=$work/source-$every
if [[ ! -f "$source.done" ]]; then
    rm -rf "$source" "$work/tree"
    "$build/bench/site_tree_generator" "$work/tree"
    # Every K-th file stays: the first, the (K+1)-th, ... (K=1: all of them).
    find "$work/tree" -type f | LC_ALL=C sort | awk -v k="$every" 'k > 1 && NR % k != 1' \
        | tr '\n' '\0' | xargs -0 -r rm --
    mv "$work/tree" "$source"
    touch "$source.done"
fi
echo "$(find "$source" -type f | wc -l) files in $(find "$source" -type d | wc -l) folders"
warm "$source"

targets=$VISTREL_FTP_ROOT/targets
cat >"$work/profile.json" <<EOF
{"name": "compare-ftp-builds", "connectionProtocol": "ftpPlain",
 "sourcePath": "$source", "host": "127.0.0.1", "port": $VISTREL_FTP_PORT,
 "username": "$VISTREL_FTP_USER", "remoteRoot": "$targets/deploy_bench",
 "protectionRules": [], "exclusionRules": []}
EOF
export VISTREL_BENCH_PASSWORD=$VISTREL_FTP_PASSWORD

declare -A seconds
tools=(old new lftp)
run_tool() { # tool
    local tool=$1 start end
    rm -rf "$targets"
    mkdir -p "$targets/deploy_bench"
    rm -rf "$work/app"
    sync
    sleep 1
    start=${EPOCHREALTIME/,/.}
    case $tool in
    old | new)
        local binary=$old
        [[ $tool == new ]] && binary=$new
        "$binary" --profile "$work/profile.json" --app-folder "$work/app" \
            >"$work/deploy.json" 2>"$work/tool.err" ;;
    lftp)
        lftp -c "set net:max-retries 1; set cmd:fail-exit yes; set ftp:ssl-allow no;
            open -u '$VISTREL_FTP_USER','$VISTREL_FTP_PASSWORD' ftp://127.0.0.1:$VISTREL_FTP_PORT;
            mirror -R --parallel=3 --no-perms '$source' '$targets/deploy_bench'" \
            >/dev/null 2>"$work/tool.err" ;;
    esac
    end=${EPOCHREALTIME/,/.}
    seconds[$tool,$round]=$(echo "$end - $start" | bc)
    printf '  %-5s %8.3f s' "$tool" "${seconds[$tool,$round]}"
    [[ $tool != lftp ]] && printf '  %s' "$(grep -o '"failed":[0-9]*' "$work/deploy.json" || true)"
    printf '\n'
    if ! diff -rq "$source" "$targets/deploy_bench" >"$work/diff" 2>&1; then
        echo "  after $tool the server differs from the source:" >&2
        head -n 5 "$work/diff" >&2
    fi
}

for ((round = 1; round <= rounds; round++)); do
    echo "round $round, load $(cut -d' ' -f1-3 /proc/loadavg)"
    shift_by=$(((round - 1) % ${#tools[@]}))
    for tool in "${tools[@]:shift_by}" "${tools[@]:0:shift_by}"; do run_tool "$tool"; done
    printf '  old/lftp %.2f  new/lftp %.2f  new/old %.2f\n' \
        "$(echo "${seconds[old,$round]} / ${seconds[lftp,$round]}" | bc -l)" \
        "$(echo "${seconds[new,$round]} / ${seconds[lftp,$round]}" | bc -l)" \
        "$(echo "${seconds[new,$round]} / ${seconds[old,$round]}" | bc -l)"
done
medians() { # tool
    local values=() r
    for ((r = 1; r <= rounds; r++)); do values+=("${seconds[$1,$r]}"); done
    median "${values[@]}"
}
printf 'median  old %.3f s  new %.3f s  lftp %.3f s\n' "$(medians old)" "$(medians new)" \
    "$(medians lftp)"
