#!/bin/sh
# Builds kprog60t and starts it in this terminal. Arguments go to the program.
. "$(dirname "$0")/deps.sh"
kprog_run_program kprog60t tools/trunked "$@"
