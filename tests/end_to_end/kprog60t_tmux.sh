#!/usr/bin/env bash
# kprog60t in tmux, driven as a technician would: keys go in with send-keys, the pane is compared
# with the expected text, the files the program writes are compared as bytes.
#   1. The access word typed; the radio model chosen on Specifications, and the pages the model
#      and the word open (the Network pages stay shut at level 2); a field's help; Save As after
#      the final validation; Quit through the exit box.
#   2. Read from the simulated K6560 on a pseudo-terminal through KPROG_COM1, with its database
#      step; the model and the radio's own chassis number are shown; Program it back; the radio
#      then holds what a save of the same configuration holds.
#   3. A K6590 on the line is not programmed with the K6560's configuration: the message names
#      both models.
# Usage: kprog60t_tmux.sh KPROG60T RADIO_ON_PTY. Exits 77 (skipped) when tmux is missing.
# Every wait is bounded and the server and the radios are ended on any way out.
set -u
kprog60t=$1
radio=$2
command -v tmux >/dev/null 2>&1 || { echo "tmux is not installed"; exit 77; }

socket="kprog60t-e2e-$$-$RANDOM"
# Short, so that the status line shows a whole path.
work=$(mktemp -d /tmp/k60.XXXXXX)
mkdir "$work/tmp"
radio_pid=
tm() { tmux -L "$socket" -f /dev/null "$@"; }
finish() {
    tm kill-server >/dev/null 2>&1
    [ -n "$radio_pid" ] && kill "$radio_pid" 2>/dev/null
    rm -rf "$work"
}
trap finish EXIT
failures=0

pane() { tm capture-pane -p -t "$1"; }
line() { pane "$1" | sed -n "$2p"; }
fail() {
    echo "FAIL: $2"
    echo "--- pane $1:"
    pane "$1" 2>/dev/null
    failures=$((failures + 1))
    # What follows a broken step fails too, each after its wait: stop early.
    [ "$failures" -lt 5 ] || { echo "$failures failures: giving up"; exit 1; }
}
# Waits at most $3 s (default 5) for a text in a pane.
wait_for() {
    local i
    for i in $(seq $((${3:-5} * 10))); do
        pane "$1" 2>/dev/null | grep -qF -- "$2" && return 0
        sleep 0.1
    done
    return 1
}
expect() { wait_for "$1" "$2" "${3:-5}" || fail "$1" "expected \"$2\""; }
expect_gone() {
    local i
    for i in $(seq 50); do
        pane "$1" 2>/dev/null | grep -qF -- "$2" || return 0
        sleep 0.1
    done
    fail "$1" "\"$2\" still shown"
}
expect_line() {  # session line text; waits at most 5 s for the line to become the text
    local i got=
    for i in $(seq 50); do
        got=$(line "$1" "$2")
        [ "$got" = "$3" ] && return 0
        sleep 0.1
    done
    fail "$1" "line $2: expected [$3], got [$got]"
}
# The whole pane against the expected text on stdin (trailing blanks do not count).
expect_screen() {
    local want i
    want=$(cat)
    for i in $(seq 50); do
        [ "$(pane "$1" | sed 's/ *$//')" = "$want" ] && return 0
        sleep 0.1
    done
    echo "FAIL: screen of $1 differs from the expected one"
    diff <(printf '%s\n' "$want") <(pane "$1" | sed 's/ *$//')
    failures=$((failures + 1))
}
# Waits at most 5 s for a file to be there and hold something.
wait_file() {
    local i
    for i in $(seq 50); do
        [ -s "$1" ] && return 0
        sleep 0.1
    done
    return 1
}
same_bytes() {  # file file what
    cmp -s "$1" "$2" || { echo "FAIL: $3: $1 and $2 differ"; failures=$((failures + 1)); }
}

