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
program=$1
radio=$2
edit_menu_mark="│ Network - Trunked Channel Blocks                 │"
. "$(dirname "$0")/tmux_support.sh" || exit 1
. "$(dirname "$0")/kprog_steps.sh" || exit 1
# The work folder's name is short, so that the status line shows a whole path.
kprog_begin kprog60t-e2e /tmp/k60.XXXXXX

# The access word, and the main window behind the password window.
word() {
    expect "$1" "Enter Password"
    tm send-keys -t "$1" "$2" Enter
    expect_gone "$1" "Enter Password"
}
title_line() {  # the top border of a full-screen page with its title centred
    local text=" $1 " room left right
    room=$((72 - ${#text}))
    left=$((room / 2))
    right=$((room - left))
    printf '╔[≡]%s%s%s[↑]╗' "$(printf '═%.0s' $(seq $left))" "$text" "$(printf '═%.0s' $(seq $right))"
}
# The radio of a model on a pty, with the items of a file and the factory's chassis number.
start_model() {  # type items dump
    start_radio --radio "$1" 0209 --factory 43 000000000000 --factory 132 4237363534333231 \
        "$2" "$3"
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
open_page $s 1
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
close_page_to_menu $s

# The level-2 word opens the conventional channels (the sixth open page)...
tm send-keys -t $s Down Down Down Down Down Enter
expect_line $s 1 "$(title_line "Unit - Conventional Channels")"
close_page_to_menu $s
# ... but not the Network pages: Up from the top comes round to Own Fleet Parameters.
tm send-keys -t $s Home Up Enter
expect_line $s 1 "$(title_line "Own Fleet Parameters")"
close_page $s

save_as $s one yes
quit $s
expect $s "Smallest Heap "

# ---- 2: Read from a K6560, Program it back ----
start_model K6560sII "$work/one.dat" "$work/dump.dat"
s=radio
start $s "$pty"
word $s ""
read_radio $s K6560sII
close_radio_window $s
open_page $s 0
expect_line $s 1 "$(title_line Specifications)"
expect_line $s 4 "║     Radio Model               K6560 II     ↓                                 ║"
expect_line $s 14 "║     Chassis Serial Number     B7654321                                       ║"
close_page $s

program_radio $s
save_as $s two no
quit $s
stop_radio
same_bytes "$work/dump.dat" "$work/two.dat" "the radio programmed and the file saved"

# ---- 3: a K6590 is not programmed with a K6560's configuration ----
start_model K6590sII "$work/one.dat" "$work/other.dat"
s=other
start $s "$pty"
word $s ""
load $s one
start_programming $s
expect $s "ERROR! The radio is a K6590 II, but" 10
expect $s "configuration is for a K6560 II."
close_radio_window $s
quit $s
stop_radio

tmux_end "kprog60t end-to-end"
