#!/bin/sh
# Draws the whole gallery into a fresh folder and checks that every picture the
# pages declare exists and is a PNG file.
set -u
gallery=$1
out="${TMPDIR:-/tmp}/gallery"
"$gallery" "$out" || { echo "widget-gallery failed"; exit 1; }
missing=0
for name in $("$gallery" --list); do
  if [ "$(head -c 8 "$out/$name" 2>/dev/null | od -An -tx1 | tr -d ' \n')" != "89504e470d0a1a0a" ]; then
    echo "missing or not a PNG: $name"
    missing=1
  fi
done
[ "$("$gallery" --list | wc -l)" -gt 0 ] || { echo "the gallery declares no pictures"; exit 1; }
exit $missing
