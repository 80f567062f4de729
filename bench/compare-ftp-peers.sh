#!/usr/bin/env bash
# Times whole deployments to an FTP server (deploy_bench) against `lftp mirror -R --parallel=3
# --delete` and `rclone sync --transfers 3`, over plain FTP and explicit FTPS to the one private
# ProFTPD of scripts/with-ftp-servers (the script runs itself under it), on the site tree of
# compare-peers.sh with a warm cache, median of 3 rounds:
#   (a) the first deployment into an empty folder,
#   (b) a re-run with nothing changed,
#   (c) a re-run after 50 modified, 20 added and 10 deleted files.
# Every tool checks the server's certificate against the test CA and has its own served
# folder; (b) and (c) reuse the folder of (a), and deploy_bench its application folder.
#
# The floor of (b), per protocol, in the same run: `lftp mirror --parallel=3` of deploy_bench's
# folder into a scratch folder, then `openssl dgst -sha256` over the files, 3 at a time. Our (b)
# downloads and hashes every file; the peers only compare sizes and dates.
#
# The verified floor of (a), per round: lftp's upload of (a) plus the floor of (b) of the same
# round, that is the same files sent, read back and hashed by lftp and openssl. Over plain FTP
# (a) is measured against it; over FTPS against lftp's bare upload, where every file is sent
# and read back over a TLS data connection of its own, so twice lftp's upload is the floor of
# that work. Each run's line ends with the load average of the minute before it.
#
# After each run (untimed) the served folder is compared with the source by content; each
# tool's differing files and failed transfers are printed, and counted in the summary.
#
#   bench/compare-ftp-peers.sh [WORK_DIR]
# VISTREL_BENCH_BUILD: an already configured build folder to use instead of the bench preset.
# VISTREL_BENCH_ROUNDS: rounds per scenario (3; an odd number).
# VISTREL_BENCH_EVERY=K: only every K-th file of the tree (all of it by default), for a quick
# run; the folders stay.
# VISTREL_BENCH_FIRST_ONLY=1: the first deployments' goals alone, in a third of the time:
# (a) by deploy_bench and lftp, and the floor of (b) over plain FTP for the verified floor.
set -euo pipefail
. "$(dirname "$0")/peers-common.sh"
work=$(realpath -m -- "${1:-${TMPDIR:-/tmp}/vistrel-compare-ftp-peers}")
cd "$(dirname "$0")/.."
if [[ -z "${VISTREL_FTP_PORT:-}" ]]; then
    scripts/setup
    install_missing lftp rclone
    exec scripts/with-ftp-servers "$0" "$work"
fi

rounds=${VISTREL_BENCH_ROUNDS:-3}
protocols=(ftp ftps)
tools=(deploy_bench lftp rclone)
scenarios=(a b c)
first_only=${VISTREL_BENCH_FIRST_ONLY:-0}
if ((first_only)); then
    tools=(deploy_bench lftp)
    scenarios=(a)
fi
declare -A title=(
    [a]="(a) first deployment"
    [b]="(b) nothing changed"
    [c]="(c) 50 modified, 20 added, 10 deleted"
)
# deploy_bench's profile protocol for each.
declare -A profile_protocol=([ftp]=ftpPlain [ftps]=ftp)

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
scratch=$work/floor
mkdir -p "$work"
# Served by ProFTPD; compared with the source through the file system.
targets=$VISTREL_FTP_ROOT/targets
mkdir -p "$targets"
if [[ ! -f "$work/reference.done" ]]; then
    "$build/bench/site_tree_generator" "$pristine"
    touch "$work/reference.done"
fi
every=${VISTREL_BENCH_EVERY:-1}
if ((every > 1)); then
    if [[ ! -f "$work/reference-$every.done" ]]; then
        rm -rf "$work/reference-$every"
        cp -a "$pristine" "$work/reference-$every"
        find "$work/reference-$every" -type f | LC_ALL=C sort | awk -v k="$every" 'NR % k != 1' \
            | tr '\n' '\0' | xargs -0 rm --
        touch "$work/reference-$every.done"
    fi
    pristine=$work/reference-$every
    echo "every $every-th file: $(find "$pristine" -type f | wc -l) files"
