#!/usr/bin/env bash
# Runs clang-tidy over the game and the tools, or over the files named. It takes minutes, so CI leaves it out.
set -euo pipefail
cd "$(dirname "$0")/.."
[ -f build/release/compile_commands.json ] || cmake --preset release
{ [ $# -gt 0 ] && printf '%s\n' "$@" || git ls-files 'src/*.cpp' 'tools/*.cpp'; } |
    xargs -P "$(nproc)" -n 1 clang-tidy-16 -p build/release --quiet 2> >(grep -v 'warnings\? generated' >&2)
