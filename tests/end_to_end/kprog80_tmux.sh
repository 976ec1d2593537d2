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
program=$1
radio=$2
fixtures=$3
edit_menu_mark="│ Radio Calibration Parameters │"
. "$(dirname "$0")/tmux_support.sh" || exit 1
. "$(dirname "$0")/kprog_steps.sh" || exit 1
# The work folder's name is short, so that the status line shows a whole path.
kprog_begin kprog80-e2e /tmp/k80.XXXXXX
saved_size=$(stat -c %s "$fixtures/k6580-default.dat")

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
close_page $s yes

save_as $s one no "$saved_size"
quit $s
expect $s "Smallest Heap "
expect $s "Heap at start "
expect $s "Heap at end   "
expect_state $s '#{alternate_on},#{cursor_flag},#{mouse_any_flag}' "0,1,0"
pane $s | grep -qF "║" && fail $s "the heap lines share the screen with the program's drawing"

# ---- 2: Load, Save again, New, Read, Program, the shell ----
start_radio "$work/one.dat" "$work/dump.dat"

s=radio
start $s "$pty"
expect $s "Vekt Programming Tool"

# Load: the value saved in 1.
load $s one
open_page $s 1
expect_line $s 23 "$(options_line_23 7)"
close_page $s

# Saved again, it is the same file.
save_as $s three no "$saved_size"
same_bytes "$work/three.dat" "$work/one.dat" "a loaded file saved again"

# New: the loaded data would be lost, so it asks first; OK gives the defaults.
new_configuration $s
open_page $s 1
expect_line $s 23 "$(options_line_23 3)"
close_page $s

# Read: the radio's chassis serial number and its timer.
read_radio $s K6580
expect_line $s 7 "     │    ║             Software Version:   0312                        ║ │"
close_radio_window $s
open_page $s 0
expect_line $s 6 "║      Chassis Serial Number             A1234567                              ║"
close_page $s
open_page $s 1
expect_line $s 23 "$(options_line_23 7)"
tm send-keys -t $s BTab 9 Tab
expect_line $s 23 "$(options_line_23 9)"
close_page $s

# Program, without the final validation; the radio then holds what a save holds.
program_radio $s
save_as $s two no "$saved_size"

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
stop_radio
same_bytes "$work/dump.dat" "$work/two.dat" "the radio programmed and the file saved"
cmp -s "$work/two.dat" "$work/one.dat" && { echo "FAIL: the programmed change is not there"; failures=$((failures + 1)); }

tmux_end "kprog80 end-to-end"
