# Rocket explosion: a crunchy boom with a long low tail.
. "$(dirname "$0")/lib.sh"
tone a.wav 0.9 brownnoise vol 1 fade 0 0.9 0.8
tone b.wav 0.6 sine 110:30 vol 1 fade 0 0.6 0.55
tone c.wav 0.12 whitenoise vol 0.6 fade 0 0.12 0.1
"$SOX" -m a.wav b.wav c.wav d.wav
finish d.wav lowpass 1500 overdrive 15 pad 0 0.25 reverb 40
