# Main gun: a soft, short "pew" that the ship loops while it fires.
. "$(dirname "$0")/lib.sh"
tone a.wav 0.09 square 1400:500 vol 0.35 fade 0.002 0.09 0.06
tone b.wav 0.09 whitenoise vol 0.15 fade 0 0.09 0.08
"$SOX" -m a.wav b.wav c.wav
tone gap.wav 0.03 sine 0 vol 0
"$SOX" c.wav gap.wav d.wav
finish d.wav lowpass 4000 highpass 200
