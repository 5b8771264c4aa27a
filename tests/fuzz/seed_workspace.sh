#!/bin/sh
# Seeds the workspace-file fuzzer with a few workspace files.
# Usage: seed_workspace.sh <corpus folder>
set -eu
corpus=$1
printf '[ConfigFileHeader]\nCreateDate=2024-05-01 09:30:00\nCreateUser=user\nDeviceName=ZQ40_Prof\n\n[FieldInput]\nVisible=1\n' \
    > "$corpus/header"
printf '[ConfigFileHeader]\r\nDeviceName=ZQ40_Prof\r\n[ExportCheckSum]\r\nExportCheckSum=00ff\r\n' > "$corpus/record"
printf '[Strip]\nlist=a, "b,c", @Invalid()\nbytes=@ByteArray(\\0\\x1)\nName=\\"Gr\\xfc\\"\n' > "$corpus/values"
printf 'loose=1\n[A%%2FB]\nk\\\\n=1\n[General]\nx=2\n; comment\nstray\n[Zeta]\nv=Gr\374\n' > "$corpus/edited"
# A group name with a broken escape, which Qt writes back under another name.
printf '[ConfigFileHeader]\r\nDeviceName=ZQ40_Prof\r\n[\\xpo[GenerartCheckSum]\r\nExportCh`eckSum=00ff\r\n' > "$corpus/escape"
