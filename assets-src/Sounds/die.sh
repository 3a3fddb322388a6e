# Ship destroyed: a falling growl over a noise burst, with a low thump.
. "$(dirname "$0")/lib.sh"
tone a.wav 1.1 sawtooth 520:55 vol 0.5 fade 0 1.1 0.8
tone b.wav 1.1 brownnoise vol 0.8 fade 0 1.1 1.0
tone c.wav 0.5 sine 120:35 vol 0.9 fade 0 0.5 0.45
"$SOX" -m a.wav b.wav c.wav d.wav
finish d.wav lowpass 2500 overdrive 8 pad 0 0.25 reverb 30
