#!/bin/sh
# Runs both fuzz targets side by side for the given seconds on the seed corpus
# (the transcript cases' inputs) and the corpus kept from earlier runs, then
# prints their figures. Fails when either found a crash or a timeout; the
# input is then in BUILD/trouvailles-EDITION/.
# Usage: run.sh BUILD SECONDS
set -u
build=$(cd "$1" && pwd)
secondes=$2
racine=$(cd "$(dirname "$0")/.." && pwd)
python3 "$racine/fuzz/corpus.py" "$racine/tests/cases" "$build/graines" || exit 1
statut=0
pids=""
for ed in tavelo tavelo-ancien; do
  mkdir -p "$build/corpus-$ed" "$build/trouvailles-$ed"
  LSAN_OPTIONS="suppressions=$racine/fuzz/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}" \
  "$build/fuzz_$ed" -max_total_time="$secondes" -timeout=10 -rss_limit_mb=2048 \
    -max_len=65536 -dict="$racine/fuzz/tavelo.dict" -close_fd_mask=3 -print_final_stats=1 \
    -artifact_prefix="$build/trouvailles-$ed/" "$build/corpus-$ed" "$build/graines" \
    >"$build/fuzz-$ed.log" 2>&1 &
  pids="$pids $!"
done
for pid in $pids; do
  wait "$pid" || statut=1
done
for ed in tavelo tavelo-ancien; do
  log="$build/fuzz-$ed.log"
  execs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
  edges=$(grep -o 'cov: [0-9]*' "$log" | tail -1 | cut -d' ' -f2)
  echo "tavelo: fuzz_$ed: ${execs:-?} executions in $secondes s, ${edges:-?} edges covered"
  if [ -n "$(ls -A "$build/trouvailles-$ed")" ]; then
    echo "tavelo: fuzz_$ed found:" "$build/trouvailles-$ed"/*
    grep -E 'ERROR|SUMMARY|Timeout' "$log" | head -5
    statut=1
  fi
done
exit $statut
