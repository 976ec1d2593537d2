#!/usr/bin/env bash
# The kit demo in tmux, driven as a person would: keys and clicks go in with send-keys, the pane
# is compared with the expected text. Covers typing (inserting and overwriting), Tab, the label
# hot keys, menus opened by Alt (its Esc form and the Ctrl+A prefix) and by F10, buttons pressed
# by Enter, Space, their hot key and a click, the keys of the terminal as BIOS codes, the shell,
# a job-control stop, resizes, the too-small message, a terminal without colours, an unknown
# TERM, a TERM that cannot place the cursor, no terminal at all, and the terminal as it was
# after the demo ended.
# Usage: kit_demo_tmux.sh DEMO. Exits 77 (skipped) when tmux is missing. Every wait is bounded
# and the server is killed on any way out, so the test never hangs.
set -u
demo=$1
. "$(dirname "$0")/../end_to_end/tmux_support.sh" || exit 1
tmux_begin kprog-kit-demo

# The demo in a new session of that size, with TERM (default tmux-256color). Its pid goes to a
# file; after it ends, the shell prints its exit status and the terminal modes that matter
# ("isig icanon echo" when they are back).
start() {
    start_session "$1" "$2" "$3" <<EOF
sh -c 'echo \$\$ >"\$1"; exec env TERM="\$2" LC_ALL=C.UTF-8 "\$3"' sh "$work/$1.pid" "${4:-tmux-256color}" "$demo"
echo "exit=\$?"
stty -a | tr -s ' ;' '\n\n' | grep -xE -- '-?(isig|icanon|echo)' | tr '\n' ' '; echo
sleep 120
EOF
}

# X10 mouse report: button byte (20 left press, 23 release), column, line (0-based cells).
mouse() { tm send-keys -t "$1" -H 1b 5b 4d "$2" "$(printf %x $((33 + $3)))" "$(printf %x $((33 + $4)))"; }
click() { mouse "$1" 20 "$2" "$3"; mouse "$1" 23 "$2" "$3"; }

# ---- 1: an 80 x 25 terminal ----
s=main
start $s 80 25
expect $s "Kit demo"
expect_screen $s <<'EOF'




          ╔[≡]═════════════════════ Kit demo ═════════════════════[↑]╗
          ║ File Help                                                ║
          ║                                                          ║
          ║  Name:                                                   ║
          ║                                                          ║
          ║  Channel:  0                                             ║
          ║                                                          ║
          ║             OK                                           ║
          ║                                                          ║
          ║  Type a name and a channel, then press OK.               ║
          ║                                                          ║
          ║  Key 0000/0                                              ║
          ║                                                          ║
          ╚══════════════════════════════════════════════════════════╝






EOF
expect_state $s '#{alternate_on},#{cursor_x},#{cursor_y},#{cursor_flag}' "1,23,7,1"

# Colours (tmux gives only what changes): the front window's frame bright white on grey, the
# current field on cyan, the other one white on blue, the hot letters of the labels red on the
# window's grey and of the button yellow on its green.
colours=$(tm capture-pane -p -e -t $s)
printf '%s' "$colours" | sed -n 5p | grep -qF $'\e[97m\e[47m╔' || fail $s "frame colours"
printf '%s' "$colours" | sed -n 8p | grep -qF $'  \e[31mN\e[30mame:' || fail $s "label hot key"
printf '%s' "$colours" | sed -n 8p | grep -qF $'\e[46m  ' || fail $s "current field colours"
printf '%s' "$colours" | sed -n 10p | grep -qF $'\e[97m\e[44m0' || fail $s "number field colours"
printf '%s' "$colours" | sed -n 12p | grep -qF $'\e[42m \e[93mO\e[30mK ' || fail $s "button colours"

# Typing into the string field; Tab to the number field, which takes digits only; Tab to the
# button, which Enter presses.
tm send-keys -t $s 'Radio 1'
expect_line $s 8 "          ║  Name:     Radio 1                                       ║"
expect_state $s '#{cursor_x},#{cursor_y},#{cursor_flag}' "30,7,1"
tm send-keys -t $s Tab BSpace 12x Tab Enter
expect $s "OK: Radio 1, channel 12"
expect_line $s 10 "          ║  Channel:  12                                            ║"
expect_state $s '#{cursor_flag}' "0"  # on the button: no caret

