#!/usr/bin/env bash
# Times a whole deployment into a local folder (deploy_bench) against `rclone sync --checksum`
# and `rsync --checksum` on the generated site tree of bench/local-scan-vs-sha256sum, side by
# side in one run with a warm cache, median of 3 rounds:
#   (a) the first deployment into an empty target,
#   (b) a re-run with nothing changed,
#   (c) a re-run after 50 modified, 20 added and 10 deleted files.
# Each tool has its own target; (b) and (c) reuse the target of (a), and deploy_bench its
# application folder, whose manifests tell it which files it may delete. Every run is timed as
# a whole process, start-up included, and its target is then compared with the source.
#
#   bench/compare-peers.sh [WORK_DIR]
#   bench/compare-peers.sh --scale N [WORK_DIR]
# --scale N deploys instead a tree of N small files (site_tree_generator --scale) into a local
# folder, (a) and (b) only, against `rclone sync --checksum --transfers 3`; the goals are those
# of a deployment of 100,000 files (each run within 100 MiB).
# To a local folder, the floor of (b) is the hashing of both trees by `openssl dgst -sha256`
# in as many processes as the run has processors; (b) is given beside it.
# Under `taskset -c 0,1 bench/compare-peers.sh` every tool runs on those processors, and the
# goals of two processors apply.
# VISTREL_BENCH_BUILD: an already configured build folder to use instead of the bench preset.
#
# VISTREL_BENCH_DESTINATION=sftp deploys to the loopback sshd of scripts/with-sshd instead
# (the script runs itself under it), each tool into its own served folder: (a) against
# `lftp mirror -R --parallel=3`, (b) against `rclone sync --checksum --transfers 3`, with
# `rclone hashsum sha256 --download --checkers 3` of the deployed folder as the floor of (b).
# The profile pins the server's key; the password reaches deploy_bench through
# VISTREL_BENCH_PASSWORD.
set -euo pipefail
. "$(dirname "$0")/peers-common.sh"
scale=""
if [[ ${1:-} == --scale ]]; then
    scale=${2:?--scale needs a number of files}
    shift 2
fi
work=$(realpath -m -- "${1:-${TMPDIR:-/tmp}/vistrel-compare-peers${scale:+-scale-$scale}}")
cd "$(dirname "$0")/.."
destination=${VISTREL_BENCH_DESTINATION:-local}
if [[ $destination == sftp && -z "${VISTREL_SSHD_PORT:-}" ]]; then
    scripts/setup
    exec scripts/with-sshd "$0" "$work"
fi

if [[ -n $scale ]]; then
    [[ $destination == local ]] || { echo "--scale measures the local destination only" >&2; exit 2; }
    tools=(deploy_bench rclone)
    scenarios=(a b)
    declare -A title=([a]="(a) first deployment, $scale files" [b]="(b) nothing changed, $scale files")
    declare -A peer=([a]=rclone [b]=rclone)
    declare -A goal=([a]=1.5 [b]=0.4)
elif [[ $destination == sftp ]]; then
    tools=(deploy_bench lftp rclone)
    scenarios=(a b)
    declare -A title=([a]="(a) first deployment" [b]="(b) nothing changed")
    # The peer each scenario is measured against, and the ratio to stay within.
    declare -A peer=([a]=lftp [b]=rclone)
    declare -A goal=([a]=1 [b]=0.1)
else
    tools=(deploy_bench rclone rsync)
    scenarios=(a b c)
    declare -A title=(
        [a]="(a) first deployment"
        [b]="(b) nothing changed"
        [c]="(c) 50 modified, 20 added, 10 deleted"
    )
    declare -A peer=([a]=rclone [b]=rclone [c]=rclone)
    # The ratio deploy_bench / rclone each scenario is meant to stay within; rclone's checkers
    # grow with the processors, and so must the engine's.
    declare -A goal=([a]=3 [b]=0.6 [c]=1)
    (($(nproc) <= 2)) && goal[b]=0.5
fi
processors=$(nproc)
memory_goal=150
[[ -n $scale ]] && memory_goal=100

if [[ $destination == sftp ]]; then
    install_missing rclone lftp
else
    scripts/setup
    install_missing rclone rsync
fi
if [[ -n "${VISTREL_BENCH_BUILD:-}" ]]; then
    build=$VISTREL_BENCH_BUILD
    cmake --build "$build" --target deploy_bench site_tree_generator
else
    build=build/bench
    cmake --preset bench >/dev/null
    cmake --build --preset bench --target deploy_bench site_tree_generator
fi

