#!/usr/bin/env bash
# Plays the real game in a real window, so it needs a display: xvfb-run scripts/check-window.sh [KILLS]
# It colours through ./run and ends with SIGTERM, kills the game in the middle of KILLS saves, and opens a picture in
# the authors' tool.
set -euo pipefail
cd "$(dirname "$0")/.."
kills=${1:-3}

scratch=$(mktemp -d)
data=$scratch/data
progress=$data/10/fox_color_free.txt
game=
trap 'kill $game 2>/dev/null || true; rm -rf "$scratch"' EXIT
export TESSARUNE_HOST_STATE=$scratch/host SDL_AUDIODRIVER=dummy

fail() {
    echo "FAILED: $1" >&2
    cat "$scratch/log" >&2
    exit 1
}

wait_for_log() {
    for _ in $(seq 600); do
        grep -q "$1" "$scratch/log" && return
        sleep 0.1
    done
    fail "the log never said: $1"
}

# Starts the given command on the fox, agrees on the consent form if it shows, and taps around the picture.
colour() {
    : >"$scratch/log"
    "$@" --data-dir "$data" --size 540x1170 --open animals/fox_color >"$scratch/log" 2>&1 &
    game=$!
    wait_for_log "SVG picture loaded"
    wait_for_log "Try update status"
    local window
    window=$(xdotool search --sync --name '^Tessarune$' | head -n 1)
    sleep 1
    xdotool mousemove --window "$window" 5 100 key Return
    wait_for_log "Initialize Ads And Analytics"
    sleep 2
    for _ in $(seq 8); do
        xdotool mousemove --window "$window" $((60 + RANDOM % 420)) $((260 + RANDOM % 420)) click 1
    done
    sleep 0.5
}

# Prints the number of saved taps, and fails if a file is not whole.
saved_taps() {
    python3 - "$data" <<'PYTHON'
import json, pathlib, sys
data = pathlib.Path(sys.argv[1])
progress = json.loads((data / "10/fox_color_free.txt").read_text())
record = json.loads((data / "cdata.cd").read_text())
json.loads((data / "store.json").read_text())
assert list(progress) == ["currentTapId", "taps", "userActions", "colors", "textures"]
assert list(record) == ["coloredItems", "unlockedItems", "lastReceivedDate"]
assert (data / "10/fox_color_free.png").read_bytes().endswith(b"IEND\xaeB`\x82")
print(len(progress["taps"]))
PYTHON
}

colour ./run
if build/release/bin/tessarune --data-dir "$data" 2>"$scratch/second" || ! grep -q "in use" "$scratch/second"; then
    fail "a second game on the same data folder was not refused"
fi
kill -TERM "$game"
wait "$game" || fail "the game ended with status $? on SIGTERM"
[ -f "$progress" ] || fail "nothing was saved"
taps=$(saved_taps)
[ "$taps" -gt 0 ] || fail "no click filled a region"
echo "SIGTERM saved $taps taps."

for round in $(seq "$kills"); do
    colour build/release/bin/tessarune
    kill -TERM "$game"
    sleep "0.0$((RANDOM % 6))$((RANDOM % 10))"
    kill -KILL "$game" 2>/dev/null || true
    wait "$game" 2>/dev/null || true
    before=$taps
    taps=$(saved_taps)
    [ "$taps" -ge "$before" ] || fail "a kill lost earlier work"
    echo "Kill $round: $([ "$taps" -gt "$before" ] && echo new || echo old) progress file, every file whole."
done

# A window destroyed from outside ends the game as a close does, with the work saved.
rm -rf "$data"
colour build/release/bin/tessarune
xdotool mousemove 0 0 sleep 0.5 search --name '^Tessarune$' windowclose
wait "$game" || fail "the game ended with status $? when its window was destroyed"
[ "$(saved_taps)" -gt 0 ] || fail "the work was lost with the window"
echo "A destroyed window saved $(saved_taps) taps."

# The authors' tool, on a copy of the content: looking at a shipped picture changes none of its files.
cp -r content "$scratch/content"
picture="$scratch/content/pictures/11 Flowers/tulip_color"
./run prepare --data-dir "$scratch/tool" --content "$scratch/content" "$picture.svg" >"$scratch/log" 2>&1 &
game=$!
wait_for_log "Opened tulip_color"
sleep 1
kill -TERM "$game"
wait "$game" || fail "the authors' tool ended with status $? on SIGTERM"
diff -r content "$scratch/content" >&2 || fail "the authors' tool changed the content it only showed"
echo "The authors' tool opened a picture and left its files as they were."
