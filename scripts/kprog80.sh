#!/bin/sh
# Builds kprog80 and starts it in this terminal. Arguments go to the program.
. "$(dirname "$0")/deps.sh"
kprog_run_program kprog80 tools/k6580 "$@"
