#!/bin/bash
# Drives the real window with real pointer events, from launch to the hub. Usage: window_test.sh GAME
set -euo pipefail

game=$1
# Buttons, in the game's pixels right of and above the middle of the picture.
consent_yes=(148 -26)
play_button=(205 -72)
picture_width=1137
picture_height=640
patience=60 # seconds

work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
log=$work/log
touch "$log"
export LITTLE_WHISK_DATA=$work/data LITTLE_WHISK_LOG=1
unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER XDG_RUNTIME_DIR

fail() {
    echo "FAILED: $1"
    cat "$log"
    exit 1
}

# until_true WHAT COMMAND...
until_true() {
    local what=$1 deadline=$((SECONDS + patience))
    shift
    until "$@"; do
        ((SECONDS < deadline)) || fail "gave up waiting for $what"
        sleep 0.3
    done
}

opened() { grep -qx "Opened $1" "$log"; }

# The windows here are never wider than the picture, so their width sets its scale.
# click_towards SCENE X Y: clicks, unless that scene has opened already.
click_towards() {
    opened "$1" && return
    local WIDTH HEIGHT WINDOW X Y SCREEN
    eval "$(xdotool getwindowgeometry --shell "$window")"
    xdotool mousemove --window "$window" $((WIDTH / 2 + $2 * WIDTH / picture_width)) \
        $((HEIGHT / 2 - $3 * WIDTH / picture_width)) click 1
    return 1
}

if timeout $patience "$game" 2>"$log"; then fail "the game ran with no display"; fi
[[ $(<"$log") == *"no display"* && $(wc -l <"$log") == 1 ]] || fail "the game did not say in one line that it has no display"

Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
until_true "the X server" test -s "$work/display"
DISPLAY=:$(<"$work/display")
export DISPLAY

SDL_AUDIODRIVER=none "$game" 2>"$log" &
game_process=$!
until_true "the splash" opened Splash
window=$(xdotool search --name "^Little Whisk$")
until_true "the main menu" click_towards MainMenu "${consent_yes[@]}"

# A smaller window of another shape, with borders above and below the picture.
xdotool windowsize --sync "$window" $((picture_width / 2)) $picture_height
until_true "the hub" click_towards Cake_SelectionScreen "${play_button[@]}"

kill $game_process
wait $game_process || fail "the game did not close cleanly"
if grep -q "engine error" "$log"; then fail "the game reported an error"; fi
grep -qs ButtonClick "$LITTLE_WHISK_DATA/events.jsonl" || fail "the press of Play was not recorded"
