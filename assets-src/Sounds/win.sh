# Level passed: a fanfare, G4-C5-E5 then a held C major chord.
. "$(dirname "$0")/lib.sh"
tone n1.wav 0.14 square 392.0 vol 0.3 fade 0 0.14 0.04
tone n2.wav 0.14 square 523.25 vol 0.3 fade 0 0.14 0.04
tone n3.wav 0.14 square 659.25 vol 0.3 fade 0 0.14 0.04
tone c1.wav 1.3 square 523.25 vol 0.22 fade 0 1.3 0.9
tone c2.wav 1.3 square 659.25 vol 0.22 fade 0 1.3 0.9
tone c3.wav 1.3 square 783.99 vol 0.22 fade 0 1.3 0.9
tone c4.wav 1.3 triangle 261.63 vol 0.4 fade 0 1.3 0.9
"$SOX" -m c1.wav c2.wav c3.wav c4.wav chord.wav
"$SOX" n1.wav n2.wav n3.wav chord.wav all.wav
finish all.wav lowpass 5000 pad 0 0.25 reverb 35
