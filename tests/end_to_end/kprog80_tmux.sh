#!/usr/bin/env bash
# kprog80 in tmux, driven as a technician would: keys go in with send-keys, the pane is compared
# with the expected text, the files the program writes are compared as bytes.
#   1. A page from the Edit menu, printed to KPROG_LPT1=file:...; a field's help; a field left
#      with a refused value (the message shown) and with a good one; Save As; Quit through the
#      exit box.
#   2. Load that file and see the value; save it again to the same bytes; New; Read from the
#      simulated radio on a pseudo-terminal through KPROG_COM1; change a value and Program it
#      back; the radio then holds what a save of the same configuration holds; the shell and back.
# Usage: kprog80_tmux.sh KPROG80 RADIO_ON_PTY FIXTURES. Exits 77 (skipped) when tmux is missing.
# Every wait is bounded and the server and the radio are ended on any way out.
set -u
kprog80=$1
radio=$2
fixtures=$3
. "$(dirname "$0")/tmux_support.sh" || exit 1
radio_pid=
tmux_on_exit() { [ -n "$radio_pid" ] && kill "$radio_pid" 2>/dev/null; }
# The work folder's name is short, so that the status line shows a whole path.
tmux_begin kprog80-e2e /tmp/k80.XXXXXX
mkdir "$work/tmp"
# What follows a broken step fails too, each after its wait: stop early.
give_up_after=5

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

# kprog80 in a new 80 x 25 session from the work folder (where its ZHL.INI would be), with the
# printer on a file and COM1 on the radio's pty when there is one. After it ends the shell
# prints its exit status.
start() {
    start_session "$1" 80 25 <<EOF
cd "$work"
env TERM=tmux-256color LC_ALL=C.UTF-8 SHELL=/bin/sh TMPDIR="$work/tmp" \
    KPROG_LPT1="file:$work/printer.txt" KPROG_COM1="${2:-}" "$kprog80"
echo "exit=\$?"
sleep 120
EOF
}

