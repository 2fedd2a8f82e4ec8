#!/usr/bin/env bash
# Times the creation of 20 non-easy schemas (`orvento-cli crea 20`, as the key F11 makes them)
# against QQWing generating 20 expert puzzles with the same kind of symmetry, side by side in one
# run, and prints both wall times, their ratio and the peak memory of our tool.
#
#   BUILD=build-bench bench/compare_qqwing_crea.sh      (make bench sets BUILD)
#
# Target: ratio <= 0.5. The median time of one "Crea un Sudoku nuovo" in the core is
# measured by bench_crea (Google Benchmark). Our tool starts from a fixed seed (SEME, 1 unless
# given), so every round and every run times the same work; the CPU times, median of the rounds,
# are printed too: on a busy machine the figures to compare.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD=${BUILD:-build}
cli=$BUILD/orvento-cli
rounds=${ROUNDS:-3}
n=${SCHEMI:-20}

# shellcheck source=bench/comune.sh
. bench/comune.sh
richiedi_cli
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
# Every round writes the same files into an empty folder.
prima_del_giro() { rm -f "$dir"/*.sud; }

seme=${SEME:-1}
ours=$(best "$cli" crea "$n" --seme "$seme" --cartella "$dir")
theirs=$(best qqwing --generate "$n" --difficulty expert --symmetry rotate180 --one-line)
ratio=$(awk -v a="$ours" -v b="$theirs" 'BEGIN { printf "%.2f", a / b }')
cpu=$(cpu_median "$cli" crea "$n" --seme "$seme" --cartella "$dir")
cpuq=$(cpu_median qqwing --generate "$n" --difficulty expert --symmetry rotate180 --one-line)
ratiocpu=$(awk -v a="$cpu" -v b="$cpuq" 'BEGIN { printf "%.2f", a / b }')
rm -f "$dir"/*.sud
peak=$(/usr/bin/time -v "$cli" crea "$n" --seme "$seme" --cartella "$dir" 2>&1 >/dev/null |
  awk -F: '/Maximum resident set size/ { gsub(/ /, "", $2); print $2 }')

echo "orvento-cli crea $n --seme $seme:                ${ours} s"
echo "qqwing --generate $n --difficulty expert ...: ${theirs} s"
echo "ratio (ours / qqwing):                        ${ratio}  (target <= 0.5)"
echo "CPU time, median of $rounds:                    ${cpu} s ours, ${cpuq} s qqwing: ratio ${ratiocpu}"
echo "peak memory of orvento-cli crea:              ${peak} KB"
