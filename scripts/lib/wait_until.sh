# Sourced by every script that drives a program: the one way they wait for something.
# wait_until SECONDS COMMAND [ARG...]: runs COMMAND (a command or a named check, never a string
# to evaluate) every 0.1 s until it succeeds (status 0), or SECONDS (whole) pass (status 1).
# Bash writes EPOCHREALTIME with the locale's decimal mark (a comma under it_IT.UTF-8) and its
# printf reads decimals by the locale: the clock is read as its digits, the limit is whole.
wait_until() {
  [[ $1 =~ ^[0-9]+$ ]] || { echo "wait_until: '$1' is not whole seconds" >&2; return 2; }
  local deadline=$((${EPOCHREALTIME//[!0-9]/} + 10#$1 * 1000000))
  shift
  until "$@"; do
    ((${EPOCHREALTIME//[!0-9]/} < deadline)) || return 1
    sleep 0.1
  done
}
# Whether none of the processes PID... runs any more.
gone() { local pid; for pid; do ! kill -0 "$pid" 2>/dev/null || return 1; done; }
