# Virus pop 4: a bubbly pitch drop over a wet click.
. "$(dirname "$0")/lib.sh"
tone a.wav 0.24 sine 500:120 vol 0.8 fade 0 0.24 0.1
tone b.wav 0.05 whitenoise vol 0.5 fade 0 0.05 0.045
"$SOX" -m a.wav b.wav c.wav
finish c.wav lowpass 5000 pad 0 0.25 reverb 10
