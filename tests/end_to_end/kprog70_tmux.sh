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
program=$1
radio=$2
fixtures=$3
edit_menu_mark="│ SELCALL Setup         │"
. "$(dirname "$0")/tmux_support.sh" || exit 1
. "$(dirname "$0")/kprog_steps.sh" || exit 1
# The work folder's name is short, so that the status line shows a whole path.
kprog_begin kprog70-e2e /tmp/k70.XXXXXX

# The simulated radio of a generation's version, holding a data file's items and the factory's
# chassis serial number and model identity; its pty in $pty.
start_generation() {  # items.dat version dump.dat
    start_radio --radio K6570 "$2" --factory 10 3730313233343536 --factory 11 4B363537302D33313032 \
        "$1" "$3"
}
# Radio, Read: the window names the radio and its version, and Done closes it.
read_version() {  # session version
    read_radio "$1" K6570
    expect "$1" "Database Version:   $2"
    close_radio_window "$1"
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
    close_page "$1" yes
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
close_page $s
set_timer $s 7
save_as $s g2a no "$gen2_size"
cmp -s "$work/g2a.dat" "$fixtures/k6570-gen2-default.dat" &&
    { echo "FAIL: the changed timer is not in g2a.dat"; failures=$((failures + 1)); }
quit $s
expect $s "Heap at end   "

# ---- 2: generation 2 on the radio: Load, Save, New, Read, Program ----
start_generation "$work/g2a.dat" 0201 "$work/dump2.dat"
s=gen2
start $s "$pty"
expect $s "Vekt Programming Tool"
load $s g2a
see_timer $s 7
save_as $s g2c no "$gen2_size"
same_bytes "$work/g2c.dat" "$work/g2a.dat" "a loaded file saved again"
new_configuration $s
see_timer $s 3
read_version $s 0201
open_page $s 0
expect_line $s 5 "║               Chassis Serial Number            70123456                      ║"
expect_line $s 6 "║               Factory Model Identity           K6570-3102                    ║"
close_page $s
see_timer $s 7
set_timer $s 9
program_radio $s
save_as $s g2b no "$gen2_size"
quit $s
stop_radio
same_bytes "$work/dump2.dat" "$work/g2b.dat" "the generation-2 radio programmed and the file saved"

# ---- 3: generation 1 on the radio: Read, Save, Program, Load ----
start_generation "$fixtures/k6570-gen1-default.dat" 0101 "$work/dump1.dat"
s=gen1
start $s "$pty"
expect $s "Vekt Programming Tool"
read_version $s 0101
save_as $s g1a no "$gen1_size"
same_bytes "$work/g1a.dat" "$fixtures/k6570-gen1-default.dat" "a generation-1 radio read and saved"
set_timer $s 9
program_radio $s
save_as $s g1b no "$gen1_size"
load $s g1a changed
see_timer $s 3
quit $s
stop_radio
same_bytes "$work/dump1.dat" "$work/g1b.dat" "the generation-1 radio programmed and the file saved"

tmux_end "kprog70 end-to-end"
