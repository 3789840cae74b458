#!/usr/bin/env bash
# Tumbolin-Designer: the program's own sound effects.
# Every WAV file in assets/Sound/ is made by this script, here and from
# scratch: tones and noises are synthesised with sox, speech is spoken by
# espeak-ng (German voice). No recorded or downloaded audio is used.
#
# Output format: PCM 16 bit, mono, 22050 Hz, peak normalised to -3 dBFS.
# The script is re-runnable; it overwrites its outputs.
#
# Usage: assets/tools/make-sounds.sh [output-folder]
#        (default output folder: assets/Sound next to this tools folder)

set -euo pipefail

for tool in sox espeak-ng; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "make-sounds.sh: '$tool' wurde nicht gefunden - bitte installieren." >&2
        exit 1
    fi
done

script_dir="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
out_dir="${1:-$script_dir/../Sound}"
mkdir -p "$out_dir"
out_dir="$(cd "$out_dir" && pwd)"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

RATE=22050
# -R: repeatable mode, so noise and dither are the same on every run.
SOX=(sox -R -V1)
# Intermediate files: 32-bit float, mono, 22050 Hz (plenty of headroom).
TMPFMT=(-r "$RATE" -c 1 -e floating-point -b 32)

# tmp: prints the name of a fresh intermediate file
tmp() { mktemp -p "$work" XXXXXX.wav; }