# Keys the terminal sends, and the prefix keys for those it does not: the line under the fields
# shows the BIOS code and modifiers the window got.
check_key() {  # what the line shows after the keys
    local want=$1
    shift
    tm send-keys -t $s "$@"
    expect $s "Key $want  "
}
check_key 3C00/0 F2
check_key 5600/2 S-F3
check_key 8D00/4 C-Up
check_key 49E0/0 PPage
check_key 47E0/0 Home
check_key 53E0/0 DC
check_key 9400/4 C-k Tab
check_key 6300/4 C-k F6
check_key 9800/8 C-a Up
check_key 6800/8 M-F1

# Label hot keys, by Ctrl+A and by the Esc form of Alt: the caret goes to the field's end.
tm send-keys -t $s C-a c
expect_state $s '#{cursor_x},#{cursor_y},#{cursor_flag}' "25,9,1"
tm send-keys -t $s BSpace BSpace 7 M-n
expect_state $s '#{cursor_x},#{cursor_y},#{cursor_flag}' "30,7,1"
expect_line $s 10 "          ║  Channel:  7                                             ║"

# Menus. Alt+H (Esc form) opens Help, Enter chooses its item.
tm send-keys -t $s M-h
expect_line $s 7 "          ║     ┌───────┐                                            ║"
expect_line $s 8 "          ║  Nam│ About │dio 1                                       ║"
expect_line $s 9 "          ║     └───────┘                                            ║"
tm send-keys -t $s Enter
expect $s "Kit demo: the terminal screen and its keys"
expect_gone $s "│ About │"

# A click on the button: pressed and released on it.
click $s 24 11
expect $s "OK: Radio 1, channel 7"

# F10 opens the first menu (File), Esc closes it; F10 and a title's letter reach Help, where the
# item's letter chooses.
tm send-keys -t $s F10
expect $s "│ Shell │"
expect $s "│ Exit  │"
tm send-keys -t $s Escape
expect_gone $s "│ Shell │"
tm send-keys -t $s F10 h
expect $s "│ About │"
tm send-keys -t $s a
expect $s "Kit demo: the terminal screen and its keys"

# The button by its hot key (Alt+O through the Ctrl+A prefix), then by Space (it has the focus).
tm send-keys -t $s C-a o
expect $s "OK: Radio 1, channel 7"
tm send-keys -t $s M-h Enter
expect $s "Kit demo: the terminal screen and its keys"
tm send-keys -t $s Space
expect $s "OK: Radio 1, channel 7"

# Overwrite mode (Insert) after the caret was hidden on the button: the caret shows in both modes,
# and typing overwrites where it shows.
tm send-keys -t $s BTab BTab
expect_state $s '#{cursor_x},#{cursor_y},#{cursor_flag}' "30,7,1"
tm send-keys -t $s IC Tab Tab
expect_state $s '#{cursor_flag}' "0"  # on the button
tm send-keys -t $s BTab
expect_state $s '#{cursor_x},#{cursor_y},#{cursor_flag}' "24,9,1"
tm send-keys -t $s BTab Home X
expect_line $s 8 "          ║  Name:     Xadio 1                                       ║"
expect_state $s '#{cursor_x},#{cursor_y},#{cursor_flag}' "24,7,1"
tm send-keys -t $s Home R IC
expect_line $s 8 "          ║  Name:     Radio 1                                       ║"

# A click into the name field puts the caret where it went; F10 then Right goes over to Help.
click $s 25 7
expect_state $s '#{cursor_x},#{cursor_y},#{cursor_flag}' "25,7,1"
tm send-keys -t $s F10 Right Enter
expect $s "Kit demo: the terminal screen and its keys"

# The shell from the File menu (Ctrl+A F, then S): the screen is given back and taken again.
tm send-keys -t $s C-a f s
expect_gone $s "Kit demo"
expect_state $s '#{alternate_on},#{mouse_any_flag},#{mouse_standard_flag}' "0,0,0"
tm send-keys -t $s 'echo in-the-shell' Enter
expect $s "in-the-shell"
tm send-keys -t $s 'exit' Enter
expect $s "Kit demo"
expect_line $s 8 "          ║  Name:     Radio 1                                       ║"
expect_state $s '#{alternate_on}' "1"

