#!/bin/sh
# Seeds the device fuzzer with a few reports and triples.
# Usage: seed_device.sh <corpus folder>
set -eu
corpus=$1
# First byte: even for an input report, odd for a triple (then the slot number).
printf '\000\042\063\040\001\001\021\001\000\000\000\001\000\000\146\167\000' > "$corpus/report-auth"
printf '\000\042\063\040\001\001\000\000\000\000\000\001\000\000\146\167\000' > "$corpus/report-command-0"
printf '\001\007Output_HP@EQ@1@3\000Gain\000-2.5' > "$corpus/output-eq-band"
printf '\001\007Output_HP@CH@0\000EqSwitch\000On' > "$corpus/output-channel"
printf '\001\005Loopback_LB34\000GAIN\000-6' > "$corpus/loopback-gain"
printf '\001\003Mixer_FX\000MixB_GainMRCL\0001234' > "$corpus/mixer"
printf '\001\011EQ_IN1@4\000Type\0002' > "$corpus/input-eq"
printf '\001\017HIFI_Widget\000EqDataGainL\0000@-35' > "$corpus/hifi-eq"
printf '\001\016AudioBoost\000Type\0004' > "$corpus/audio-boost"
