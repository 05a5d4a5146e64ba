# Sourced by scripts/test.sh and its stages: what the test command prints while it works.

# stage TITLE EXPECTED: the heading of a stage, with how long it is expected to take.
stage() {
  printf '\n== %s (%s)\n' "$1" "$2"
}

# The last line written to a log, without carriage returns, cut to 100 characters.
last_line() {
  tail -c 4096 "$1" | tr '\r' '\n' | grep -v '^[[:space:]]*$' | tail -n 1 | cut -c 1-100
}

# quietly LABEL LOG COMMAND...: runs COMMAND with its output in LOG and, while it runs,
# prints every 15 s a line with LABEL, the time so far and the last line of LOG, so that a
# long quiet step still shows that it goes on. Returns COMMAND's status.
quietly() {
  local label=$1 log=$2
  shift 2
  "$@" >"$log" 2>&1 &
  local pid=$! start=$SECONDS
  local next=$((start + 15))
  while kill -0 "$pid" 2>/dev/null; do
    sleep 1
    if [ "$SECONDS" -ge "$next" ] && kill -0 "$pid" 2>/dev/null; then
      printf '  %s: %d s, %s\n' "$label" $((SECONDS - start)) "$(last_line "$log")"
      next=$((SECONDS + 15))
    fi
  done
  wait "$pid"
}
