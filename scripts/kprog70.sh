#!/bin/sh
# Builds kprog70 and starts it in this terminal. Arguments go to the program.
. "$(dirname "$0")/deps.sh"
kprog_run_program kprog70 tools/k6570 "$@"
