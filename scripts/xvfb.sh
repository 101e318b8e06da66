# Sourced by the test command and the benchmark: start_xvfb FIRST LAST starts an Xvfb on the first
# free display number of the range, exports DISPLAY and sets XVFB_PID; without a server that
# accepts a client both stay unset/empty. XVFB_ARGS adds options of the server's (e.g. -dpi 96).
start_xvfb() {
    local n
    XVFB_PID=""
    for n in $(seq "$1" "$2"); do
        { [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ]; } && continue
        # -noreset: otherwise the server resets whenever its last client leaves (a screenshot, an
        # input tool, a bare player run), and a client that connects during the reset fails.
        # shellcheck disable=SC2086
        Xvfb ":$n" -screen 0 1920x1080x24 -nolisten tcp -noreset ${XVFB_ARGS:-} >/dev/null 2>&1 &
        XVFB_PID=$!
        # Ready when a client can connect, not when the socket file appears.
        for _ in $(seq 100); do
            xdpyinfo -display ":$n" >/dev/null 2>&1 && break
            kill -0 "$XVFB_PID" 2>/dev/null || break
            sleep 0.1
        done
        if kill -0 "$XVFB_PID" 2>/dev/null && xdpyinfo -display ":$n" >/dev/null 2>&1; then
            export DISPLAY=":$n"
            return 0
        fi
        kill "$XVFB_PID" 2>/dev/null || true
        XVFB_PID=""
    done
    return 1
}
