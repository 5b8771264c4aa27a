#!/bin/sh
# Runs a fuzzer for a bounded time on a scratch corpus that its seed script
# fills first. Usage: run_fuzzer.sh <fuzzer> <dictionary> <seed script> <seconds> [libFuzzer options]
set -eu
fuzzer=$1
dictionary=$2
seed=$3
seconds=$4
shift 4
corpus="${TMPDIR:-/tmp}/$(basename "$fuzzer")-corpus"
mkdir -p "$corpus"
sh "$seed" "$corpus"
exec "$fuzzer" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -print_final_stats=1 \
    -dict="$dictionary" "$@" "$corpus"
