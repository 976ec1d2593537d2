# What a technician does in each of the three programs, as steps of the tmux end-to-end scripts:
# the program started in a session, the Edit menu and its pages, Save As, Load, New, Read and
# Program against the simulated radio on a pseudo-terminal, Quit; and the waits for the files the
# program writes. A script sources tmux_support.sh and then this file, sets these and begins:
#     program=...          # the program under test
#     radio=...            # radio_on_pty
#     edit_menu_mark=...   # a text the program's Edit menu shows while it is dropped down
#     kprog_begin NAME TEMPLATE
# kprog_begin makes $work/tmp for the program's TMPDIR, stops the script after five failures and
# ends the radio on any way out. Every wait is bounded, as in tmux_support.sh.

kprog_begin() {
    radio_pid=
    tmux_begin "$1" "$2"
    mkdir "$work/tmp"
    # What follows a broken step fails too, each after its wait: stop early.
    give_up_after=5
}

tmux_on_exit() { [ -n "$radio_pid" ] && kill "$radio_pid" 2>/dev/null; }

# Waits at most KPROG_WAIT s for a file to reach a size.
wait_size() {
    local i
    for i in $(wait_steps); do
        [ "$(stat -c %s "$1" 2>/dev/null)" = "$2" ] && return 0
        sleep 0.1
    done
    return 1
}
# Waits at most KPROG_WAIT s for a file to be there and hold something.
wait_file() {
    local i
    for i in $(wait_steps); do
        [ -s "$1" ] && return 0
        sleep 0.1
    done
    return 1
}
same_bytes() {  # file file what
    cmp -s "$1" "$2" || { echo "FAIL: $3: $1 and $2 differ"; failures=$((failures + 1)); }
}

# The program in a new 80 x 25 session from the work folder (where its ZHL.INI would be), with
# the printer on a file and COM1 on the radio's pty when there is one. After it ends the shell
# prints its exit status.
start() {  # session [pty]
    start_session "$1" 80 25 <<EOF
cd "$work"
env TERM=tmux-256color LC_ALL=C.UTF-8 SHELL=/bin/sh TMPDIR="$work/tmp" \
    KPROG_LPT1="file:$work/printer.txt" KPROG_COM1="${2:-}" "$program"
echo "exit=\$?"
sleep 120
EOF
}
quit() {
    tm send-keys -t "$1" M-q
    expect "$1" "This will exit the QRB Program."
    tm send-keys -t "$1" Enter
    expect "$1" "exit=0"
}

# The simulated radio with the arguments given; it prints nothing but its pty's path, kept in
# $pty. A radio that gives none ends the script.
start_radio() {
    "$radio" "$@" >"$work/radio.out" 2>&1 &
    radio_pid=$!
    local i
    for i in $(wait_steps); do
        [ -s "$work/radio.out" ] && break
        sleep 0.1
    done
    pty=$(head -n 1 "$work/radio.out")
    [ -c "$pty" ] || { echo "FAIL: the radio gave no pseudo-terminal: [$pty]"; exit 1; }
}
stop_radio() {
    kill -TERM "$radio_pid"
    wait "$radio_pid"
    radio_pid=
}

# The Edit menu dropped down from the main window.
edit_menu() {
    tm send-keys -t "$1" M-e
    expect "$1" "$edit_menu_mark"
}
# The Edit menu's page n (from 0), from the main window.
open_page() {  # session n
    edit_menu "$1"
    local k
    for k in $(seq "$2"); do tm send-keys -t "$1" Down; done
    tm send-keys -t "$1" Enter
}
# A page closed, validated (yes) or not (no, the default); the Edit menu drops down again.
close_page_to_menu() {  # session [yes|no]
    tm send-keys -t "$1" Escape
    expect "$1" "Perform Validation?"
    if [ "${2:-no}" = yes ]; then tm send-keys -t "$1" M-y; else tm send-keys -t "$1" M-n; fi
    expect "$1" "$edit_menu_mark"
}
# The Edit menu dropped down again after a page closed, closed.
close_edit_menu() {
    expect "$1" "$edit_menu_mark"
    tm send-keys -t "$1" Escape
    expect_gone "$1" "$edit_menu_mark"
}
# A page closed, validated (yes) or not (no, the default), and the Edit menu after it.
close_page() {  # session [yes|no]
    close_page_to_menu "$1" "${2:-no}"
    close_edit_menu "$1"
}

# File, Save As.., with the final validation (yes) or without (no), the name typed, and the file
# window left. The file is waited for until it has the size given, or until it holds something.
save_as() {  # session name yes|no [size]
    tm send-keys -t "$1" M-f
    expect "$1" "│ Save As.. │"
    tm send-keys -t "$1" Down Down Enter
    expect "$1" "Run Final Validation?"
    if [ "$3" = yes ]; then tm send-keys -t "$1" M-y; else tm send-keys -t "$1" M-n; fi
    expect "$1" "File Window"
    tm send-keys -t "$1" "$work/$2" Enter
    if [ -n "${4:-}" ]; then
        wait_size "$work/$2.dat" "$4" || fail "$1" "$2.dat was not written"
    else
        wait_file "$work/$2.dat" || fail "$1" "$2.dat was not written"
    fi
    tm send-keys -t "$1" M-x
    expect_gone "$1" "File Window"
    expect_line "$1" 16 "     ║Radio data written to $work/$2.dat.$(printf '%*s' $((40 - ${#work} - ${#2})) '')║"
}
# File, Load, the name typed, and the file window left; the main window then names the file.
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
    expect_line "$1" 11 "     │            ║  WARNING!  Current Data may have changed║             │"
    expect_line "$1" 12 "     │            ║  and will be lost if you continue.      ║             │"
    tm send-keys -t "$1" Enter
    expect_line "$1" 16 "     ║Untitled                                                            ║"
}

# Radio, Read, until the window names the radio's type and says it is done; the window stays
# for the caller's checks until close_radio_window.
read_radio() {  # session type
    tm send-keys -t "$1" M-r
    expect "$1" "│ Read    │"
    tm send-keys -t "$1" Enter
    expect "$1" "Radio Window"
    expect "$1" "Radio Type:   $2" 10
    expect "$1" " Done " 15
}
close_radio_window() {
    tm send-keys -t "$1" Enter
    expect_gone "$1" "Radio Window"
}
# Radio, Program, without the final validation, up to what the radio window then shows.
start_programming() {
    tm send-keys -t "$1" M-r
    expect "$1" "│ Program │"
    tm send-keys -t "$1" Down Enter
    expect "$1" "Run Final Validation?"
    tm send-keys -t "$1" M-n
}
# Radio, Program, without the final validation, done and the window closed.
program_radio() {
    start_programming "$1"
    expect "$1" "Radio Window"
    expect "$1" " Done " 15
    close_radio_window "$1"
}
