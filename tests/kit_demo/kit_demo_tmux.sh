#!/usr/bin/env bash
# The kit demo in tmux, driven as a person would: keys and clicks go in with send-keys, the pane
# is compared with the expected text. Also: the too-small message, Ctrl+C on it, a job-control
# stop and continue, the shell, and the terminal as it was after the demo ended.
# Usage: kit_demo_tmux.sh DEMO. Exits 77 (skipped) when tmux is missing. Every wait is bounded
# and the server is killed on any way out, so the test never hangs.
set -u
demo=$1
command -v tmux >/dev/null 2>&1 || { echo "tmux is not installed"; exit 77; }

socket="kprog-kit-demo-$$-$RANDOM"
work=$(mktemp -d)
tm() { tmux -L "$socket" -f /dev/null "$@"; }
trap 'tm kill-server >/dev/null 2>&1; rm -rf "$work"' EXIT
failures=0

pane() { tm capture-pane -p -t "$1"; }
line() { pane "$1" | sed -n "$2p"; }
fail() {
    echo "FAIL: $2"
    echo "--- pane $1:"
    pane "$1" 2>/dev/null
    failures=$((failures + 1))
}
# Waits at most 5 s for a text in a pane.
wait_for() {
    local i
    for i in $(seq 50); do
        pane "$1" 2>/dev/null | grep -qF -- "$2" && return 0
        sleep 0.1
    done
    return 1
}
expect() { wait_for "$1" "$2" || fail "$1" "expected \"$2\""; }
expect_gone() {
    local i
    for i in $(seq 50); do
        pane "$1" 2>/dev/null | grep -qF -- "$2" || return 0
        sleep 0.1
    done
    fail "$1" "\"$2\" still shown"
}
expect_line() {  # session line text
    local got
    got=$(line "$1" "$2")
    [ "$got" = "$3" ] || fail "$1" "line $2: expected [$3], got [$got]"
}
# The demo in a new session of that size. Its pid goes to a file; after it ends, the shell prints
# its exit status and the terminal modes that matter ("isig icanon echo" when they are back).
start() {
    cat >"$work/$1.sh" <<EOF
sh -c 'echo \$\$ >"\$1"; exec env TERM=tmux-256color LC_ALL=C.UTF-8 "\$2"' sh "$work/$1.pid" "$demo"
echo "exit=\$?"
stty -a | tr -s ' ;' '\n\n' | grep -xE -- '-?(isig|icanon|echo)' | tr '\n' ' '; echo
sleep 120
EOF
    tm new-session -d -s "$1" -x "$2" -y "$3" "sh '$work/$1.sh'"
}

# X10 mouse report: button byte, column, line (0-based terminal cells).
mouse() { tm send-keys -t "$1" -H 1b 5b 4d "$2" "$(printf %x $((33 + $3)))" "$(printf %x $((33 + $4)))"; }

# ---- 1: an 80 x 25 terminal ----
s=main
start $s 80 25
expect $s "Kit demo"
shade=$(printf '\xe2\x96\x91%.0s' $(seq 10))
expect_line $s 5 "$shade╔════════════════════════ Kit demo ════════════════════════╗$shade"
expect_line $s 6 "$shade║ File   Help                                              ║$shade"
expect_line $s 25 " Tab next field  F10 menu  Alt+X exit                                Key 0000/0"

tm send-keys -t $s 'Radio 1'
expect $s "Name:     Radio 1"
cursor=$(tm display -p -t $s '#{cursor_x},#{cursor_y},#{cursor_flag}')
[ "$cursor" = "30,8,1" ] || fail $s "caret at $cursor, expected 30,8,1"
tm send-keys -t $s Tab 12x Tab Enter
expect $s "OK: Radio 1, channel 12"
expect_line $s 11 "$shade║  Channel:  12                                            ║$shade"