fi
touch "$work/rclone.conf"
export VISTREL_BENCH_PASSWORD=$VISTREL_FTP_PASSWORD
user=$VISTREL_FTP_USER
ca=$VISTREL_FTP_CA_FILE
rclone_pass=$(rclone obscure "$VISTREL_FTP_PASSWORD")

for protocol in "${protocols[@]}"; do
    cat >"$work/profile-$protocol.json" <<EOF
{"name": "compare-ftp-peers", "connectionProtocol": "${profile_protocol[$protocol]}",
 "sourcePath": "$source", "host": "127.0.0.1", "port": $VISTREL_FTP_PORT,
 "username": "$user", "remoteRoot": "$targets/$protocol/deploy_bench",
 "protectionRules": [], "exclusionRules": []}
EOF
done

# lftp's settings: TLS required on both connections and the certificate checked, or none.
lftp_open() { # protocol
    local tls="set ftp:ssl-allow no"
    [[ $1 == ftps ]] && tls="set ftp:ssl-force yes; set ftp:ssl-protect-data yes;
        set ftp:ssl-protect-list yes; set ssl:verify-certificate yes; set ssl:ca-file '$ca'"
    echo "set net:max-retries 1; set cmd:fail-exit yes; $tls;
        open -u '$user','$VISTREL_FTP_PASSWORD' ftp://127.0.0.1:$VISTREL_FTP_PORT"
}
rclone_remote() { # protocol
    local remote=":ftp,host=127.0.0.1,port=$VISTREL_FTP_PORT,user=$user,pass=$rclone_pass"
    [[ $1 == ftps ]] && remote+=",explicit_tls=true"
    echo "$remote:"
}

