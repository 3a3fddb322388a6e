# Shared by the sound recipes: each recipe is run as `sh recipe.sh OUT.ogg` inside a scratch folder,
# with $SOX naming the sox binary. Effects are mono 44.1 kHz; the music is stereo.
: "${SOX:=sox}"
OUT="$1"
set -e
R="-r 44100 -c 1 -b 16"
# tone FILE LEN SYNTH-ARGS... : one synthesised voice
tone() { f="$1"; l="$2"; shift 2; "$SOX" -n $R "$f" synth "$l" "$@"; }
# finish IN EFFECTS... : normalise to -3 dB and write the recipe's output
finish() { i="$1"; shift; "$SOX" "$i" "$OUT" "$@" gain -n -3; }
