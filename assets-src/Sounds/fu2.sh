# Fire ball: a soft whoomph.
. "$(dirname "$0")/lib.sh"
tone a.wav 0.45 brownnoise vol 1 fade 0.02 0.45 0.35
tone b.wav 0.45 sine 220:90 vol 0.6 fade 0 0.45 0.4
"$SOX" -m a.wav b.wav c.wav
finish c.wav lowpass 1800 overdrive 5 pad 0 0.25 reverb 20
