#!/bin/sh
# Runs an update fuzzer for a bounded time on a scratch corpus seeded with a
# few manifests or firmware archives.
# Usage: run_fuzz_updates.sh <fuzzer> <dictionary> manifest|archive [seconds]
set -eu
fuzzer=$1
dictionary=$2
kind=$3
seconds=${4:-15}
corpus="${TMPDIR:-/tmp}/fuzz-$kind-corpus"
mkdir -p "$corpus"
if [ "$kind" = manifest ]; then
  printf '{"Software":{"Linux":{"Version":"1.3.1","URL":"https://h/a.deb"}}}' > "$corpus/software"
  printf '{"Device":{"ZQ40":{"Version":"1.0.7","URL":"https://h/ZQ40_FW_V1.zip","SHA256":"%s"}}}' \
    e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855 > "$corpus/device"
  printf '{"Device":{"ZQ40":{"SHA256":12}},"Software":{"Mac":{"SHA256":" "}}}' > "$corpus/odd-digests"
  printf '[{"Software":{}}]' > "$corpus/array"
else
  python3 - "$corpus" <<'PYTHON'
import sys, zipfile
corpus = sys.argv[1]
def archive(name, members):
    with zipfile.ZipFile(f"{corpus}/{name}", "w") as z:
        for path, data, mode, method in members:
            info = zipfile.ZipInfo(path)
            info.create_system = 3
            info.external_attr = mode << 16
            info.compress_type = method
            z.writestr(info, data)
image = bytes(range(256)) * 4
archive("stored", [("ZQ40_FW_V1.bin", image, 0o100644, zipfile.ZIP_STORED)])
archive("deflated", [("docs/", b"", 0o40755, zipfile.ZIP_STORED),
                     ("docs/readme.txt", b"read me", 0o100644, zipfile.ZIP_DEFLATED),
                     ("ZQ40_FW_V1.bin", image, 0o100644, zipfile.ZIP_DEFLATED)])
archive("link", [("ZQ40_FW_V1.bin", b"/etc/passwd", 0o120777, zipfile.ZIP_STORED)])
archive("climbing", [("../ZQ40_FW_V1.bin", image, 0o100644, zipfile.ZIP_STORED)])
PYTHON
fi
exec "$fuzzer" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -print_final_stats=1 \
    -dict="$dictionary" "$corpus"