pristine=$work/reference
source=$work/source
mkdir -p "$work/targets"
if [[ $destination == sftp ]]; then
    # Served by sshd, owned by its account; compared with the source through the file system.
    targets=$VISTREL_SSHD_ROOT/targets
    mkdir -p "$targets"
    chown "$VISTREL_SSHD_USER:" "$targets"
    export VISTREL_BENCH_PASSWORD=$VISTREL_SSHD_PASSWORD
    rclone_remote=":sftp,host=127.0.0.1,port=$VISTREL_SSHD_PORT,user=$VISTREL_SSHD_USER"
    rclone_remote+=",pass=$(rclone obscure "$VISTREL_SSHD_PASSWORD"):"
    lftp_site="sftp://$VISTREL_SSHD_USER:$VISTREL_SSHD_PASSWORD@127.0.0.1:$VISTREL_SSHD_PORT"
else
    targets=$work/targets
fi
# The generator is deterministic; a tree already generated is reused.
if [[ ! -f "$work/reference.done" ]]; then
    "$build/bench/site_tree_generator" ${scale:+--scale "$scale"} "$pristine"
    touch "$work/reference.done"
fi
touch "$work/rclone.conf"

profile=$work/profile.json
if [[ $destination == sftp ]]; then
    cat >"$profile" <<EOF
{"name": "compare-peers", "connectionProtocol": "sftp", "sourcePath": "$source",
 "host": "127.0.0.1", "port": $VISTREL_SSHD_PORT, "username": "$VISTREL_SSHD_USER",
 "remoteRoot": "$targets/deploy_bench",
 "pinnedHostKeyFingerprint": "$VISTREL_SSHD_FINGERPRINT_ED25519",
 "protectionRules": [], "exclusionRules": []}
EOF
else
    cat >"$profile" <<EOF
{"name": "compare-peers", "connectionProtocol": "local",
 "sourcePath": "$source", "targetPath": "$work/targets/deploy_bench",
 "protectionRules": [], "exclusionRules": []}
EOF
fi

declare -A seconds peak
# The files of both sides of (b) dealt out to one list per processor, largest first, so the
# lists weigh about the same and the floor times the hashing, not the listing or the starts.
floor_lists() {
    rm -rf "$work/floor"
    mkdir -p "$work/floor"
    find "$source" "$targets/deploy_bench" -type f -printf '%s\t%p\0' | sort -z -rn |
        cut -z -f2- | awk -v RS='\0' -v ORS='\0' -v n="$processors" -v dir="$work/floor" \
        '{ print > (dir "/" NR % n) }'
}
deploy_json=""
run_tool() { # tool scenario
    local tool=$1 target=$targets/$1 start end
    # The system still tidies up after the previous run for a moment (written pages, freed
    # memory); every tool starts on a settled machine.
    sync
    sleep 1
    # Read by the shell itself: starting `date` would add its own start-up to every time.
    start=${EPOCHREALTIME/,/.}
    case $tool in
    deploy_bench)
        # To a file: capturing the output would start a subshell inside the timed interval.
        /usr/bin/time -f %M -o "$work/peak" "$build/bench/deploy_bench" \
            --profile "$profile" --app-folder "$work/app" >"$work/deploy.json" ;;
    rclone)
        /usr/bin/time -f %M -o "$work/peak" rclone --config "$work/rclone.conf" sync --checksum \
            --transfers 3 "$source" "${rclone_remote:-}$target" ;;
    lftp)
        /usr/bin/time -f %M -o "$work/peak" lftp -c "set sftp:auto-confirm yes;
            set sftp:connect-program 'ssh -a -x -o StrictHostKeyChecking=no -o UserKnownHostsFile=/dev/null';
            open $lftp_site; mirror -R --parallel=3 --no-perms '$source' '$target'" ;;
    floor)
        # One openssl per processor over its share of both sides (see floor_lists).
        /usr/bin/time -f %M -o "$work/peak" bash -c 'for list in "$1"/*; do
            xargs -0 openssl dgst -sha256 <"$list" >/dev/null & done; wait' floor "$work/floor" ;;
    hashsum)
        /usr/bin/time -f %M -o "$work/peak" rclone --config "$work/rclone.conf" hashsum sha256 \
            --download --checkers 3 "$rclone_remote$targets/deploy_bench" >/dev/null ;;
    rsync)
        /usr/bin/time -f %M -o "$work/peak" rsync -a --checksum --delete "$source/" "$target/" ;;
    esac
    end=${EPOCHREALTIME/,/.}
    [[ $tool == deploy_bench ]] && deploy_json=$(<"$work/deploy.json")
    seconds[$tool,$2,$round]=$(echo "$end - $start" | bc)
    peak[$tool,$2,$round]=$(tail -n 1 "$work/peak")
    printf '    %-12s (%s) %7.3f s' "$tool" "$2" "${seconds[$tool,$2,$round]}"
    if [[ $tool == deploy_bench ]]; then
        printf '  %s' "$deploy_json"
        # The model's own figure, which leaves out the time wrapper.
        peak[$tool,$2,$round]=$(grep -o '"peakRssKiB":[0-9]*' <<<"$deploy_json" | cut -d: -f2)
    fi
    printf '\n'
    [[ $tool == hashsum || $tool == floor ]] && return 0
    if ! diff -rq "$source" "$target" >/dev/null; then
        echo "    warning: after $tool ($2) the target differs from the source:" >&2
        diff -rq "$source" "$target" | head -n 5 >&2 || true
    fi
}

