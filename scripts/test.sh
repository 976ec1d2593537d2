#!/bin/sh
# Builds everything and runs the whole test suite. Extra arguments go to cmake's configure step
# (for example -DKPROG_SANITIZE=ON); BUILD_DIR picks the build folder (default build).
set -e
cd "$(dirname "$0")/.."
. scripts/deps.sh
kprog_need_packages build-essential cmake libncurses-dev libcrypt-dev libgtest-dev libgmock-dev \
    libbenchmark-dev tmux
dir="${BUILD_DIR:-build}"
cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
cmake --build "$dir" -j "$(kprog_jobs)"
ctest --test-dir "$dir" --output-on-failure -j "$(kprog_jobs)"
