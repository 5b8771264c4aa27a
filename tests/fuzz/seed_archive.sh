#!/bin/sh
# Seeds the archive fuzzer with a few firmware archives.
# Usage: seed_archive.sh <corpus folder>
set -eu
corpus=$1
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
