#!/usr/bin/env python3
"""Times how long the game takes from launch to a usable menu, over several runs.

The menu is usable when the start-up splash has gone, which the log shows as the first of the splash's end
actions: the banner's request. Run it against a data host that is already up, so that the host's own start is
not counted, and with a player's folder that is kept between runs:

    xvfb-run -a -s '-screen 0 1600x1300x24' scripts/time-start.py --runs 5 --data-dir DIR -- --config CLIENT.json

Besides the total it prints, for each run, when the milestones of the start showed in the log. Given --game more
than once, it takes turns between the builds, so that they share the machine's load as it comes and goes.
"""

import argparse
import datetime
import os
import pathlib
import re
import signal
import statistics
import subprocess
import sys
import threading
import time

END = "Try show banner ad"
MILESTONES = [
    ("first log line", ""),
    ("host check starts", "Checking access to web servers"),
    ("host answered", "Access is available to server"),
    ("catalogue parsed", "DeserializationData"),
    ("remote catalogue updated", "The remote catalogue was updated"),
    ("first recycle", "First recycle online data"),
    ("consent asked", "[Consent] Try update status"),
    ("consent done", "[Consent] Initialize Ads"),
    ("splash ended", END),
]
STAMP = re.compile(r"^(\d\d):(\d\d):(\d\d)\.(\d\d\d) ")


def stamp_of(line, day):
    match = STAMP.match(line)
    if not match:
        return None
    hours, minutes, seconds, millis = (int(part) for part in match.groups())
    moment = datetime.datetime.combine(day, datetime.time(hours, minutes, seconds, millis * 1000))
    return moment.timestamp()


def time_one_run(game, arguments, limit):
    environment = dict(os.environ, TESSARUNE_VERBOSE="1")
    day = datetime.date.today()
    launched = time.time()
    process = subprocess.Popen([game, *arguments], stderr=subprocess.PIPE, stdout=subprocess.DEVNULL, text=True,
                               env=environment)
    seen = {}
    # A game that stops logging, stuck or failed, is ended at the limit all the same.
    watchdog = threading.Timer(limit, process.kill)
    watchdog.start()
    try:
        for line in process.stderr:
            moment = stamp_of(line, day)
            if moment is None:
                continue
            for name, text in MILESTONES:
                if name not in seen and text in line:
                    seen[name] = moment - launched
            if END in line:
                break
    finally:
        watchdog.cancel()
        process.send_signal(signal.SIGTERM)
        try:
            process.communicate(timeout=10)
        except subprocess.TimeoutExpired:
            process.kill()
            process.communicate()
    return seen


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--data-dir", required=True, help="the player's folder, kept between runs")
    parser.add_argument("--game", action="append", help="the game to time (default: this checkout's release build)")
    parser.add_argument("--size", default="540x1170")
    parser.add_argument("--limit", type=float, default=30, help="seconds to wait for the splash to end")
    parser.add_argument("game_flags", nargs="*", help="more flags for the game, after --")
    options = parser.parse_args()

    games = options.game or [str(pathlib.Path(__file__).resolve().parent.parent / "build/release/bin/tessarune")]
    arguments = ["--size", options.size, "--data-dir", options.data_dir, *options.game_flags]
    totals = {game: [] for game in games}
    for run in range(options.runs):
        for game in games:
            seen = time_one_run(game, arguments, options.limit)
            steps = "  ".join(f"{name} {seen[name]:.3f}" for name, _ in MILESTONES if name in seen)
            print(f"{game} run {run + 1}: {steps}", flush=True)
            if "splash ended" not in seen:
                print(f"{game} run {run + 1}: the splash did not end within {options.limit} s", file=sys.stderr)
                continue
            totals[game].append(seen["splash ended"])
            time.sleep(0.5)
    for game, times in totals.items():
        if times:
            print(f"{game}: launch to usable menu over {len(times)} runs: median {statistics.median(times):.3f} s, "
                  f"min {min(times):.3f}, max {max(times):.3f}")
    return 0 if all(len(times) == options.runs for times in totals.values()) else 1


if __name__ == "__main__":
    sys.exit(main())
