# Shared by the peer comparisons (compare-peers.sh, compare-ftp-peers.sh); sourced, not run.

install_missing() {
    local missing=() package status
    for package in "$@"; do
        status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
        [[ "$status" == "install ok installed" ]] || missing+=("$package")
    done
    [[ ${#missing[@]} -eq 0 ]] && return 0
    local sudo=""
    [[ $(id -u) -eq 0 ]] || sudo="sudo"
    echo "Installing: ${missing[*]}"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

warm() { find "$1" -type f -print0 | xargs -0 cat >/dev/null; }

# The changes of (c), the same in every round: rewritten pages (half of them keep their size,
# so only the content tells them apart), new pages in existing folders, deleted pages.
# Needs $source and $round.
mutate() {
    local pages folders i
    mapfile -t pages < <(find "$source" -type f \( -name '*.html' -o -name '*.css' -o -name '*.js' \
        -o -name '*.php' -o -name '*.json' \) | LC_ALL=C sort)
    mapfile -t folders < <(find "$source" -mindepth 2 -type d | LC_ALL=C sort)
    # Spread over the generated tree as always; a smaller tree gets closer steps.
    local step=$((${#pages[@]} / 50)) spread=$((${#folders[@]} / 20))
    ((step > 60)) && step=60
    ((spread > 17)) && spread=17
    for ((i = 0; i < 50; i++)); do
        local page=${pages[i * step]}
        if ((i % 2 == 0)); then
            printf 'edited in round %d, page %d\n' "$round" "$i" >>"$page"
        else
            printf 'edited %04d' "$i" | dd of="$page" bs=1 conv=notrunc status=none
        fi
    done
    for ((i = 0; i < 20; i++)); do
        head -c $((2048 + i * 997)) /dev/urandom >"${folders[i * spread]}/added$i.html"
    done
    for ((i = 0; i < 10; i++)); do
        rm -- "${pages[i * step + step / 2]}"
    done
}

# The median of an odd number of values.
median() {
    local values
    mapfile -t values < <(printf '%s\n' "$@" | sort -g)
    echo "${values[${#values[@]} / 2]}"
}
