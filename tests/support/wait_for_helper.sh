# Sourced by the scripts that run a test beside a helper started in the
# background (a window manager, a Wayland compositor):
#   wait_for_helper PID WHAT COMMAND [ARGUMENTS...]
# waits until COMMAND succeeds, for ten seconds at most; fails saying that
# WHAT did not start when the helper has ended or the time is up.
wait_for_helper() {
  helper=$1
  what=$2
  shift 2
  waited=0
  until "$@"; do
    if ! kill -0 "$helper" 2>/dev/null || [ "$waited" -ge 200 ]; then
      echo "$what did not start" >&2
      return 1
    fi
    sleep 0.05
    waited=$((waited + 1))
  done
}
