# Upgrade: a quick rising arpeggio C5-E5-G5-C6 with a sparkle on top.
. "$(dirname "$0")/lib.sh"
tone n1.wav 0.06 triangle 523.25 fade 0 0.06 0.02
tone n2.wav 0.06 triangle 659.25 fade 0 0.06 0.02
tone n3.wav 0.06 triangle 783.99 fade 0 0.06 0.02
tone n4.wav 0.35 triangle 1046.5 fade 0 0.35 0.3
tone s.wav 0.53 sine 2093:4186 vol 0.12 fade 0.1 0.53 0.3
"$SOX" n1.wav n2.wav n3.wav n4.wav arp.wav
"$SOX" -m arp.wav s.wav mix.wav
finish mix.wav pad 0 0.25 reverb 25