# The Edit menu's page n (from 0), from the main window.
open_page() {
    tm send-keys -t "$1" M-e
    expect "$1" "│ Radio Calibration Parameters │"
    local k
    for k in $(seq "$2"); do tm send-keys -t "$1" Down; done
    tm send-keys -t "$1" Enter
}
# A page closed without its validation; the Edit menu drops down again and is closed.
close_page() {
    tm send-keys -t "$1" Escape
    expect "$1" "Perform Validation?"
    tm send-keys -t "$1" M-n
    expect "$1" "│ Radio Calibration Parameters │"
    tm send-keys -t "$1" Escape
    expect_gone "$1" "│ Radio Calibration Parameters │"
}
# File, Save As.., no final validation, the name typed, and the file window left.
save_as() {
    tm send-keys -t "$1" M-f
    expect "$1" "│ Save As.. │"
    tm send-keys -t "$1" Down Down Enter
    expect "$1" "Run Final Validation?"
    tm send-keys -t "$1" M-n
    expect "$1" "File Window"
    tm send-keys -t "$1" "$work/$2" Enter
    wait_size "$work/$2.dat" "$(stat -c %s "$fixtures/k6580-default.dat")" ||
        fail "$1" "$2.dat was not written"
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
options_line_23() {  # the Backlighting Timer with its value
    printf '║      Backlighting Timer                        %-2s      sec                   ║' "$1"
}

# ---- 1: a page printed, a field refused and accepted, Save As, Quit ----
s=edit
start $s
expect $s "Vekt Programming Tool"
expect_screen $s <<'EOF'

     ╔══════════════════════ Vekt Programming Tool ════════════════════[↑]╗
     ║ File  Radio  Edit  Utility  Quit                                   ║
     ║                                                                    ║
     ║                                                                    ║
     ║                                                                    ║
     ║                        QRB6580 Version 2.00                        ║
     ║                    Programming Software for K6580                  ║
     ║                             Handportables                          ║
     ║                                                                    ║
     ║                    Terminal edition for Linux 2.0                  ║
     ║                                                                    ║
     ║                                                                    ║
     ║                                                                    ║
     ║                                                                    ║
     ║Untitled                                                            ║
     ╚════════════════════════════════════════════════════════════════════╝








EOF

# Specifications from the Edit menu, printed with the page's own Print.
open_page $s 0
expect_line $s 1 "╔[≡]════════════════════════════ Specifications ════════════════════════════[↑]╗"
tm send-keys -t $s M-p
wait_size "$work/printer.txt" "$(stat -c %s "$fixtures/k6580/radio_page.prn")" ||
    fail $s "the printout did not come"
same_bytes "$work/printer.txt" "$fixtures/k6580/radio_page.prn" "the printout"
close_page $s

# Options (I): F1 shows the help of its first field with the field's value; the Backlighting
# Timer (1 to 15 s) refuses 20 and takes 7; the page is then validated on closing.
open_page $s 1
expect_line $s 1 "╔[≡]═════════════════════════════ Options (I) ══════════════════════════════[↑]╗"
expect_line $s 23 "$(options_line_23 3)"
tm send-keys -t $s F1
expect_line $s 6 "│      Tx ╔[≡]══════════════════ Tx DCS Polarity ══════════════════[↑]╗        │"
expect_line $s 10 "│      SEL║Now: Normal.                                              ░║        │"
tm send-keys -t $s Escape
expect_gone $s "Now: Normal."
tm send-keys -t $s BTab 20 Tab
expect $s "ERROR! Out of bounds - 20 is greater"
expect $s "than 15"
tm send-keys -t $s Enter
expect_gone $s "ERROR! Out of bounds"
expect_line $s 23 "$(options_line_23 3)"
tm send-keys -t $s BTab 7 Tab
expect_line $s 23 "$(options_line_23 7)"
tm send-keys -t $s Escape
expect $s "Perform Validation?"
tm send-keys -t $s M-y
expect $s "│ Radio Calibration Parameters │"
tm send-keys -t $s Escape

save_as $s one
quit $s
expect $s "Smallest Heap "
expect $s "Heap at start "
expect $s "Heap at end   "
expect_state $s '#{alternate_on},#{cursor_flag},#{mouse_any_flag}' "0,1,0"
pane $s | grep -qF "║" && fail $s "the heap lines share the screen with the program's drawing"

# ---- 2: Load, Save again, New, Read, Program, the shell ----
"$radio" "$work/one.dat" "$work/dump.dat" >"$work/radio.out" 2>&1 &
radio_pid=$!
for i in $(seq 50); do [ -s "$work/radio.out" ] && break; sleep 0.1; done
pty=$(head -n 1 "$work/radio.out")
[ -c "$pty" ] || { echo "FAIL: the radio gave no pseudo-terminal: [$pty]"; exit 1; }

s=radio
start $s "$pty"
expect $s "Vekt Programming Tool"

# Load: the value saved in 1.
tm send-keys -t $s M-f
expect $s "│ Load      │"
tm send-keys -t $s Enter
expect $s "File Window"
tm send-keys -t $s "$work/one" Enter
tm send-keys -t $s M-x
expect_gone $s "File Window"
expect_line $s 16 "     ║$work/one.dat$(printf '%*s' $((60 - ${#work})) '')║"
open_page $s 1
expect_line $s 23 "$(options_line_23 7)"
close_page $s

# Saved again, it is the same file.
save_as $s three
same_bytes "$work/three.dat" "$work/one.dat" "a loaded file saved again"

# New: the loaded data would be lost, so it asks first; OK gives the defaults.
tm send-keys -t $s M-f
expect $s "│ New       │"
tm send-keys -t $s Up Enter
expect_line $s 11 "     │            ║  WARNING!  Current Data may have changed║             │"
expect_line $s 12 "     │            ║  and will be lost if you continue.      ║             │"
tm send-keys -t $s Enter
expect_line $s 16 "     ║Untitled                                                            ║"
open_page $s 1
expect_line $s 23 "$(options_line_23 3)"
close_page $s

# Read: the radio's chassis serial number and its timer.
tm send-keys -t $s M-r
expect $s "│ Read    │"
tm send-keys -t $s Enter
expect $s "Radio Window"
expect $s "Radio Type:   K6580" 10
expect $s " Done " 15
expect_line $s 7 "     │    ║             Software Version:   0312                        ║ │"
tm send-keys -t $s Enter
expect_gone $s "Radio Window"
open_page $s 0
expect_line $s 6 "║      Chassis Serial Number             A1234567                              ║"
close_page $s
open_page $s 1
expect_line $s 23 "$(options_line_23 7)"
tm send-keys -t $s BTab 9 Tab
expect_line $s 23 "$(options_line_23 9)"
close_page $s

# Program, without the final validation; the radio then holds what a save holds.
tm send-keys -t $s M-r
expect $s "│ Program │"
tm send-keys -t $s Down Enter
expect $s "Run Final Validation?"
tm send-keys -t $s M-n
expect $s "Radio Window"
expect $s " Done " 15
tm send-keys -t $s Enter
expect_gone $s "Radio Window"
save_as $s two

# The shell: the screen is handed back and taken again.
tm send-keys -t $s M-u
expect $s "│ Dos      │"
tm send-keys -t $s Down Enter
expect_gone $s "Vekt Programming Tool"
expect_state $s '#{alternate_on}' "0"
tm send-keys -t $s 'echo in-the-shell' Enter
expect $s "in-the-shell"
tm send-keys -t $s 'exit' Enter
expect $s "Vekt Programming Tool"
expect_state $s '#{alternate_on}' "1"
expect_line $s 16 "     ║Radio data written to $work/two.dat.$(printf '%*s' $((40 - ${#work} - 3)) '')║"

quit $s
kill -TERM "$radio_pid"
wait "$radio_pid"
radio_pid=
same_bytes "$work/dump.dat" "$work/two.dat" "the radio programmed and the file saved"
cmp -s "$work/two.dat" "$work/one.dat" && { echo "FAIL: the programmed change is not there"; failures=$((failures + 1)); }

tmux_end "kprog80 end-to-end"