# A job-control stop from outside, then continue: suspended, stopped, resumed and repainted.
demo_pid=$(cat "$work/$s.pid" 2>/dev/null)
if [ -n "$demo_pid" ]; then
    kill -TSTP "$demo_pid"
    expect_gone $s "Kit demo"
    kill -CONT "$demo_pid"
    expect $s "Kit demo"
    expect_line $s 8 "          ║  Name:     Radio 1                                       ║"
else
    fail $s "demo process not found"
fi

# Resizing: centred in a larger terminal, the message in a smaller one, back again; keys typed
# meanwhile wait for the screen.
tm resize-window -t $s -x 100 -y 30
expect_line $s 7 "                    ╔[≡]═════════════════════ Kit demo ═════════════════════[↑]╗"
tm resize-window -t $s -x 60 -y 20
expect $s "The terminal is 60 x 20;"
tm send-keys -t $s End x
tm resize-window -t $s -x 80 -y 25
expect_line $s 8 "          ║  Name:     Radio 1x                                      ║"

# File, Exit by F10 and its letter: the terminal is as it was, and what the demo prints after its
# end lands on the normal screen.
tm send-keys -t $s F10 x
expect $s "kit demo: ended"
expect $s "exit=0"
expect $s "isig icanon echo"
expect_state $s '#{alternate_on},#{cursor_flag},#{mouse_any_flag},#{mouse_standard_flag}' "0,1,0,0"
expect_state $s '#{keypad_cursor_flag},#{keypad_flag}' "0,0"
pane $s | grep -qF "║" && fail $s "the normal screen holds the demo's drawing"

# ---- 2: Esc closes the window, and the demo ends with it ----
s=close
start $s 80 25
expect $s "Kit demo"
tm send-keys -t $s Escape
expect $s "kit demo: ended"
expect $s "exit=0"
expect $s "isig icanon echo"

# ---- 3: too small from the start; Ctrl+C quits there ----
s=small
start $s 60 20
expect $s "needs at least"
message=$(pane $s | sed 's/^ *//; s/ *$//' | grep . | tr '\n' ' ' | sed 's/ $//')
want="The terminal is 60 x 20; this program needs at least 80 x 25. Enlarge it, or press Ctrl+C to quit."
[ "$message" = "$want" ] || fail $s "message [$message]"
tm send-keys -t $s C-c
expect $s "exit=130"
expect $s "isig icanon echo"
expect_state $s '#{alternate_on},#{cursor_flag}' "0,1"

# ---- 3b: a terminal without colours ----
# Windows in reverse video, fields and buttons plain; hot letters underlined; the current field
# bold, and only it.
s=mono
start $s 80 25 vt100
expect $s "Kit demo"
row() { tm capture-pane -p -e -t $s | sed -n "$1p"; }
has() { row "$1" | grep -qF -- "$2"; }
has 8 $'\e[7m║  \e[4mN' || fail $s "label hot letter underlined on reverse"
has 8 $'\e[0;1m' || fail $s "current field bold"
has 10 $'\e[4mC' || fail $s "second label hot letter underlined"
has 10 $'\e[0;1m' && fail $s "only the current field bold"
has 12 $'\e[4mO' || fail $s "button hot letter underlined"
tm send-keys -t $s Tab
expect_state $s '#{cursor_x},#{cursor_y}' "24,9"
has 10 $'\e[0;1m' || fail $s "the bold goes with the focus"
has 8 $'\e[0;1m' && fail $s "the field left is bold no more"
tm send-keys -t $s Escape
expect $s "exit=0"

# ---- 4: a terminal of a type terminfo does not know ----
s=term
start $s 80 25 no-such-terminal
expect $s "exit=2"
expect $s "kitdemo: the terminal type TERM=no-such-terminal is not known here; set TERM to"
expect $s "isig icanon echo"

# ---- 5: a terminal type that cannot place the cursor ----
s=dumb
start $s 80 25 dumb
expect $s "exit=2"
expect $s "kitdemo: the terminal type TERM=dumb cannot place the cursor, which a full scree"
expect $s "isig icanon echo"

# ---- 6: no terminal at all ----
err=$("$demo" </dev/null 2>&1 >/dev/null)
status=$?
[ "$status" = 2 ] || { echo "FAIL: without a terminal the status is $status, expected 2"; failures=$((failures + 1)); }
[ "$err" = "kitdemo: needs a terminal" ] || { echo "FAIL: without a terminal: [$err]"; failures=$((failures + 1)); }

tmux_end "kit demo end-to-end"
