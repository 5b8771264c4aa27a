#!/bin/sh
# Seeds the PEQ file fuzzer with an EQ file of each kind, two measured curves and an EQ set.
# Usage: seed_peq_files.sh <corpus folder>
set -eu
corpus=$1
# First byte: 0 an EQ file, 1 a curve file, 2 an EQ set as raw values.
printf '\000Preamp: -3 dB\nFilter 1: ON PK Fc 1000 Hz Gain 3 dB Q 1.41\nFilter: OFF LSC Fc 105 Hz Gain 5.5 dB Q 0.7071\nFilter 3: ON LP Fc 18000 Hz\n' > "$corpus/line-text"
printf '\000id,enabled,type,freq,gain,q\n1,true,PK,1000,3,1.41\n2,off,HS,8000,-2,0.7\n0,true,PK,1,1,1\n' > "$corpus/comma-table"
printf '\000Index\tEnabled\tType\tFrequency\tGain\tQ\n1\t1\tHP\t30\t0\t0.7\n' > "$corpus/tab-table"
printf '\000Generic\nNumber  Enabled  Type  Frequency (Hz)  Gain (dB)  Q\n1  True  PK  1000  3  1.41\n2  True  None  0  0  0\nCompound_filters\n' > "$corpus/generic"
printf '\001* measured\nFrequency;Level\n20;80,5\n100;82\n500;84,25\n1000;85\n2000;84\n5000;83\n10000;80\n20000;70\n' > "$corpus/curve-semicolon"
printf '\001fre(Hz),raw(dB)\n20,1\n50,2\n200,3\n900,4\n1100,5\n4000,6\n9000,7\n19000,8\n' > "$corpus/curve-comma"
printf '\002\000\000\000\000\000\000\010\300\000\000\000\000\000\000\360\177\001\001\000\000\000\000\000\000\000\000\100\217\100\000\000\000\000\000\000\030\100\000\000\000\000\000\000\370\177\000' > "$corpus/set"
