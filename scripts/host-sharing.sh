# Sourced by ./run. Every ./run on one state folder plays against one local data host: the first to come starts it,
# and it stops with the last to go, whoever started it.
#
# Each ./run holds players.lock shared on descriptor 8 while its game plays, so that the count of players is the
# kernel's: a ./run that was killed lets go of its share as it dies and can never keep the host up for ever, nor stop
# it. run.lock, on descriptor 9, is held only while a ./run starts the host or decides to stop it, so that a player
# who arrives while the last one leaves either finds the host still there or starts a new one.

host_sharing_wait=30

# host_alive STATE: the host recorded in host.pid still runs. The record holds its start time too, so that another
# process that has since been given the same number does not pass for it.
host_alive() {
    local pid started stat
    read -r pid started 2>/dev/null <"$1/host.pid" || return 1
    stat=$(cut -d' ' -f3,22 "/proc/$pid/stat" 2>/dev/null) || return 1
    # Z: it has ended, and only waits for its parent to hear of it.
    [ -n "$started" ] && [ "$stat" != "Z $started" ] && [ "${stat#* }" = "$started" ]
}

# join_host STATE HOST-COMMAND...: counts this shell among the players and starts the host unless it runs already.
# Returns once the host has written client.json, or has failed, or after a bounded wait.
join_host() {
    local state=$1
    shift
    exec 8>"$state/players.lock" 9>"$state/run.lock"
    if ! flock --timeout "$host_sharing_wait" 9; then
        echo "Another ./run has been starting or stopping the data host for too long: $state/run.lock" >&2
        return 1
    fi
    flock --shared 8
    if ! host_alive "$state"; then
        rm -f "$state/client.json" "$state/host.pid"
        # A session of its own, so that Ctrl+C in the terminal of whoever started it reaches only their game.
        setsid bash -c 'echo "$$ $(cut -d" " -f22 /proc/$$/stat)" >"$0/host.pid" && exec "$@"' "$state" "$@" \
            </dev/null >"$state/host.log" 2>&1 8>&- 9>&- &
        local _
        for _ in $(seq 200); do
            [ -f "$state/client.json" ] && break
            [ -f "$state/host.pid" ] && ! host_alive "$state" && break
            sleep 0.05
        done
    fi
    flock --unlock 9
}

# leave_host STATE: gives up this shell's share, and stops the host if no other player holds one.
leave_host() {
    local state=$1 pid _
    exec 8>&-
    flock --timeout "$host_sharing_wait" 9 || return 0
    exec 8>"$state/players.lock"
    if flock --nonblock --exclusive 8 && host_alive "$state"; then
        read -r pid _ <"$state/host.pid"
        kill "$pid" 2>/dev/null || true
        for _ in $(seq 100); do
            host_alive "$state" || break
            sleep 0.05
        done
        rm -f "$state/client.json" "$state/host.pid"
    fi
    exec 8>&- 9>&-
}
