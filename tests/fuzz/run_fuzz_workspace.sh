#!/bin/sh
# Runs the workspace-file fuzzer for a bounded time on a scratch corpus seeded
# with a few workspace files. Usage: run_fuzz_workspace.sh <fuzzer> <dictionary> [seconds]
set -eu
fuzzer=$1
dictionary=$2
seconds=${3:-20}
corpus="${TMPDIR:-/tmp}/fuzz-workspace-corpus"
mkdir -p "$corpus"
printf '[ConfigFileHeader]\nCreateDate=2024-05-01 09:30:00\nCreateUser=user\nDeviceName=ZQ40_Prof\n\n[FieldInput]\nVisible=1\n' \
    > "$corpus/header"
printf '[ConfigFileHeader]\r\nDeviceName=ZQ40_Prof\r\n[ExportCheckSum]\r\nExportCheckSum=00ff\r\n' > "$corpus/record"
printf '[Strip]\nlist=a, "b,c", @Invalid()\nbytes=@ByteArray(\\0\\x1)\nName=\\"Gr\\xfc\\"\n' > "$corpus/values"
printf 'loose=1\n[A%%2FB]\nk\\\\n=1\n[General]\nx=2\n; comment\nstray\n[Zeta]\nv=Gr\374\n' > "$corpus/edited"
exec "$fuzzer" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=8192 -print_final_stats=1 \
    -dict="$dictionary" "$corpus"
