#!/usr/bin/env bash
# Checks what scripts/with-ftp-servers promises beyond the transfers the FTP connection tests
# make: the server listens on 127.0.0.1 only; it works on files and folders the test itself made
# in the served folder (run by root, the server is another account); two servers running at once
# use passive port blocks apart; nothing is left once the command has ended.
# Usage: with_ftp_servers_test.sh PATH/TO/with-ftp-servers
set -euo pipefail

failures=0
check() {
    if "${@:2}"; then
        echo "ok: $1"
    else
        echo "FAILED: $1"
        failures=$((failures + 1))
    fi
}

ftp() {
    curl --silent --show-error --ssl-reqd --cacert "$VISTREL_FTP_CA_FILE" \
        --user "$VISTREL_FTP_USER:$VISTREL_FTP_PASSWORD" "$@"
}

# The port of the first data connection of a listing, from the server's EPSV reply.
passive_port() {
    ftp --verbose --request MLSD "ftp://127.0.0.1:$VISTREL_FTP_PORT/" 2>&1 >/dev/null \
        | sed -n 's/.*229 Entering Extended Passive Mode (|||\([0-9]*\)|).*/\1/p'
}

in_range() { # PORT FIRST-LAST
    (($1 >= ${2%-*} && $1 <= ${2#*-}))
}

apart() { # FIRST-LAST FIRST-LAST
    ((${1#*-} < ${2%-*} || ${2#*-} < ${1%-*}))
}

# /proc/net/tcp writes 127.0.0.1 as 0100007F and the listening state as 0A.
listens_on_loopback_only() { # PORT
    local port
    port=$(printf '%04X' "$1")
    [[ $(awk -v port=":$port" '$4 == "0A" && substr($2, length($2) - 4) == port { print $2 }' \
        /proc/net/tcp /proc/net/tcp6) == "0100007F:$port" ]]
}

refuses() { ! (: <>"/dev/tcp/127.0.0.1/$1") 2>/dev/null; }

exits_with() { # STATUS COMMAND...
    local status=0
    "${@:2}" || status=$?
    ((status == $1))
}

case "${1:-}" in
--inside)
    wrapper=$2
    echo "$VISTREL_FTP_SCRATCH $VISTREL_FTP_PORT" >"$3"
    check "the plain and explicit port listens on 127.0.0.1 only" \
        listens_on_loopback_only "$VISTREL_FTP_PORT"
    check "the implicit port listens on 127.0.0.1 only" \
        listens_on_loopback_only "$VISTREL_FTPS_IMPLICIT_PORT"

    url="ftp://127.0.0.1:$VISTREL_FTP_PORT"
    mkdir "$VISTREL_FTP_ROOT/made-here"
    echo old >"$VISTREL_FTP_ROOT/made-here/old.txt"
    echo new >"$VISTREL_FTP_SCRATCH/new.txt"
    check "the server stores a file in a folder the test made" \
        ftp --upload-file "$VISTREL_FTP_SCRATCH/new.txt" "$url/made-here/new.txt"
    check "the server replaces a file the test made" \
        ftp --upload-file "$VISTREL_FTP_SCRATCH/new.txt" "$url/made-here/old.txt"
    check "the server makes a folder in a folder the test made" \
        ftp --quote "MKD made-here/sub" --output /dev/null "$url/"
    check "the test reads what the server stored" \
        cmp "$VISTREL_FTP_SCRATCH/new.txt" "$VISTREL_FTP_ROOT/made-here/old.txt"
    check "the test deletes what the server made" rm -r "$VISTREL_FTP_ROOT/made-here"

    port=$(passive_port)
    check "data connections use the server's block ($port in $VISTREL_FTP_PASSIVE_PORTS)" \
        in_range "${port:-0}" "$VISTREL_FTP_PASSIVE_PORTS"
    check "a second server started meanwhile runs" \
        "$wrapper" "$0" --nested "$VISTREL_FTP_PASSIVE_PORTS"
    ;;
--nested)
    port=$(passive_port)
    check "the second server's block $VISTREL_FTP_PASSIVE_PORTS is apart from $2" \
        apart "$VISTREL_FTP_PASSIVE_PORTS" "$2"
    check "the second server's data connections use its block" \
        in_range "${port:-0}" "$VISTREL_FTP_PASSIVE_PORTS"
    ;;
*)
    wrapper=$1
    record=$(mktemp)
    trap 'rm -f "$record"' EXIT
    check "the command under the servers passes" "$wrapper" "$0" --inside "$wrapper" "$record"
    read -r scratch port <"$record"
    check "the scratch folder is gone afterwards" test ! -e "${scratch%/*}"
    check "the server is stopped afterwards" refuses "$port"
    check "the script exits with the command's status" exits_with 3 "$wrapper" sh -c "exit 3"
    ;;
esac
exit $((failures > 0))