# Colours: the frame bright white on grey, the status line black on cyan, the field yellow on
# blue.
colours=$(tm capture-pane -p -e -t $s)
printf '%s' "$colours" | sed -n 5p | grep -qF $'\e[97m\e[47m' || fail $s "frame colours"
printf '%s' "$colours" | sed -n 25p | grep -qF $'\e[30m\e[46m' || fail $s "status line colours"
printf '%s' "$colours" | sed -n 9p | grep -qF $'\e[93m\e[44mRadio 1' || fail $s "field colours"

# Keys terminals do send, and the prefix keys for those they do not.
check_key() {  # what the status line shows after the keys
    local want=$1
    shift
    tm send-keys -t $s "$@"
    expect $s "Key $want"
}
check_key 3C00/0 F2
check_key 5600/2 S-F3
check_key 8D00/4 C-Up
check_key 49E0/0 PPage
check_key 0F00/2 BTab
check_key 9400/4 C-k Tab
expect $s "Ctrl+Tab: leave the table"
check_key 6300/4 C-k F6
check_key 9800/8 C-a Up
check_key 011B/0 Escape

# Menus: Alt (Esc form), Ctrl+A prefix, F10; choosing by Enter and by letter.
tm send-keys -t $s M-h
expect $s "│ About    │"
tm send-keys -t $s Enter
expect $s "Kit demo: the terminal screen and its keys"
tm send-keys -t $s C-a f
expect $s "│ Shell    │"
tm send-keys -t $s Escape
expect_gone $s "│ Shell    │"

# A click on the button: press and release on it.
mouse $s 20 24 13
mouse $s 23 24 13
expect $s "OK: Radio 1, channel 12"

# The shell: the screen is given back and taken again.
tm send-keys -t $s F10 s
expect_gone $s "Kit demo"
tm send-keys -t $s 'echo in-the-shell' Enter
expect $s "in-the-shell"
tm send-keys -t $s 'exit' Enter
expect $s "Kit demo"
expect $s "Name:     Radio 1"

# A job-control stop from outside, then continue: suspended, stopped, resumed and repainted.
demo_pid=$(cat "$work/$s.pid" 2>/dev/null)
if [ -n "$demo_pid" ]; then
    kill -TSTP "$demo_pid"
    expect_gone $s "Kit demo"
    kill -CONT "$demo_pid"
    expect $s "Kit demo"
else
    fail $s "demo process not found"
fi

# Resizing: centred in a larger terminal, the message in a smaller one, back again.
tm resize-window -t $s -x 100 -y 30
expect $s "          $shade╔═══"
tm resize-window -t $s -x 60 -y 20
expect $s "The terminal is 60 x 20;"
tm resize-window -t $s -x 80 -y 25
expect $s "Kit demo"

tm send-keys -t $s M-x
expect $s "kit demo: ended"
expect $s "exit=0"
expect $s "isig icanon echo"
pane $s | grep -qF "$shade" && fail $s "the normal screen holds the demo's drawing"

# ---- 2: too small from the start; Ctrl+C quits there ----
s=small
start $s 60 20
expect $s "needs at least"
message=$(pane $s | sed 's/^ *//; s/ *$//' | grep . | tr '\n' ' ' | sed 's/ $//')
want="The terminal is 60 x 20; this program needs at least 80 x 25. Enlarge it, or press Ctrl+C to quit."
[ "$message" = "$want" ] || fail $s "message [$message]"
tm send-keys -t $s C-c
expect $s "exit=130"
expect $s "isig icanon echo"

# ---- 3: no terminal at all ----
err=$("$demo" </dev/null 2>&1 >/dev/null)
status=$?
[ "$status" = 2 ] || { echo "FAIL: without a terminal the status is $status, expected 2"; failures=$((failures + 1)); }
[ "$err" = "kitdemo: needs a terminal" ] || { echo "FAIL: without a terminal: [$err]"; failures=$((failures + 1)); }

if [ "$failures" -ne 0 ]; then
    echo "$failures failure(s)"
    exit 1
fi
echo "kit demo end-to-end: all passed"
