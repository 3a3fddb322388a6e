# Thunder net: a crackling electric zap.
. "$(dirname "$0")/lib.sh"
tone a.wav 0.4 square 90 vol 0.5 fade 0 0.4 0.3
tone b.wav 0.4 whitenoise vol 0.6 fade 0 0.4 0.35
"$SOX" -m a.wav b.wav c.wav
finish c.wav tremolo 35 90 highpass 400 overdrive 10 echo 0.8 0.6 40 0.3
