# Boomerang launch: an airy swish rising and falling.
. "$(dirname "$0")/lib.sh"
tone a.wav 0.35 pinknoise vol 0.9 fade 0.08 0.35 0.2
tone b.wav 0.35 sine 600:1200 vol 0.2 fade 0.05 0.35 0.25
"$SOX" -m a.wav b.wav c.wav
finish c.wav bandpass 1500 1.2 tremolo 18 60
