#!/usr/bin/env bash
# kprog70 in tmux, driven as a technician would, once per radio generation: keys go in with
# send-keys, the pane is compared with the expected text, the files the program writes are
# compared as bytes.
#   1. Generation 2 (a new configuration): the main window; a page from the Edit menu with a
#      field refused and then changed, the page validated on closing; Save As; Quit.
#   2. Generation 2 on the simulated radio: Load that file and see the value; save it again to
#      the same bytes; New; Read from the radio; change a value and Program it back; the radio
#      then holds what a save of the same configuration holds.
#   3. Generation 1 on the simulated radio: Read; a save gives the generation-1 defaults file;
#      change a value, Program, save; Load the first file again; the radio holds the second.
# Usage: kprog70_tmux.sh KPROG70 RADIO_ON_PTY FIXTURES. Exits 77 (skipped) when tmux is missing.
# Every wait is bounded and the server and the radio are ended on any way out.
set -u
kprog70=$1
radio=$2
fixtures=$3
command -v tmux >/dev/null 2>&1 || { echo "tmux is not installed"; exit 77; }

socket="kprog70-e2e-$$-$RANDOM"
# Short, so that the status line shows a whole path.
work=$(mktemp -d /tmp/k70.XXXXXX)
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
# Waits at most 5 s for a file to reach a size.
wait_size() {
    local i
    for i in $(seq 50); do
        [ "$(stat -c %s "$1" 2>/dev/null)" = "$2" ] && return 0
        sleep 0.1
    done
    return 1
}
same_bytes() {  # file file what
    cmp -s "$1" "$2" || { echo "FAIL: $3: $1 and $2 differ"; failures=$((failures + 1)); }
}

# kprog70 in a new 80 x 25 session from the work folder (where its ZHL.INI would be), with the
# printer on a file and COM1 on the radio's pty when there is one. After it ends the shell
# prints its exit status.
start() {
    cat >"$work/$1.sh" <<EOF
cd "$work"
env TERM=tmux-256color LC_ALL=C.UTF-8 SHELL=/bin/sh TMPDIR="$work/tmp" \
    KPROG_LPT1="file:$work/printer.txt" KPROG_COM1="${2:-}" "$kprog70"
echo "exit=\$?"
sleep 120
EOF
    tm new-session -d -s "$1" -x 80 -y 25 "sh '$work/$1.sh'"
}
# The simulated radio of a generation's version, holding a data file's items and the factory's
# chassis serial number and model identity; its pty in $pty.
start_radio() {  # items.dat version dump.dat
    "$radio" --radio K6570 "$2" --factory 10 3730313233343536 --factory 11 4B363537302D33313032 \
        "$1" "$3" >"$work/radio.out" 2>&1 &
    radio_pid=$!
    local i
    for i in $(seq 50); do [ -s "$work/radio.out" ] && break; sleep 0.1; done
    pty=$(head -n 1 "$work/radio.out")
    [ -c "$pty" ] || { echo "FAIL: the radio gave no pseudo-terminal: [$pty]"; exit 1; }
}
stop_radio() {
    kill -TERM "$radio_pid"
    wait "$radio_pid"
    radio_pid=
}

# The Edit menu's page n (from 0), from the main window.
open_page() {
    tm send-keys -t "$1" M-e
    expect "$1" "│ SELCALL Setup         │"
    local k
    for k in $(seq "$2"); do tm send-keys -t "$1" Down; done
    tm send-keys -t "$1" Enter
}
# The Edit menu dropped down again after a page closed, closed.
close_edit_menu() {
    expect "$1" "│ SELCALL Setup         │"
    tm send-keys -t "$1" Escape
    expect_gone "$1" "│ SELCALL Setup         │"
}
# A page closed without its validation.
close_page() {
    tm send-keys -t "$1" Escape
    expect "$1" "Perform Validation?"
    tm send-keys -t "$1" M-n
    close_edit_menu "$1"
}
# File, Save As.., no final validation, the name typed, and the file window left.
save_as() {  # session name size
    tm send-keys -t "$1" M-f
    expect "$1" "│ Save As.. │"
    tm send-keys -t "$1" Down Down Enter
    expect "$1" "Run Final Validation?"
    tm send-keys -t "$1" M-n
    expect "$1" "File Window"
    tm send-keys -t "$1" "$work/$2" Enter
    wait_size "$work/$2.dat" "$3" || fail "$1" "$2.dat was not written"
    tm send-keys -t "$1" M-x
    expect_gone "$1" "File Window"
    expect_line "$1" 16 "     ║Radio data written to $work/$2.dat.$(printf '%*s' $((40 - ${#work} - ${#2})) '')║"
}
load() {  # session name [changed: the data changed since the last load or save]
    tm send-keys -t "$1" M-f
    expect "$1" "│ Load      │"
    tm send-keys -t "$1" Enter
    if [ "${3:-}" = changed ]; then
        expect "$1" "WARNING!  Current Data may have changed"
        tm send-keys -t "$1" Enter
    fi
    expect "$1" "File Window"
    tm send-keys -t "$1" "$work/$2" Enter
    tm send-keys -t "$1" M-x
    expect_gone "$1" "File Window"
    expect_line "$1" 16 "     ║$work/$2.dat$(printf '%*s' $((60 - ${#work} - ${#2} + 3)) '')║"
}
# File, New: the loaded or read data would be lost, so it asks first; OK gives the defaults.
new_configuration() {
    tm send-keys -t "$1" M-f
    expect "$1" "│ New       │"
    tm send-keys -t "$1" Up Enter
    expect "$1" "WARNING!  Current Data may have changed"
    tm send-keys -t "$1" Enter
    expect_line "$1" 16 "     ║Untitled                                                            ║"
}
# Radio, Read: the window names the radio and its version, and Done closes it.
read_radio() {  # session version
    tm send-keys -t "$1" M-r
    expect "$1" "│ Read    │"
    tm send-keys -t "$1" Enter
    expect "$1" "Radio Window"
    expect "$1" "Radio Type:   K6570" 10
    expect "$1" " Done " 15
    expect "$1" "Database Version:   $2"
    tm send-keys -t "$1" Enter
    expect_gone "$1" "Radio Window"
}
# Radio, Program, without the final validation.
program_radio() {
    tm send-keys -t "$1" M-r
    expect "$1" "│ Program │"
    tm send-keys -t "$1" Down Enter
    expect "$1" "Run Final Validation?"
    tm send-keys -t "$1" M-n
    expect "$1" "Radio Window"
    expect "$1" " Done " 15
    tm send-keys -t "$1" Enter
    expect_gone "$1" "Radio Window"
}
quit() {
    tm send-keys -t "$1" M-q
    expect "$1" "This will exit the QRB Program."
    tm send-keys -t "$1" Enter
    expect "$1" "exit=0"
}
timer_line() {  # the Backlighting Timer of Options (II) with its value
    printf '║        Backlighting Timer                        %-6ssec                   ║' "$1"
}
# Options (II): the Backlighting Timer (3 to 15 s) set to a value, the page validated on closing.
set_timer() {  # session value
    open_page "$1" 2
    expect_line "$1" 1 "╔[≡]═════════════════════════════ Options (II) ═════════════════════════════[↑]╗"
    tm send-keys -t "$1" Tab Tab Tab "$2" Tab
    expect_line "$1" 10 "$(timer_line "$2")"
    tm send-keys -t "$1" Escape
    expect "$1" "Perform Validation?"
    tm send-keys -t "$1" M-y
    close_edit_menu "$1"
}
see_timer() {  # session value
    open_page "$1" 2
    expect_line "$1" 10 "$(timer_line "$2")"
    close_page "$1"
}

