# Orbiting shield ball: a shimmering electric hum.
. "$(dirname "$0")/lib.sh"
tone a.wav 0.5 sawtooth 330 vol 0.3 fade 0.03 0.5 0.3
tone b.wav 0.5 sine 660:990 vol 0.3 fade 0.03 0.5 0.3
"$SOX" -m a.wav b.wav c.wav
finish c.wav lowpass 3000 tremolo 24 70 phaser 0.8 0.74 3 0.4 0.5 -t
