# Boss warning: a two-tone alarm, three times.
. "$(dirname "$0")/lib.sh"
tone hi.wav 0.3 square 880 vol 0.35 fade 0.01 0.3 0.05
tone lo.wav 0.3 square 660 vol 0.35 fade 0.01 0.3 0.05
"$SOX" hi.wav lo.wav hi.wav lo.wav hi.wav lo.wav alarm.wav
tone sub.wav 1.8 sine 110 vol 0.4 fade 0.1 1.8 0.4
"$SOX" -m alarm.wav sub.wav all.wav
finish all.wav lowpass 4000 pad 0 0.25 reverb 25