declare -A seconds peak differing failed load
run_tool() { # protocol tool scenario
    local protocol=$1 tool=$2 scenario=$3 target=$targets/$1/$2 start end status=0
    local key=$protocol,$tool,$scenario
    sync
    sleep 1
    start=${EPOCHREALTIME/,/.}
    case $tool in
    deploy_bench)
        /usr/bin/time -f %M -o "$work/peak" "$build/bench/deploy_bench" \
            --profile "$work/profile-$protocol.json" --app-folder "$work/app-$protocol" \
            --ca-file "$ca" >"$work/deploy.json" 2>"$work/tool.err" || status=$? ;;
    lftp)
        /usr/bin/time -f %M -o "$work/peak" lftp -c "$(lftp_open "$protocol");
            mirror -R --parallel=3 --delete --no-perms '$source' '$target'" \
            >/dev/null 2>"$work/tool.err" || status=$? ;;
    rclone)
        # rclone's FTP backend takes no CA option; Go reads the trusted CAs from SSL_CERT_FILE.
        SSL_CERT_FILE=$ca /usr/bin/time -f %M -o "$work/peak" rclone --config "$work/rclone.conf" \
            sync --transfers 3 "$source" "$(rclone_remote "$protocol")$target" \
            >/dev/null 2>"$work/tool.err" || status=$? ;;
    floor)
        rm -rf "$scratch"
        mkdir -p "$scratch"
        /usr/bin/time -f %M -o "$work/peak" bash -c "lftp -c \"\$1\" && find '$scratch' \
            -type f -print0 | xargs -0 -P 3 -n 64 openssl dgst -sha256 >/dev/null" _ \
            "$(lftp_open "$protocol"); mirror --parallel=3 '$targets/$protocol/deploy_bench' \
            '$scratch'" >/dev/null 2>"$work/tool.err" || status=$? ;;
    esac
    end=${EPOCHREALTIME/,/.}
    seconds[$key,$round]=$(echo "$end - $start" | bc)
    load[$key,$round]=$(cut -d' ' -f1 /proc/loadavg)
    peak[$key,$round]=$(tail -n 1 "$work/peak" | grep -o '^[0-9]*$' || echo 0)
    printf '    %-5s %-12s (%s) %8.3f s' "$protocol" "$tool" "$scenario" "${seconds[$key,$round]}"
    local failures=0
    if [[ $tool == deploy_bench ]]; then
        local json
        json=$(<"$work/deploy.json")
        printf '  %s' "$json"
        # The model's own figure, which leaves out the time wrapper.
        local own
        own=$(grep -o '"peakRssKiB":[0-9]*' <<<"$json" | cut -d: -f2 || true)
        [[ -n $own ]] && peak[$key,$round]=$own
        failures=$(grep -o '"failed":[0-9]*' <<<"$json" | cut -d: -f2 || echo 0)
        failures=${failures:-0}
    fi
    printf '  load %s\n' "${load[$key,$round]}"
    if ((status != 0)); then
        echo "    $tool ($protocol, $scenario) failed with status $status:" >&2
        tail -n 5 "$work/tool.err" >&2 || true
        ((failures == 0)) && failures=1
    fi
    failed[$protocol,$tool]=$((${failed[$protocol,$tool]:-0} + failures))
    [[ $tool == floor ]] && return 0
    # Files only: a folder that deletions left empty on the server is no difference.
    local line report=() item
    while IFS= read -r line; do
        if [[ $line =~ ^Only\ in\ (.*):\ (.*)$ ]]; then
            item="${BASH_REMATCH[1]}/${BASH_REMATCH[2]}"
            [[ -d $item && -z $(find "$item" ! -type d -print -quit) ]] && continue
        fi
        report+=("$line")
    done < <(diff -rq "$source" "$target" 2>&1 || true)
    if ((${#report[@]} > 0)); then
        echo "    after $tool ($protocol, $scenario) the server differs from the source:" >&2
        printf '      %s\n' "${report[@]:0:10}" >&2
        differing[$protocol,$tool]=$((${differing[$protocol,$tool]:-0} + ${#report[@]}))
    fi
}

for ((round = 1; round <= rounds; round++)); do
    echo "round $round"
    rm -rf "$source"
    cp -a "$pristine" "$source"
    warm "$source"
    # Each round starts the tools in another order, so none always runs first.
    shift_by=$(((round - 1) % ${#tools[@]}))
    order=("${tools[@]:shift_by}" "${tools[@]:0:shift_by}")
    for protocol in "${protocols[@]}"; do
        for tool in "${order[@]}"; do
            rm -rf "${targets:?}/$protocol/$tool"
            mkdir -p "$targets/$protocol/$tool"
            if [[ $tool == deploy_bench ]]; then rm -rf "$work/app-$protocol"; fi
            run_tool "$protocol" "$tool" a
        done
    done
    if ((first_only)); then
        run_tool ftp floor b
        continue
    fi
    for protocol in "${protocols[@]}"; do
        for tool in "${order[@]}" floor; do run_tool "$protocol" "$tool" b; done
    done
    mutate
    warm "$source"
    for protocol in "${protocols[@]}"; do
        for tool in "${order[@]}"; do run_tool "$protocol" "$tool" c; done
    done
done

# Empty for a measure the run left out.
middle_of() { # protocol tool scenario
    local values=() r
    [[ -n ${seconds[$1,$2,$3,1]:-} ]] || return 0
    for ((r = 1; r <= rounds; r++)); do values+=("${seconds[$1,$2,$3,$r]}"); done
    median "${values[@]}"
}
# Per round: lftp's upload and the floor of (b), the same files read back and hashed.
verified_floor_in() { # protocol round
    [[ -n ${seconds[$1,floor,b,$2]:-} ]] || return 0
    echo "${seconds[$1,lftp,a,$2]} + ${seconds[$1,floor,b,$2]}" | bc
}
verified_floor_of() { # protocol
    local values=() r
    [[ -n ${seconds[$1,floor,b,1]:-} ]] || return 0
    for ((r = 1; r <= rounds; r++)); do values+=("$(verified_floor_in "$1" "$r")"); done
    median "${values[@]}"
}
ratio() { if [[ -n $1 && -n $2 ]]; then printf '%.2f' "$(echo "scale=4; $1 / $2" | bc)"; else echo "—"; fi; }
seconds_text() { if [[ -n $1 ]]; then printf '%.3f s' "$1"; else echo "—"; fi; }

echo
printf '| %-6s | %-38s | %12s | %10s | %10s | %10s | %s |\n' protocol scenario deploy_bench \
    lftp rclone floor "goal"
printf '|%s|%s|%s|%s|%s|%s|%s|\n' -------- ---------------------------------------- \
    -------------- ------------ ------------ ------------ ------------------------------
for protocol in "${protocols[@]}"; do
    for scenario in "${scenarios[@]}"; do
        ours=$(middle_of "$protocol" deploy_bench "$scenario")
        lftp_s=$(middle_of "$protocol" lftp "$scenario")
        rclone_s=$(middle_of "$protocol" rclone "$scenario")
        floor_s="—"
        goal="—"
        if [[ $scenario == a ]]; then
            verified=$(verified_floor_of "$protocol")
            floor_s=$(seconds_text "$verified")
            if [[ $protocol == ftp ]]; then
                goal="≤ 1.0 × verified floor: $(ratio "$ours" "$verified") ($(ratio "$ours" "$lftp_s") × lftp)"
            else
                goal="≤ 2.0 × lftp: $(ratio "$ours" "$lftp_s") ($(ratio "$ours" "$verified") × verified floor)"
            fi
        elif [[ $scenario == b ]]; then
            floor_s=$(middle_of "$protocol" floor b)
            goal=$(printf '≤ 1.5 × floor: %.2f' "$(echo "scale=4; $ours / $floor_s" | bc)")
            floor_s=$(printf '%.3f s' "$floor_s")
        fi
        printf '| %-6s | %-38s | %12s | %10s | %10s | %10s | %s |\n' "$protocol" \
            "${title[$scenario]}" "$(seconds_text "$ours")" "$(seconds_text "$lftp_s")" \
            "$(seconds_text "$rclone_s")" "$floor_s" "$goal"
    done
done
echo
for protocol in "${protocols[@]}"; do
    for tool in "${tools[@]}"; do
        m=0
        for key in "${!peak[@]}"; do
            [[ $key == $protocol,$tool,* ]] && ((peak[$key] > m)) && m=${peak[$key]}
        done
        printf '%-5s %-12s failed transfers %3d, differing files %3d, peak memory %4d MiB\n' \
            "$protocol" "$tool" "${failed[$protocol,$tool]:-0}" \
            "${differing[$protocol,$tool]:-0}" $((m / 1024))
    done
done
echo "goals for deploy_bench: 0 failed transfers, 0 differing files, peak memory < 150 MiB"
echo "load average over the runs: $(printf '%s\n' "${load[@]}" | sort -g | head -n 1) to $(printf '%s\n' "${load[@]}" | sort -g | tail -n 1)"
echo "deploy_bench (a) per round:"
for protocol in "${protocols[@]}"; do
    for ((r = 1; r <= rounds; r++)); do
        ours=${seconds[$protocol,deploy_bench,a,$r]}
        printf '  %-5s round %d: %8.3f s, %s × lftp, %s × verified floor (load %s)\n' "$protocol" "$r" \
            "$ours" "$(ratio "$ours" "${seconds[$protocol,lftp,a,$r]}")" \
            "$(ratio "$ours" "$(verified_floor_in "$protocol" "$r")")" \
            "${load[$protocol,deploy_bench,a,$r]}"
    done
done
