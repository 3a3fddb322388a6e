# Coin: a bright two-note chime (E6 then B6) with a short shimmer.
. "$(dirname "$0")/lib.sh"
tone a.wav 0.07 square 1318.5 vol 0.35 fade 0 0.07 0.02
tone b.wav 0.30 square 1975.5 vol 0.35 fade 0 0.30 0.27
tone c.wav 0.30 sine 3951 vol 0.15 fade 0 0.30 0.28
"$SOX" -m b.wav c.wav bc.wav
"$SOX" a.wav bc.wav abc.wav
finish abc.wav lowpass 7000 pad 0 0.25 reverb 15
