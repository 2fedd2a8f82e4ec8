# Shared by the comparison scripts (sourced, not run): QQWing and GNU time, installed when
# missing, the clock, the best of several timed rounds and the check that the tool is built.
install_pkg() {
  if [ "$(id -u)" -eq 0 ]; then
    apt-get install -y "$@" >/dev/null || { apt-get update >/dev/null && apt-get install -y "$@" >/dev/null; }
  else
    sudo apt-get install -y "$@" >/dev/null || { sudo apt-get update >/dev/null && sudo apt-get install -y "$@" >/dev/null; }
  fi
}
command -v qqwing >/dev/null || install_pkg qqwing
[ -x /usr/bin/time ] || install_pkg time

now() { date +%s.%N; }

# What a script must do before each timed round (nothing, unless it says otherwise).
prima_del_giro() { :; }

# Best of $rounds wall times of one command, standard output thrown away.
best() {
  local best="" t0 t1 t
  for _ in $(seq "$rounds"); do
    prima_del_giro
    t0=$(now)
    "$@" >/dev/null || true
    t1=$(now)
    t=$(awk -v a="$t0" -v b="$t1" 'BEGIN { printf "%.3f", b - a }')
    if [ -z "$best" ] || awk -v t="$t" -v b="$best" 'BEGIN { exit !(t < b) }'; then best=$t; fi
  done
  echo "$best"
}

# Stops the script when the tool to time has not been built.
richiedi_cli() {
  if [ ! -x "$cli" ]; then
    echo "$(basename "$0"): $cli missing; build first (make bench or cmake --build $BUILD)" >&2
    exit 2
  fi
}

# Median of $rounds CPU times (user + system, seconds to the millisecond) of one command,
# standard output thrown away. On a machine shared with other work the wall time says more about
# the others than about the command; the CPU time it takes does not. The shell's own timer is
# read, since GNU time gives only hundredths, too coarse for runs of a fifth of a second.
cpu_median() {
  local t=() TIMEFORMAT='%3U %3S'
  for _ in $(seq "$rounds"); do
    prima_del_giro
    t+=("$({ time "$@" >/dev/null 2>&1; } 2>&1 | tail -1 | awk '{ printf "%.3f", $1 + $2 }')")
  done
  printf '%s\n' "${t[@]}" | sort -g | awk '{ a[NR] = $1 } END { print a[int((NR + 1) / 2)] }'
}