# gen OUT LENGTH SYNTH-ARGS... [-- EFFECTS...]
# Synthesises one mono piece; several waveforms in SYNTH-ARGS are mixed.
gen() {
    local out="$1" len="$2"; shift 2
    local synth=() fx=()
    while [ $# -gt 0 ] && [ "$1" != "--" ]; do synth+=("$1"); shift; done
    [ $# -gt 0 ] && shift
    fx=("$@")
    "${SOX[@]}" -r "$RATE" -n -e floating-point -b 32 "$out" \
        synth "$len" "${synth[@]}" remix - "${fx[@]}"
}

# silence OUT LENGTH
silence() {
    "${SOX[@]}" -n "${TMPFMT[@]}" "$1" trim 0 "$2"
}

# cat_ OUT IN...   (joins pieces one after the other)
cat_() {
    local out="$1"; shift
    "${SOX[@]}" "$@" "$out"
}

# mix_ OUT IN...   (plays pieces at the same time)
mix_() {
    local out="$1"; shift
    "${SOX[@]}" -m "$@" "$out"
}

# finish IN NAME  -> writes NAME into the output folder in the final format
finish() {
    "${SOX[@]}" "$1" -r "$RATE" -c 1 -e signed-integer -b 16 "$out_dir/$2" \
        fade t 0.003 0 0.01 norm -3
    echo "  $2"
}

# speak NAME TEXT [ESPEAK-OPTIONS...]
speak() {
    local name="$1" text="$2"; shift 2
    local raw; raw="$(tmp)"
    local t; t="$(tmp)"
    espeak-ng -v de -s 150 -p 50 "$@" -w "$raw" "$text"
    # cut away the leading and trailing silence, keep a tiny margin
    "${SOX[@]}" "$raw" "${TMPFMT[@]}" "$t" \
        silence 1 0.01 0.5% reverse silence 1 0.01 0.5% reverse pad 0.02 0.06
    finish "$t" "$name"
}

# Brass-like note: sawtooth stack, softened, with a short attack.
# brass OUT FREQ LENGTH
brass() {
    local f="$1" fr="$2" len="$3"
    gen "$f" "$len" sawtooth "$fr" sawtooth "$(awk -v x="$fr" 'BEGIN{print x*1.004}')" \
        square "$(awk -v x="$fr" 'BEGIN{print x*2}')" -- \
        lowpass 2600 lowpass 3200 gain -9 fade q 0.015 "$len" 0.04
}

# Bell-like tone: sine with two overtones and an exponential-ish decay.
# bell OUT FREQ LENGTH
bell() {
    local f="$1" fr="$2" len="$3"
    gen "$f" "$len" sine "$fr" sine "$(awk -v x="$fr" 'BEGIN{print x*2}')" \
        sine "$(awk -v x="$fr" 'BEGIN{print x*3.01}')" -- \
        gain -9 fade l 0.004 "$len" "$(awk -v x="$len" 'BEGIN{print x*0.9}')"
}

# Note frequencies
G4=392.00; C5=523.25; D5=587.33; E5=659.26; G5=783.99; A5=880.00
C6=1046.50; E6=1318.51; G6=1567.98

echo "Erzeuge Klänge in $out_dir"

# --- Attacke.wav: cavalry "charge" bugle call -------------------------------
a=()
for note in "$G4 0.13" "$C5 0.13" "$E5 0.13" "$G5 0.26" "$E5 0.13" "$G5 0.55"; do
    set -- $note
    p="$(tmp)"; brass "$p" "$1" "$2"; a+=("$p")
    g="$(tmp)"; silence "$g" 0.025; a+=("$g")
done
t="$(tmp)"; cat_ "$t" "${a[@]}"; finish "$t" "Attacke.wav"

# --- freiz_1.wav: cheerful little jingle ------------------------------------
a=()
for note in "$C6 0.11" "$E6 0.11" "$G6 0.11" "$E6 0.11" "$G6 0.11" "$C6 0.11" "$E6 0.11" "$G6 0.35"; do
    set -- $note
    p="$(tmp)"; bell "$p" "$1" "$2"; a+=("$p")
done
t="$(tmp)"; cat_ "$t" "${a[@]}"; finish "$t" "freiz_1.wav"

# --- siren.wav: rising and falling siren sweep ------------------------------
# (a falling sweep is the rising one reversed, so the joins stay smooth)
up="$(tmp)"; gen "$up" 0.4 sine 620:1250 sine 1240:2500 -- gain -8
dn="$(tmp)"; "${SOX[@]}" "$up" "$dn" reverse
t="$(tmp)"; cat_ "$t" "$up" "$dn" "$up" "$dn"
t2="$(tmp)"; "${SOX[@]}" "$t" "$t2" overdrive 6 lowpass 4000 fade q 0.03 0 0.08
finish "$t2" "siren.wav"

# --- tataa.wav: two-note fanfare "ta-taa" -----------------------------------
p1="$(tmp)"; brass "$p1" "$G4" 0.14
g="$(tmp)"; silence "$g" 0.04
p2="$(tmp)"; brass "$p2" "$C5" 0.55
p2h="$(tmp)"; brass "$p2h" "$E5" 0.55
p2m="$(tmp)"; mix_ "$p2m" "$p2" "$p2h"
t="$(tmp)"; cat_ "$t" "$p1" "$g" "$p2m"; finish "$t" "tataa.wav"

# --- bongo.wav: two bongo hits (high, then low) -----------------------------
bongo() {
    local f="$1" fr="$2"
    gen "$f" 0.2 sine "$fr/$(awk -v x="$fr" 'BEGIN{print x*0.8}')" \
        sine "$(awk -v x="$fr" 'BEGIN{print x*1.6}')" -- \
        gain -6 fade p 0.002 0.2 0.19
}
h1="$(tmp)"; bongo "$h1" 420
g="$(tmp)"; silence "$g" 0.04
h2="$(tmp)"; bongo "$h2" 300
t="$(tmp)"; cat_ "$t" "$h1" "$g" "$h2"; finish "$t" "bongo.wav"

# --- lachen.wav: laughing ---------------------------------------------------
speak "lachen.wav" "Ha ha ha ha!" -s 190 -p 70

# --- dubb.wav: low thump ----------------------------------------------------
t="$(tmp)"; gen "$t" 0.35 sine 110/38 sine 55/30 -- gain -6 lowpass 300 fade l 0.003 0.35 0.32
finish "$t" "dubb.wav"

# --- klopf.wav: two knocks on wood ------------------------------------------
knock() {
    local f="$1"
    local b; b="$(tmp)"; local n_; n_="$(tmp)"
    gen "$b" 0.09 sine 190/150 sine 420/330 -- gain -6 fade l 0.001 0.09 0.085
    gen "$n_" 0.04 brownnoise -- bandpass 900 600 gain -12 fade l 0.001 0.04 0.038
    mix_ "$f" "$b" "$n_"
}
k1="$(tmp)"; knock "$k1"
g="$(tmp)"; silence "$g" 0.12
k2="$(tmp)"; knock "$k2"
t="$(tmp)"; cat_ "$t" "$k1" "$g" "$k2"; finish "$t" "klopf.wav"

# --- ok.wav: positive two-tone chime ----------------------------------------
b1="$(tmp)"; bell "$b1" "$E5" 0.14
b2="$(tmp)"; bell "$b2" "$A5" 0.4
t="$(tmp)"; cat_ "$t" "$b1" "$b2"; finish "$t" "ok.wav"

# --- fanfare.wav: longer fanfare (about 1.5 s) ------------------------------
a=()
for note in "$G4 $D5 0.12" "$G4 $D5 0.12" "$G4 $D5 0.12" "$C5 $E5 0.36" "$G4 $D5 0.16" "$C5 $E5 0.06" "$C5 $G5 0.55"; do
    set -- $note
    lo="$(tmp)"; brass "$lo" "$1" "$3"
    hi="$(tmp)"; brass "$hi" "$2" "$3"
    m="$(tmp)"; mix_ "$m" "$lo" "$hi"; a+=("$m")
    g="$(tmp)"; silence "$g" 0.02; a+=("$g")
done
t="$(tmp)"; cat_ "$t" "${a[@]}"; finish "$t" "fanfare.wav"

# --- ouch.wav: short descending buzz (error) --------------------------------
t="$(tmp)"; gen "$t" 0.35 square 360:140 sawtooth 363:142 -- lowpass 1800 gain -10 fade q 0.005 0.35 0.08
finish "$t" "ouch.wav"

# --- Fehler.wav --------------------------------------------------------------
speak "Fehler.wav" "Fehler!"

# --- trompete.wav: short trumpet flourish (about 1 s) -----------------------
a=()
for note in "$C5 0.07" "$E5 0.07" "$G5 0.07" "$C6 0.14" "$G5 0.09" "$C6 0.5"; do
    set -- $note
    p="$(tmp)"; brass "$p" "$1" "$2"; a+=("$p")
    g="$(tmp)"; silence "$g" 0.015; a+=("$g")
done
t="$(tmp)"; cat_ "$t" "${a[@]}"
t2="$(tmp)"; "${SOX[@]}" "$t" "$t2" reverb 20 50 40
finish "$t2" "trompete.wav"

# --- tschüss.wav ---------------------------------------------------------------
speak "tschüss.wav" "Tschüss!"

# --- drumroll.wav: snare-like roll with a final accent (about 1 s) ---------
r="$(tmp)"; gen "$r" 0.85 whitenoise -- highpass 700 lowpass 7000 tremolo 24 95 gain -8 fade t 0.6 0.85 0.02
hit="$(tmp)"; gen "$hit" 0.25 whitenoise -- highpass 500 lowpass 6000 gain -4 fade l 0.001 0.25 0.24
body="$(tmp)"; gen "$body" 0.25 sine 200/160 -- gain -8 fade l 0.001 0.25 0.24
acc="$(tmp)"; mix_ "$acc" "$hit" "$body"
t="$(tmp)"; cat_ "$t" "$r" "$acc"; finish "$t" "drumroll.wav"

# --- start.wav: start signal (three short beeps, one long high beep) ----------
a=()
for k in 1 2 3; do
    p="$(tmp)"; gen "$p" 0.1 sine 660 sine 1320 -- gain -8 fade q 0.005 0.1 0.01; a+=("$p")
    g="$(tmp)"; silence "$g" 0.18; a+=("$g")
done
p="$(tmp)"; gen "$p" 0.5 sine 1320 sine 2640 -- gain -8 fade q 0.005 0.5 0.06; a+=("$p")
t="$(tmp)"; cat_ "$t" "${a[@]}"; finish "$t" "start.wav"

# --- clack.wav: short clack ---------------------------------------------------
c1="$(tmp)"; gen "$c1" 0.06 whitenoise -- bandpass 2200 1200 gain -6 fade l 0.0005 0.06 0.058
c2="$(tmp)"; gen "$c2" 0.06 sine 700/500 -- gain -10 fade l 0.0005 0.06 0.058
t="$(tmp)"; mix_ "$t" "$c1" "$c2"; finish "$t" "clack.wav"

# --- click.wav: very short click (40 ms) ------------------------------------
t="$(tmp)"; gen "$t" 0.04 whitenoise sine 3000 -- highpass 1500 gain -6 fade l 0.0003 0.04 0.037
finish "$t" "click.wav"

# --- clink.wav: glassy clink, slightly bent downwards ("wrong way") ---------
cl="$(tmp)"; gen "$cl" 0.45 sine 2600/2450 sine 4150/3900 sine 6650/6300 -- \
    gain -10 fade l 0.001 0.45 0.44
cl2="$(tmp)"; gen "$cl2" 0.45 sine 1950/1800 sine 3120/2900 -- \
    gain -10 fade l 0.001 0.45 0.44
g="$(tmp)"; silence "$g" 0.07
t="$(tmp)"; cat_ "$t" "$cl" "$g" "$cl2"
t2="$(tmp)"; "${SOX[@]}" "$t" "$t2" trim 0 0.7
finish "$t2" "clink.wav"

# --- speech -------------------------------------------------------------------
speak "gesichert.wav" "Gesichert!"
speak "geladen.wav" "Geladen!"
speak "echtstark.wav" "Echt stark!" -p 60
speak "begeistert.wav" "Ich bin begeistert!" -p 60

# --- rechnen.wav: computing blips -------------------------------------------
a=()
for fr in 1400 900 1800 1100 2100 800 1600 1250 1900 1000; do
    p="$(tmp)"; gen "$p" 0.05 square "$fr" -- lowpass 5000 gain -12 fade q 0.002 0.05 0.005; a+=("$p")
    g="$(tmp)"; silence "$g" 0.03; a+=("$g")
done
t="$(tmp)"; cat_ "$t" "${a[@]}"; finish "$t" "rechnen.wav"

# --- Hilfeblättern.wav: page turn rustle ----------------------------------------
p1="$(tmp)"; gen "$p1" 0.35 pinknoise -- bandpass 3200 2400 tremolo 31 55 gain -4 fade q 0.15 0.35 0.17
p2="$(tmp)"; gen "$p2" 0.08 whitenoise -- bandpass 1800 1200 gain -6 fade l 0.002 0.08 0.075
g="$(tmp)"; silence "$g" 0.28
p2d="$(tmp)"; cat_ "$p2d" "$g" "$p2"
t="$(tmp)"; mix_ "$t" "$p1" "$p2d"; finish "$t" "Hilfeblättern.wav"

speak "Wirklich löschen.wav" "Wirklich löschen?"
speak "Spielstand gelöscht.wav" "Spielstand gelöscht."
speak "Gesuchtes entdeckt.wav" "Gesuchtes entdeckt!"

# --- Nebelhorn.wav: low foghorn (about 1.5 s) ---------------------------------
t="$(tmp)"; gen "$t" 1.5 sawtooth 100:110 sawtooth 110.6 sawtooth 55 sine 110 -- \
    lowpass 500 lowpass 700 gain -10 fade q 0.18 1.5 0.35
t2="$(tmp)"; "${SOX[@]}" "$t" "$t2" reverb 30 50 60
finish "$t2" "Nebelhorn.wav"

echo "Fertig."
