#!/bin/sh
# Builds kprog60t and starts it in this terminal. Arguments go to the program.
set -e
cd "$(dirname "$0")/.."
. scripts/deps.sh
kprog_need_packages build-essential cmake libncurses-dev libcrypt-dev
cmake -S . -B build-run -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKPROG_TESTS=OFF -DKPROG_BENCH=OFF >/dev/null
cmake --build build-run -j "$(kprog_jobs)" --target kprog60t
exec build-run/tools/trunked/kprog60t "$@"
