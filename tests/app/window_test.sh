#!/bin/bash
# Drives the real window with real pointer events, from launch into the cake, through its chocolate and on to the first
# egg; resizes, minimises, restores and closes it; and starts it again. Usage: window_test.sh GAME
set -euo pipefail

game=$1
# Places, in the game's pixels right of and above the middle of the picture.
consent_yes=(148 -26)
play_button=(205 -72)
left_arrow=(-485 -116)
first_card=(-327 -116)
stove_knob=(-185 -224)
pan=(-160 -15)
first_egg=(-322 -141)
bowl=(-28 -71)
picture_width=1137
picture_height=640
patience=90 # seconds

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

logged() { grep -qx "$1" "$log"; }

# The windows here are never wider than the picture, so their width sets its scale.
point_at() {
    local WIDTH HEIGHT WINDOW X Y SCREEN
    eval "$(xdotool getwindowgeometry --shell "$window")"
    xdotool mousemove --window "$window" $((WIDTH / 2 + $1 * WIDTH / picture_width)) \
        $((HEIGHT / 2 - $2 * WIDTH / picture_width))
}

click() { point_at "$@" && xdotool click 1; }

# click_until LINE X Y: clicks, unless that line has been logged already.
click_until() {
    logged "$1" && return
    click "$2" "$3"
    return 1
}

hits() { grep -cx Collided "$log" || true; }

# drag X Y X Y: presses at the first place and lets go at the second, by way of a few between.
drag() {
    point_at "$1" "$2"
    xdotool mousedown 1
    for step in 1 2 3 4 5 6; do
        point_at $(($1 + ($3 - $1) * step / 6)) $(($2 + ($4 - $2) * step / 6))
        sleep 0.05
    done
    xdotool mouseup 1
}

# One turn round the pan, which meets every piece of chocolate that is left. There are fifteen, and each takes eleven
# to fifteen hits; once a turn meets none, all have melted.
stir_until_melted() {
    local before
    before=$(hits)
    point_at "${pan[@]}"
    xdotool mousedown 1
    for corner in "80 -25" "40 45" "-40 45" "-80 -25" "-40 -95" "40 -95" "80 -25"; do
        read -r right up <<<"$corner"
        point_at $((pan[0] + right)) $((pan[1] + up))
        sleep 0.1
    done
    xdotool mouseup 1
    sleep 0.3
    ((before >= 15 * 11 && $(hits) == before))
}

# The egg answers a drag only once the chocolate is in the bowl.
drag_the_first_egg() {
    logged Drag && return
    drag "${first_egg[@]}" "${bowl[@]}"
    return 1
}

# While a window closes, the search may meet it half gone and say so.
find_window() { window=$(xdotool search --onlyvisible --name "^Little Whisk$" 2>/dev/null); }

start_game() {
    SDL_AUDIODRIVER=none "$game" 2>"$log" &
    game_process=$!
    until_true "the splash" logged "Opened Splash"
    until_true "the window" find_window
}

close_game() {
    xdotool windowactivate --sync "$window" key alt+F4
    until_true "the window to close" eval '! find_window'
    wait $game_process || fail "the game did not close cleanly"
    if grep -q "engine error" "$log"; then fail "the game reported an error"; fi
}

if timeout $patience "$game" 2>"$log"; then fail "the game ran with no display"; fi
[[ $(<"$log") == *"no display"* && $(wc -l <"$log") == 1 ]] || fail "the game did not say in one line that it has no display"

Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp -noreset 3>"$work/display" 2>/dev/null &
until_true "the X server" test -s "$work/display"
DISPLAY=:$(<"$work/display")
export DISPLAY
HOME=$work openbox --startup "touch $work/managed" >/dev/null 2>&1 &
until_true "the window manager" test -e "$work/managed"

start_game
until_true "the main menu" click_until "Opened MainMenu" "${consent_yes[@]}"

# A smaller window of another shape, with borders above and below the picture.
xdotool windowsize --sync "$window" $((picture_width / 2)) $picture_height
until_true "the hub" click_until "Opened Cake_SelectionScreen" "${play_button[@]}"
grep -qs ButtonClick "$LITTLE_WHISK_DATA/events.jsonl" || fail "the press of Play was not recorded"

# The arrows rest while the hub slides to its last page.
for _ in {1..30}; do click "${left_arrow[@]}" && sleep 0.3; done
until_true "the cake" click_until "Opened CakeMaking" "${first_card[@]}"
until_true "the stove" click_until Ignition "${stove_knob[@]}"

# Every pause and every resume schedules the reminder afresh.
reminder=$LITTLE_WHISK_DATA/reminder.json
for change in windowminimize windowactivate; do
    rm -f "$reminder"
    xdotool $change --sync "$window"
    until_true "the reminder after $change" test -s "$reminder"
done
until_true "the chocolate to melt" stir_until_melted
# The knob's second press sends the chocolate to the bowl, after which the eggs take their turn.
click "${stove_knob[@]}"
until_true "the first egg" drag_the_first_egg
close_game

start_game
until_true "the main menu, with no question asked" logged "Opened MainMenu"
logged "Consent Given as True" || fail "the consent was not remembered"
close_game
