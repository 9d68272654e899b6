#!/usr/bin/env bash
# One whole sitting of the built program under a window manager, driven from outside.
# Usage: desktop.sh EXAM, on an empty X display of 1366 x 768.
set -euo pipefail
exam=$1
export LC_ALL=C.UTF-8 QT_QPA_PLATFORM=xcb
unset QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_FONT_DPI

folder=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$folder"' EXIT
"$(dirname "$0")/../tools/make-practice" "$folder"
cd "$folder"
export XDG_RUNTIME_DIR=$folder XDG_CONFIG_HOME=$folder

stored() {
    sqlite3 -cmd '.timeout 5000' exam.db \
        "select group_concat(sno || '=' || result1) from testpaper where result1 is not null"
}

fail() {
    echo "FAILED: $*; stored: $(stored); windows:" >&2
    wmctrl -lG >&2
    exit 1
}

# Repeats a command until it succeeds.
await() {
    local limit=$((SECONDS + 30))
    until "$@"; do
        ((SECONDS < limit)) || fail "waited in vain for: $*"
        sleep 0.05
    done
}

active_window() { xdotool getactivewindow 2>/dev/null; }
is_active() { [[ $(active_window) == "$1" ]]; }
in_front() { [[ $(xdotool getactivewindow getwindowname 2>/dev/null) == "$1" ]]; }
is_stored() { [[ $(stored) == "$1" ]]; }
has_ended() { ! kill -0 "$1" 2>/dev/null; }
is_maximised() { [[ $(xdotool getactivewindow getwindowgeometry) == *"Geometry: 1366x"* ]]; }
close_window() { wmctrl -c :ACTIVE:; }

# Places on the maximised exam window.
declare -A place=(
    [start]="1310 140" [hand-in]="1310 726" [next]="788 726"
    [A]="219 402" [B]="608 402" [C]="997 402" [E]="608 528"
)
click() { for name; do xdotool mousemove ${place[$name]} click 1; done; }
click_row() { xdotool mousemove 80 $((197 + 24 * $1)) click 1; }

# The answer lock cannot be seen from outside, so these two are repeated until they take effect.
# The list is never locked, which makes every attempt one at the same question.
answer() { # ROW BUTTON STORED
    is_stored "$3" || { click_row "$1"; click "$2"; false; }
}
ask_to_hand_in() {
    in_front 确认 || { click hand-in; false; }
}

openbox --startup "touch '$folder/ready'" >/dev/null 2>&1 &
await test -e ready

"$exam" &
program=$!
await in_front 登录
xdotool key Return Return Return
await in_front 考试系统-安全主任
await is_maximised
exam_window=$(active_window)

echo "Answering each type"
click start
click_row 11
click E A C next
await is_stored "11=ACE"
await answer 1 B "1=B,11=ACE"
await answer 15 B "1=B,11=ACE,15=错"

echo "Switching to another program and back"
"$exam" & # its login window touches no database
await in_front 登录
sleep 1 # Qt takes no notice of a focus that is back within a moment
wmctrl -ia "$exam_window"
await is_active "$exam_window"

echo "Having a close refused"
close_window
await in_front 提示
xdotool key Return
await is_active "$exam_window"

echo "Declining the hand-in"
await ask_to_hand_in
xdotool key Escape
await is_active "$exam_window"
click A
await is_stored "1=B,11=ACE,15=错,40=对"

echo "Handing in"
await ask_to_hand_in
xdotool key Return
await in_front 成绩
graded="1=B √,11=ACE √,15=错 ×,40=对 √"
is_stored "$graded" || fail "wrong marks"
close_window
await is_active "$exam_window"

echo "Reviewing"
click_row 2
click A hand-in
close_window
await has_ended $program
wait $program || fail "exit status $?"
is_stored "$graded" || fail "the review changed the paper"
