#!/bin/sh
# Builds kprog70 and starts it in this terminal. Arguments go to the program.
set -e
cd "$(dirname "$0")/.."
. scripts/deps.sh
kprog_need_packages build-essential cmake libncurses-dev
cmake -S . -B build-run -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKPROG_TESTS=OFF -DKPROG_BENCH=OFF >/dev/null
cmake --build build-run -j "$(kprog_jobs)" --target kprog70
exec build-run/tools/k6570/kprog70 "$@"
