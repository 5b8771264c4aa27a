#!/bin/sh
# Seeds the manifest fuzzer with a few update manifests.
# Usage: seed_manifest.sh <corpus folder>
set -eu
corpus=$1
printf '{"Software":{"Linux":{"Version":"1.3.1","URL":"https://h/a.deb"}}}' > "$corpus/software"
printf '{"Device":{"ZQ40":{"Version":"1.0.7","URL":"https://h/ZQ40_FW_V1.zip","SHA256":"%s"}}}' \
  e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855 > "$corpus/device"
printf '{"Device":{"ZQ40":{"SHA256":12}},"Software":{"Mac":{"SHA256":" "}}}' > "$corpus/odd-digests"
printf '[{"Software":{}}]' > "$corpus/array"
