#!/usr/bin/env bash
# Players come and go on one state folder, with a stand-in for the host that records each start: the host lives while
# any of them plays, stops with the last, and a player who was killed neither keeps it up nor takes it down.
set -euo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
scratch=$(mktemp -d)
state=$scratch/state
mkdir -p "$state"
players=()
trap 'kill "${players[@]}" 2>/dev/null || true; [ -f "$state/host.pid" ] && kill "$(cut -d" " -f1 "$state/host.pid")" 2>/dev/null; rm -rf "$scratch"' EXIT

cat >"$scratch/host" <<'HOST'
#!/usr/bin/env bash
echo started >>"$1/starts"
trap 'rm -f "$1/client.json"; exit 0' TERM
echo '{}' >"$1/client.json"
for _ in $(seq 600); do sleep 0.1; done
HOST
chmod +x "$scratch/host"

fail() {
    echo "FAILED: $1" >&2
    exit 1
}

# A player joins, plays until its quit file appears, and leaves.
play() {
    local name=$1
    bash -c '
        source "$1/scripts/host-sharing.sh"
        trap "leave_host \"$2\"" EXIT
        join_host "$2" "$3" "$2"
        [ -f "$2/client.json" ] && touch "$4.joined"
        for _ in $(seq 600); do [ -f "$4.quit" ] && exit 0; sleep 0.05; done
    ' player "$top" "$state" "$scratch/host" "$scratch/$name" &
    players+=($!)
    for _ in $(seq 200); do
        [ -f "$scratch/$name.joined" ] && return
        sleep 0.05
    done
    fail "$name never reached the host"
}

# quit NAME PID: the player leaves, and its script ends.
quit() {
    touch "$scratch/$1.quit"
    wait "$2"
}

starts() { wc -l <"$state/starts"; }
host_runs() { [ -f "$state/client.json" ]; }

play first
first=${players[-1]}
play second
second=${players[-1]}
[ "$(starts)" -eq 1 ] || fail "the second player started a host of their own"

quit first "$first"
host_runs || fail "the host stopped with the first player while the second still played"

play killed
kill -KILL "${players[-1]}"
wait "${players[-1]}" 2>/dev/null || true
sleep 0.2
host_runs || fail "a player who was killed took the host down"

quit second "$second"
for _ in $(seq 100); do
    host_runs || break
    sleep 0.05
done
host_runs && fail "the host outlived the last player, counting one that was killed"

play again
[ "$(starts)" -eq 2 ] || fail "a player after the last one did not start the host again"
quit again "${players[-1]}"
echo "The host lived while anyone played and stopped with the last player."
