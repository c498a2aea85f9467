# For scripts to source: a display and a data folder of their own, both gone when the script ends.

scratch=$(mktemp -d)
export XDG_DATA_HOME=$scratch/data SDL_AUDIODRIVER=dummy
unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER

clean_up() {
    local running
    running=$(jobs -pr)
    [[ -z $running ]] || kill $running 2>/dev/null || true
    wait
    rm -rf "$scratch"
}
trap clean_up EXIT

# start_display WIDTHxHEIGHT: sets DISPLAY, and screen_file, which always holds the picture in XWD format.
start_display() {
    local number
    mkfifo "$scratch/display"
    Xvfb -displayfd 3 -screen 0 "$1x24" -fbdir "$scratch" -br -nocursor -noreset -nolisten tcp \
        3>"$scratch/display" 2>"$scratch/xvfb.log" &
    read -r number <"$scratch/display" || { cat "$scratch/xvfb.log" >&2; exit 1; }
    export DISPLAY=:$number
    screen_file=$scratch/Xvfb_screen0
}