gen2_size=$(stat -c %s "$fixtures/k6570-gen2-default.dat")
gen1_size=$(stat -c %s "$fixtures/k6570-gen1-default.dat")

# ---- 1: generation 2, a new configuration: a page, a refused and a good value, Save As ----
s=new
start $s
expect $s "Vekt Programming Tool"
expect_screen $s <<'EOF'

     ╔══════════════════════ Vekt Programming Tool ════════════════════[↑]╗
     ║ File  Radio  Edit  Utility  Quit                                   ║
     ║                                                                    ║
     ║                                                                    ║
     ║                                                                    ║
     ║                     QRB6570 - Version 2.11                         ║
     ║                Programming Software for K6570 Series II            ║
     ║                          Handportables.                            ║
     ║                                                                    ║
     ║                                                                    ║
     ║                                                                    ║
     ║                                                                    ║
     ║                                                                    ║
     ║                                                                    ║
     ║Untitled                                                            ║
     ╚════════════════════════════════════════════════════════════════════╝








EOF
open_page $s 2
expect_line $s 1 "╔[≡]═════════════════════════════ Options (II) ═════════════════════════════[↑]╗"
expect_line $s 10 "$(timer_line 3)"
tm send-keys -t $s Tab Tab Tab 20 Tab
expect $s "ERROR! Out of bounds - 20 is greater"
tm send-keys -t $s Enter
expect_gone $s "ERROR! Out of bounds"
expect_line $s 10 "$(timer_line 3)"
tm send-keys -t $s Escape
expect $s "Perform Validation?"
tm send-keys -t $s M-n
close_edit_menu $s
set_timer $s 7
save_as $s g2a "$gen2_size"
cmp -s "$work/g2a.dat" "$fixtures/k6570-gen2-default.dat" &&
    { echo "FAIL: the changed timer is not in g2a.dat"; failures=$((failures + 1)); }
quit $s
expect $s "Heap at end   "

# ---- 2: generation 2 on the radio: Load, Save, New, Read, Program ----
start_radio "$work/g2a.dat" 0201 "$work/dump2.dat"
s=gen2
start $s "$pty"
expect $s "Vekt Programming Tool"
load $s g2a
see_timer $s 7
save_as $s g2c "$gen2_size"
same_bytes "$work/g2c.dat" "$work/g2a.dat" "a loaded file saved again"
new_configuration $s
see_timer $s 3
read_radio $s 0201
open_page $s 0
expect_line $s 5 "║               Chassis Serial Number            70123456                      ║"
expect_line $s 6 "║               Factory Model Identity           K6570-3102                    ║"
close_page $s
see_timer $s 7
set_timer $s 9
program_radio $s
save_as $s g2b "$gen2_size"
quit $s
stop_radio
same_bytes "$work/dump2.dat" "$work/g2b.dat" "the generation-2 radio programmed and the file saved"

# ---- 3: generation 1 on the radio: Read, Save, Program, Load ----
start_radio "$fixtures/k6570-gen1-default.dat" 0101 "$work/dump1.dat"
s=gen1
start $s "$pty"
expect $s "Vekt Programming Tool"
read_radio $s 0101
save_as $s g1a "$gen1_size"
same_bytes "$work/g1a.dat" "$fixtures/k6570-gen1-default.dat" "a generation-1 radio read and saved"
set_timer $s 9
program_radio $s
save_as $s g1b "$gen1_size"
load $s g1a changed
see_timer $s 3
quit $s
stop_radio
same_bytes "$work/dump1.dat" "$work/g1b.dat" "the generation-1 radio programmed and the file saved"

if [ "$failures" -ne 0 ]; then
    echo "$failures failure(s)"
    exit 1
fi
echo "kprog70 end-to-end: all passed"
