#!/usr/bin/env bash
# Runs the libFuzzer targets of the file readers, each for SECONDI seconds, under the address and
# undefined-behaviour sanitizers they were built with.
#   tests/fuzz/run_fuzz.sh BUILD_FUZZ SECONDI
# Each starts from its seed corpus (real files, in tests/fuzz/semi_*), copied into a work folder
# under BUILD_FUZZ so that the inputs it finds stay out of the repository. A crash stops the
# script with the input that caused it left in BUILD_FUZZ (crash-*), and status 1.
set -u
build=$1
secondi=$2
qui=$(cd "$(dirname "$0")" && pwd)
stato=0
for nome in sud ss testo; do
  bersaglio="$build/fuzz_$nome"
  corpus="$build/corpus_$nome"
  mkdir -p "$corpus"
  cp -n "$qui/semi_$nome"/* "$corpus"/
  log="$build/fuzz_$nome.log"
  (cd "$build" && "./fuzz_$nome" -max_total_time="$secondi" -max_len=8192 -timeout=20 \
     -rss_limit_mb=2048 -print_final_stats=1 "corpus_$nome") >"$log" 2>&1
  rc=$?
  esecuzioni=$(sed -nE 's/^stat::number_of_executed_units: *([0-9]+)/\1/p' "$log")
  copertura=$(grep -oE 'cov: [0-9]+' "$log" | tail -1)
  echo "fuzz_$nome: ${esecuzioni:-?} esecuzioni in $secondi s, ${copertura:-cov: ?}, corpus $(ls "$corpus" | wc -l) file, uscita $rc"
  if [ "$rc" -ne 0 ]; then
    tail -40 "$log"
    stato=1
  fi
done
exit $stato