# kprog60t in a new 80 x 25 session from the work folder (where its ZHL.INI would be), with COM1
# on a radio's pty when there is one. After it ends the shell prints its exit status.
start() {
    cat >"$work/$1.sh" <<EOF
cd "$work"
env TERM=tmux-256color LC_ALL=C.UTF-8 SHELL=/bin/sh TMPDIR="$work/tmp" \
    KPROG_LPT1="file:$work/printer.txt" KPROG_COM1="${2:-}" "$kprog60t"
echo "exit=\$?"
sleep 120
EOF
    tm new-session -d -s "$1" -x 80 -y 25 "sh '$work/$1.sh'"
}
# The access word, and the main window behind the password window.
word() {
    expect "$1" "Enter Password"
    tm send-keys -t "$1" "$2" Enter
    expect_gone "$1" "Enter Password"
}
# The Edit menu dropped down from the main window.
edit_menu() {
    tm send-keys -t "$1" M-e
    expect "$1" "│ Network - Trunked Channel Blocks                 │"
}
# A page closed without its validation; the Edit menu drops down again.
close_page() {
    tm send-keys -t "$1" Escape
    expect "$1" "Perform Validation?"
    tm send-keys -t "$1" M-n
    expect "$1" "│ Network - Trunked Channel Blocks                 │"
}
title_line() {  # the top border of a full-screen page with its title centred
    local text=" $1 " room left right
    room=$((72 - ${#text}))
    left=$((room / 2))
    right=$((room - left))
    printf '╔[≡]%s%s%s[↑]╗' "$(printf '═%.0s' $(seq $left))" "$text" "$(printf '═%.0s' $(seq $right))"
}
# File, Save As.., with the final validation (yes) or without (no), the name typed, and the file
# window left.
save_as() {
    tm send-keys -t "$1" M-f
    expect "$1" "│ Save As.. │"
    tm send-keys -t "$1" Down Down Enter
    expect "$1" "Run Final Validation?"
    if [ "$3" = yes ]; then tm send-keys -t "$1" M-y; else tm send-keys -t "$1" M-n; fi
    expect "$1" "File Window"
    tm send-keys -t "$1" "$work/$2" Enter
    wait_file "$work/$2.dat" || fail "$1" "$2.dat was not written"
    tm send-keys -t "$1" M-x
    expect_gone "$1" "File Window"
    expect_line "$1" 16 "     ║Radio data written to $work/$2.dat.$(printf '%*s' $((40 - ${#work} - ${#2})) '')║"
}
quit() {
    tm send-keys -t "$1" M-q
    expect "$1" "This will exit the QRB Program."
    tm send-keys -t "$1" Enter
    expect "$1" "exit=0"
}
# The radio on a pty, with the items of a file: prints nothing but the pty's path.
start_radio() {  # type items dump
    "$radio" --radio "$1" 0209 --factory 43 000000000000 --factory 132 4237363534333231 \
        "$2" "$3" >"$work/radio.out" 2>&1 &
    radio_pid=$!
    for i in $(seq 50); do [ -s "$work/radio.out" ] && break; sleep 0.1; done
    pty=$(head -n 1 "$work/radio.out")
    [ -c "$pty" ] || { echo "FAIL: the radio gave no pseudo-terminal: [$pty]"; exit 1; }
}
stop_radio() {
    kill -TERM "$radio_pid"
    wait "$radio_pid"
    radio_pid=
}

# ---- 1: the word, the model, the pages it opens, help, Save As, Quit ----
s=edit
start $s
expect $s "Enter Password"
word $s gust
expect_screen $s <<'EOF'

     ╔══════════════════════ Vekt Programming Tool ════════════════════[↑]╗
     ║ File  Radio  Edit  Utility  Quit                                   ║
     ║                                                                    ║
     ║                                                                    ║
     ║                                                                    ║
     ║              QRB65TRK CUSTOMER - Version 2.14                      ║
     ║                                                                    ║
     ║              Programming Software for K6500 Series II              ║
     ║                       Trunked Handportables                        ║
     ║                                                                    ║
     ║              Terminal edition for Linux 2.14                       ║
     ║                                                                    ║
     ║                                                                    ║
     ║                                                                    ║
     ║Untitled                                                            ║
     ╚════════════════════════════════════════════════════════════════════╝








EOF

# Without a model only Specifications opens: Down in the menu comes round to it again.
edit_menu $s
tm send-keys -t $s Down Enter
# The model is not set yet, which its field says as it is entered; K6560 II is three steps on.
expect $s "WARNING! 'Not Set' is not a valid Radio"
tm send-keys -t $s Enter
expect_gone $s "WARNING! 'Not Set'"
expect_line $s 1 "$(title_line Specifications)"
tm send-keys -t $s Down Down Down Tab
expect_line $s 4 "║     Radio Model               K6560 II     ↓                                 ║"
tm send-keys -t $s F1
expect_line $s 6 "│     CBSN╔[≡]════════════════════ Radio Model ════════════════════[↑]╗        │"
tm send-keys -t $s Escape
expect_gone $s "═ Radio Model ═"
close_page $s

# The level-2 word opens the conventional channels (the sixth open page)...
tm send-keys -t $s Down Down Down Down Down Enter
expect_line $s 1 "$(title_line "Unit - Conventional Channels")"
close_page $s
# ... but not the Network pages: Up from the top comes round to Own Fleet Parameters.
tm send-keys -t $s Home Up Enter
expect_line $s 1 "$(title_line "Own Fleet Parameters")"
close_page $s
tm send-keys -t $s Escape
expect_gone $s "│ Network - Trunked Channel Blocks                 │"

save_as $s one yes
quit $s
expect $s "Smallest Heap "

# ---- 2: Read from a K6560, Program it back ----
start_radio K6560sII "$work/one.dat" "$work/dump.dat"
s=radio
start $s "$pty"
word $s ""
tm send-keys -t $s M-r
expect $s "│ Read    │"
tm send-keys -t $s Enter
expect $s "Radio Window"
expect $s "Radio Type:   K6560sII" 10
expect $s " Done " 15
tm send-keys -t $s Enter
expect_gone $s "Radio Window"
edit_menu $s
tm send-keys -t $s Enter
expect_line $s 1 "$(title_line Specifications)"
expect_line $s 4 "║     Radio Model               K6560 II     ↓                                 ║"
expect_line $s 14 "║     Chassis Serial Number     B7654321                                       ║"
close_page $s
tm send-keys -t $s Escape

tm send-keys -t $s M-r
expect $s "│ Program │"
tm send-keys -t $s Down Enter
expect $s "Run Final Validation?"
tm send-keys -t $s M-n
expect $s "Radio Window"
expect $s " Done " 15
tm send-keys -t $s Enter
expect_gone $s "Radio Window"
save_as $s two no
quit $s
stop_radio
same_bytes "$work/dump.dat" "$work/two.dat" "the radio programmed and the file saved"

# ---- 3: a K6590 is not programmed with a K6560's configuration ----
start_radio K6590sII "$work/one.dat" "$work/other.dat"
s=other
start $s "$pty"
word $s ""
tm send-keys -t $s M-f
expect $s "│ Load      │"
tm send-keys -t $s Enter
expect $s "File Window"
tm send-keys -t $s "$work/one" Enter
tm send-keys -t $s M-x
expect_gone $s "File Window"
tm send-keys -t $s M-r
expect $s "│ Program │"
tm send-keys -t $s Down Enter
expect $s "Run Final Validation?"
tm send-keys -t $s M-n
expect $s "ERROR! The radio is a K6590 II, but" 10
expect $s "configuration is for a K6560 II."
tm send-keys -t $s Enter
expect_gone $s "Radio Window"
quit $s
stop_radio

if [ "$failures" -ne 0 ]; then
    echo "$failures failure(s)"
    exit 1
fi
echo "kprog60t end-to-end: all passed"
