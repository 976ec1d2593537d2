# What the tmux end-to-end scripts share: a tmux server of the script's own, sessions started on
# a small shell script, bounded waits for a text, a line, the whole pane or a pane state, and the
# tally of failures. Every wait ends after a few seconds, so that a test never hangs. A bash
# script in tests/end_to_end uses it so (one in another folder of tests/ sources
# "$(dirname "$0")/../end_to_end/tmux_support.sh"):
#     set -u
#     . "$(dirname "$0")/tmux_support.sh" || exit 1
#     tmux_begin NAME [TEMPLATE]   # exits 77 (skipped) when tmux is missing
#     ... start_session, send keys with tm send-keys, expect ...
#     tmux_end "NAME end-to-end"   # exits 1 after any failure
# tmux_begin sets `socket`, `work` (a scratch folder from mktemp -d [TEMPLATE]) and `failures`,
# and on any way out kills the server, runs the script's own tmux_on_exit when it defines one, and
# removes $work. A script whose later steps build on the earlier ones sets give_up_after to stop
# after that many failures instead of failing every step after its wait.

tmux_begin() {
    command -v tmux >/dev/null 2>&1 || { echo "tmux is not installed"; exit 77; }
    socket="$1-$$-$RANDOM"
    work=$(mktemp -d ${2:+"$2"})
    failures=0
    trap tmux_finish EXIT
}

tmux_finish() {
    tm kill-server >/dev/null 2>&1
    if declare -F tmux_on_exit >/dev/null; then tmux_on_exit; fi
    rm -rf "$work"
}

tmux_end() {
    if [ "$failures" -ne 0 ]; then
        echo "$failures failure(s)"
        exit 1
    fi
    echo "$1: all passed"
}

# tmux on the script's own server, without the user's configuration.
tm() { tmux -L "$socket" -f /dev/null "$@"; }

# A new detached session NAME of WIDTH x HEIGHT (default 80 x 25) that runs the shell script on
# stdin, kept as $work/NAME.sh.
start_session() {
    cat >"$work/$1.sh"
    tm new-session -d -s "$1" -x "${2:-80}" -y "${3:-25}" "sh '$work/$1.sh'"
}

pane() { tm capture-pane -p -t "$1"; }
line() { pane "$1" | sed -n "$2p"; }
fail() {
    echo "FAIL: $2"
    echo "--- pane $1:"
    pane "$1" 2>/dev/null
    failures=$((failures + 1))
    if [ -n "${give_up_after:-}" ] && [ "$failures" -ge "$give_up_after" ]; then
        echo "$failures failures: giving up"
        exit 1
    fi
}
# How long a wait lasts at most, in seconds: long enough for a loaded machine (the sanitizer build
# runs the programs several times slower), as a wait ends as soon as what it waits for is there.
KPROG_WAIT=${KPROG_WAIT:-30}
# Tenths of a second a wait of $1 s (default KPROG_WAIT) polls at most.
wait_steps() { seq $((${1:-$KPROG_WAIT} * 10)); }
# Waits at most $3 s (default KPROG_WAIT, and never less) for a text in a pane.
wait_for() {
    local i seconds=${3:-$KPROG_WAIT}
    [ "$seconds" -lt "$KPROG_WAIT" ] && seconds=$KPROG_WAIT
    for i in $(wait_steps "$seconds"); do
        pane "$1" 2>/dev/null | grep -qF -- "$2" && return 0
        sleep 0.1
    done
    return 1
}
expect() { wait_for "$1" "$2" "${3:-}" || fail "$1" "expected \"$2\""; }
expect_gone() {
    local i
    for i in $(wait_steps); do
        pane "$1" 2>/dev/null | grep -qF -- "$2" || return 0
        sleep 0.1
    done
    fail "$1" "\"$2\" still shown"
}
expect_line() {  # session line text; waits at most KPROG_WAIT s for the line to become the text
    local i got=
    for i in $(wait_steps); do
        got=$(line "$1" "$2")
        [ "$got" = "$3" ] && return 0
        sleep 0.1
    done
    fail "$1" "line $2: expected [$3], got [$got]"
}
# The whole pane against the expected text on stdin (trailing blanks do not count); waits at most
# KPROG_WAIT s for it.
expect_screen() {
    local want i
    want=$(cat)
    for i in $(wait_steps); do
        [ "$(pane "$1" | sed 's/ *$//')" = "$want" ] && return 0
        sleep 0.1
    done
    echo "FAIL: screen of $1 differs from the expected one"
    diff <(printf '%s\n' "$want") <(pane "$1" | sed 's/ *$//')
    failures=$((failures + 1))
}
# Pane state as tmux keeps it: caret, alternate screen, mouse reporting, keypad modes.
state() { tm display -p -t "$1" "$2"; }
expect_state() {  # session format value
    local got
    got=$(state "$1" "$2")
    [ "$got" = "$3" ] || fail "$1" "$2: expected $3, got $got"
}