for round in 1 2 3; do
    echo "round $round, load average $(cut -d" " -f1-3 /proc/loadavg)"
    rm -rf "$source"
    cp -a "$pristine" "$source"
    warm "$source"
    # Each round starts the tools in another order, so none always runs first.
    order=("${tools[@]:round-1}" "${tools[@]:0:round-1}")
    for tool in "${order[@]}"; do
        rm -rf "${targets:?}/$tool"
        mkdir -p "$targets/$tool"
        [[ $destination == sftp ]] && chown "$VISTREL_SSHD_USER:" "$targets/$tool"
        if [[ $tool == deploy_bench ]]; then rm -rf "$work/app"; fi
        [[ $destination == sftp && $tool == rclone ]] && continue
        run_tool "$tool" a
    done
    if [[ $destination == sftp ]]; then
        # rclone's (b) needs a deployed folder: lftp's first deployment stands for its own.
        rm -rf "${targets:?}/rclone"
        cp -a "$targets/lftp" "$targets/rclone"
        for tool in deploy_bench rclone hashsum; do run_tool "$tool" b; done
        continue
    fi
    for tool in "${order[@]}"; do run_tool "$tool" b; done
    floor_lists
    run_tool floor b
    [[ -n $scale ]] && continue
    mutate
    warm "$source"
    for tool in "${order[@]}"; do run_tool "$tool" c; done
done

echo
echo "processors: $processors; load average $(cut -d' ' -f1-3 /proc/loadavg)"
middle_of() { median "${seconds[$1,$2,1]}" "${seconds[$1,$2,2]}" "${seconds[$1,$2,3]}"; }
printf '%-40s %12s %12s %12s %12s %8s %12s\n' scenario deploy_bench peer ours/peer goal memory \
    'peer memory'
for scenario in "${scenarios[@]}"; do
    ours=$(middle_of deploy_bench "$scenario")
    theirs=$(middle_of "${peer[$scenario]}" "$scenario")
    ratio=$(echo "scale=3; $ours / $theirs" | bc)
    memory=$(median "${peak[deploy_bench,$scenario,1]}" "${peak[deploy_bench,$scenario,2]}" \
        "${peak[deploy_bench,$scenario,3]}")
    other=${peer[$scenario]}
    peer_memory=$(median "${peak[$other,$scenario,1]}" "${peak[$other,$scenario,2]}" \
        "${peak[$other,$scenario,3]}")
    printf '%-40s %10.3f s %8.3f s %-3s %10.3f %12s %4d MiB %8d MiB\n' "${title[$scenario]}" \
        "$ours" "$theirs" "$other" "$ratio" "≤ ${goal[$scenario]}" $((memory / 1024)) \
        $((peer_memory / 1024))
done
if [[ $destination == sftp ]]; then
    floor=$(middle_of hashsum b)
    printf 'floor of (b), rclone hashsum --download: %.3f s; deploy_bench (b) / floor: %.2f (goal ≤ 1.5)\n' \
        "$floor" "$(echo "scale=3; $(middle_of deploy_bench b) / $floor" | bc)"
else
    floor=$(middle_of floor b)
    printf 'floor of (b), both trees hashed by openssl in %d processes: %.3f s; deploy_bench (b) / floor: %.2f (goal ≤ 1.5)\n' \
        "$processors" "$floor" "$(echo "scale=3; $(middle_of deploy_bench b) / $floor" | bc)"
fi
if [[ $destination != sftp && -z $scale ]]; then
    for scenario in "${scenarios[@]}"; do
        printf '%-40s rsync %8.3f s\n' "${title[$scenario]}" "$(middle_of rsync "$scenario")"
    done
fi
max=0
for key in "${!peak[@]}"; do
    [[ $key == deploy_bench,* ]] && ((peak[$key] > max)) && max=${peak[$key]}
done
printf 'deploy_bench peak memory over all runs: %d MiB (goal ≤ %d MiB)\n' $((max / 1024)) "$memory_goal"
for tool in "${tools[@]:1}"; do
    m=0
    for key in "${!peak[@]}"; do
        [[ $key == $tool,* ]] && ((peak[$key] > m)) && m=${peak[$key]}
    done
    printf '%s peak memory: %d MiB\n' "$tool" $((m / 1024))
done
