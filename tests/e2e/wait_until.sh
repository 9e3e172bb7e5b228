# Sourced by the scripts that drive the program: the one way they wait for something.
# wait_until SECONDS COMMAND...: runs COMMAND every 0.1 s until it succeeds (status 0), or
# until SECONDS (a whole or decimal number) have passed without it (status 1).
#   wait_until 10 test -S "$work/bus" || fail "no session bus"
wait_until() {
  local limit_us start=${EPOCHREALTIME/./}
  printf -v limit_us '%.0f' "${1}e6"
  shift
  until "$@"; do
    (( ${EPOCHREALTIME/./} - start < limit_us )) || return 1
    sleep 0.1
  done
}
