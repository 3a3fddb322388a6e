# Music: a calm, bouncy 32 s loop at 120 BPM in A minor (Am F C G, four times), with a pad, bass,
# plucked arpeggio and light drums. The reverb tail past the end is folded onto the start so the
# loop is seamless.
. "$(dirname "$0")/lib.sh"
S=0.125   # one sixteenth
# Notes of each chord: pad (3), bass root, arpeggio (4)
chord() {
    case "$1" in
        Am) echo "A3 C4 E4 A1 A4 C5 E5 A5" ;;
        F)  echo "F3 A3 C4 F1 F4 A4 C5 F5" ;;
        C)  echo "G3 C4 E4 C2 C5 E5 G5 C6" ;;
        G)  echo "G3 B3 D4 G1 G4 B4 D5 G5" ;;
    esac
}
silence() { "$SOX" -n $R "$1" trim 0 "$2"; }
for c in Am F C G; do
    set -- $(chord $c)
    tone p1.wav 2 triangle "$1" vol 0.10 fade 0.3 2 0.5
    tone p2.wav 2 triangle "$2" vol 0.10 fade 0.3 2 0.5
    tone p3.wav 2 triangle "$3" vol 0.10 fade 0.3 2 0.5
    "$SOX" -m p1.wav p2.wav p3.wav pad_$c.wav lowpass 1200
    tone b.wav 0.25 sawtooth "$4" vol 0.32 fade 0.005 0.25 0.12
    "$SOX" b.wav b.wav b.wav b.wav b.wav b.wav b.wav b.wav bass_$c.wav lowpass 500
    tone a0.wav $S pluck "$5" vol 0.22 fade 0 $S 0.06
    tone a1.wav $S pluck "$6" vol 0.22 fade 0 $S 0.06
    tone a2.wav $S pluck "$7" vol 0.22 fade 0 $S 0.06
    tone a3.wav $S pluck "$8" vol 0.22 fade 0 $S 0.06
    "$SOX" a0.wav a1.wav a2.wav a3.wav a2.wav a1.wav a2.wav a3.wav \
           a0.wav a2.wav a3.wav a2.wav a1.wav a2.wav a3.wav a1.wav arp_$c.wav
    silence r.wav $S
    "$SOX" a0.wav r.wav a2.wav r.wav a3.wav r.wav a2.wav a1.wav \
           a0.wav r.wav a3.wav r.wav a2.wav r.wav a1.wav a2.wav arq_$c.wav
done
# Drums: sixteen steps of kick, snare, hat and rest.
tone k.wav $S sine 150:42 vol 0.9 fade 0 $S 0.1
tone h.wav $S whitenoise vol 0.12 fade 0 $S 0.1 highpass 7000
tone sn1.wav $S whitenoise vol 0.35 fade 0 $S 0.11 bandpass 1800 1.2
tone sn2.wav $S sine 220:160 vol 0.3 fade 0 $S 0.1
"$SOX" -m sn1.wav sn2.wav s.wav
silence o.wav $S
"$SOX" k.wav o.wav h.wav o.wav s.wav o.wav h.wav k.wav k.wav o.wav h.wav o.wav s.wav o.wav h.wav h.wav drums.wav
# Sections of four bars (8 s): the first half plays the fuller arpeggio, the second the airy one.
"$SOX" pad_Am.wav pad_F.wav pad_C.wav pad_G.wav pad4.wav
"$SOX" bass_Am.wav bass_F.wav bass_C.wav bass_G.wav bass4.wav
"$SOX" arp_Am.wav arp_F.wav arp_C.wav arp_G.wav arpA4.wav
"$SOX" arq_Am.wav arq_F.wav arq_C.wav arq_G.wav arpB4.wav
"$SOX" drums.wav drums.wav drums.wav drums.wav drums4.wav
"$SOX" pad4.wav pad4.wav pad4.wav pad4.wav pad.wav
"$SOX" bass4.wav bass4.wav bass4.wav bass4.wav bass.wav
"$SOX" arpA4.wav arpB4.wav arpA4.wav arpB4.wav arp.wav
"$SOX" drums4.wav drums4.wav drums4.wav drums4.wav drums.wav
# Stereo: arpeggio echoes to the side, pad wide, bass and drums centred.
"$SOX" arp.wav -c 2 arp2.wav remix 1v0.8 1v0.5 lowpass 3200 echo 0.8 0.7 375 0.35 pad 0 3
"$SOX" pad.wav -c 2 pad2.wav remix 1v0.7 1v0.7 reverb 60 pad 0 3
"$SOX" bass.wav -c 2 bass2.wav remix 1 1 pad 0 3
"$SOX" drums.wav -c 2 drums2.wav remix 1 1 reverb 15 pad 0 3
"$SOX" -m arp2.wav pad2.wav bass2.wav drums2.wav long.wav
"$SOX" long.wav head.wav trim 0 32
"$SOX" long.wav tail.wav trim 32
"$SOX" -m -v 1 head.wav -v 1 tail.wav loop.wav trim 0 32
finish loop.wav
