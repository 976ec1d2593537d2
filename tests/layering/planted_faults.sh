#!/bin/sh
# The layering check over a tree with planted faults must fail and report exactly those.
# Usage: planted_faults.sh CHECK ROOT EXPECTED FRAMEWORK_FOLDER...
check=$1
root=$2
expected=$3
shift 3
out=$("$check" "$root" "$@")
status=$?
if [ "$status" -ne 1 ]; then
    echo "the check ended with $status, not 1"
    printf '%s\n' "$out"
    exit 1
fi
printf '%s\n' "$out" | diff -u "$expected" - || exit 1
