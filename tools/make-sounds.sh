#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Makes QuellOrn's twelve sound cues in data/ from synthesised tones (sox) and
# speech (espeak-ng).
#
# Every cue comes out as 16-bit mono PCM WAVE at 22050 Hz, starts promptly,
# is normalised to -3 dBFS and ends with TAIL seconds of digital silence,
# because the audio sink swallows the last ~150 ms of a clip.
#
# Needs espeak-ng and sox:  apt-get install espeak-ng sox
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
out_dir=$(cd "$here/.." && pwd)/data

for tool in espeak-ng sox; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "make-sounds: '$tool' is missing; install it with: apt-get install espeak-ng sox" >&2
    exit 1
  fi
done

mkdir -p "$out_dir"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

RATE=22050
TAIL=0.32                 # trailing silence, seconds
# -R: fixed random seeds, -D: no dither, so remakes are identical and the
# silent tail stays exactly zero.
SOX=(sox -R -D -V2)
WORK=(-r "$RATE" -c 1 -b 32 -e floating-point)   # intermediate files
FINAL=(-r "$RATE" -c 1 -b 16 -e signed-integer)  # shipped files

calc() { awk "BEGIN { printf \"%.4f\", $1 }"; }

# note OUT START DUR FREQ [TIMBRE]
# One note that begins START seconds into OUT. FREQ is in Hz; the buzz and
# brass timbres also take a sweep such as 330-200.
note() {
  local out=$1 start=$2 dur=$3 freq=$4 timbre=${5:-bell}
  local gen shape
  case $timbre in
    bell)  gen=(synth "$dur" triangle "$freq" synth "$dur" sine mix "$(calc "$freq*2")")
           shape=(fade l 0.003 "$dur" "$(calc "$dur*0.9")") ;;
    pluck) gen=(synth "$dur" pluck "$freq")
           shape=(fade t 0 "$dur" "$(calc "$dur*0.3")") ;;
    soft)  gen=(synth "$dur" sine "$freq" synth "$dur" triangle mix "$freq")
           shape=(lowpass 1200 fade h 0.03 "$dur" "$(calc "$dur*0.5")") ;;
    brass) gen=(synth "$dur" sawtooth "$freq")
           shape=(lowpass 2200 lowpass 3500 fade h 0.02 "$dur" 0.06) ;;
    buzz)  gen=(synth "$dur" square "$freq")
           shape=(lowpass 1400 fade t 0.005 "$dur" 0.06) ;;
    *) echo "make-sounds: unknown timbre $timbre" >&2; exit 1 ;;
  esac
  # Drop the level before filtering so the filters have headroom.
  "${SOX[@]}" -n "${WORK[@]}" "$out" "${gen[@]}" gain -9 "${shape[@]}" pad "$start"
}

# speak OUT START VOICE PITCH SPEED TEXT
# espeak-ng speech, with the silence around it trimmed off.
speak() {
  local out=$1 start=$2 voice=$3 pitch=$4 speed=$5 text=$6
  espeak-ng -v "$voice" -p "$pitch" -s "$speed" -w "$out.raw.wav" "$text"
  "${SOX[@]}" "$out.raw.wav" "${WORK[@]}" "$out" \
    silence 1 0.005 -45d reverse silence 1 0.005 -45d reverse pad "$start"
}

# mix OUT [-v VOLUME] IN ...  (sox -m; each input may carry its own volume)
mix() {
  local out=$1; shift
  "${SOX[@]}" -m "$@" "${WORK[@]}" "$out"
}

# finish NAME IN: trim the lead-in, round off the end, normalise, add the
# silent tail and write data/NAME.
finish() {
  local name=$1 in=$2
  "${SOX[@]}" "$in" "${FINAL[@]}" "$out_dir/$name" \
    fade t 0 -0 0.015 silence 1 0.002 -50d gain -n -3 pad 0 "$TAIL"
  printf '  %-12s %ss\n' "$name" "$(soxi -D "$out_dir/$name")"
}

# A sparkle of two high plucks, laid under the cheers.
chime() {
  local out=$1 f1=$2 f2=$3
  note "$out.a.wav" 0    0.25 "$f1" pluck
  note "$out.b.wav" 0.07 0.30 "$f2" pluck
  mix "$out" "$out.a.wav" "$out.b.wav"
}

# Start-up: C major arpeggio on bells, ringing into a C chord.
make_tune() {
  local t=$tmp/tune
  note "$t.1.wav" 0    0.50 523.25
  note "$t.2.wav" 0.13 0.50 659.26
  note "$t.3.wav" 0.26 0.55 783.99
  note "$t.4.wav" 0.39 0.60 1046.50
  note "$t.5.wav" 0.39 0.60 1318.51
  mix "$t.wav" "$t.1.wav" "$t.2.wav" "$t.3.wav" "$t.4.wav" -v 0.6 "$t.5.wav"
  finish Qtune.wav "$t.wav"
}

# Right answer: a bright voice over a rising sparkle.
make_cheer() {
  local name=$1 voice=$2 pitch=$3 speed=$4 text=$5 f1=$6 f2=$7
  local t=$tmp/${name%.wav}
  chime "$t.chime.wav" "$f1" "$f2"
  speak "$t.voice.wav" 0.04 "$voice" "$pitch" "$speed" "$text"
  mix "$t.wav" -v 0.5 "$t.chime.wav" -v 1 "$t.voice.wav"
  finish "$name" "$t.wav"
}

# Wrong answer: a two-step falling buzzer.
make_buzzer() {
  local t=$tmp/buzzer
  note "$t.1.wav" 0    0.20 330-240 buzz
  note "$t.2.wav" 0.22 0.42 260-110 buzz
  mix "$t.wav" "$t.1.wav" "$t.2.wav"
  finish Qwrong.wav "$t.wav"
}

# Wrong answer: a low voice over a short low buzz.
make_wrong_voice() {
  local t=$tmp/wrongvoice
  note "$t.buzz.wav" 0 0.30 150-90 buzz
  speak "$t.voice.wav" 0.05 en-us+m3 25 150 "Wrong!"
  mix "$t.wav" -v 0.4 "$t.buzz.wav" -v 1 "$t.voice.wav"
  finish Qwrong2.wav "$t.wav"
}

# Wrong answer: a slow, deep grumble.
make_grumble() {
  local t=$tmp/grumble
  speak "$t.voice.wav" 0 en-us+m7 5 140 "Hmmm, no."
  finish Qgrumbl.wav "$t.voice.wav"
}

# 0 %: sad-trombone slide down, then an outraged "What?!".
make_dismay() {
  local t=$tmp/dismay
  note "$t.1.wav" 0    0.18 196.00 brass
  note "$t.2.wav" 0.20 0.18 185.00 brass
  note "$t.3.wav" 0.40 0.40 174.61-155.56 brass
  "${SOX[@]}" "$t.3.wav" "${WORK[@]}" "$t.3w.wav" tremolo 7 50
  speak "$t.voice.wav" 0.78 en-us+f3 90 170 "What?!"
  mix "$t.wav" "$t.1.wav" "$t.2.wav" "$t.3w.wav" -v 1.5 "$t.voice.wav"
  finish Q0.wav "$t.wav"
}

# 1-29 %: a slow minor sigh downwards.
make_sad() {
  local t=$tmp/sad
  note "$t.1.wav" 0    0.32 329.63 soft
  note "$t.2.wav" 0.25 0.32 261.63 soft
  note "$t.3.wav" 0.50 0.50 220.00 soft
  mix "$t.wav" "$t.1.wav" "$t.2.wav" "$t.3.wav"
  finish Qmosw.wav "$t.wav"
}

# 30-69 %: a level, non-committal "so-so".
make_soso() {
  local t=$tmp/soso
  note "$t.1.wav" 0    0.22 392.00 soft
  note "$t.2.wav" 0.22 0.22 392.00 soft
  speak "$t.voice.wav" 0.05 en-us 50 150 "So-so."
  mix "$t.wav" -v 0.5 "$t.1.wav" -v 0.5 "$t.2.wav" -v 1 "$t.voice.wav"
  finish Qhalf.wav "$t.wav"
}

# 70-99 %: a pleased "ta-daa" on bells.
make_pleased() {
  local t=$tmp/pleased
  note "$t.1.wav" 0    0.16 783.99
  note "$t.2.wav" 0.14 0.60 1046.50
  note "$t.3.wav" 0.14 0.60 1318.51
  note "$t.4.wav" 0.14 0.60 1567.98
  mix "$t.wav" "$t.1.wav" "$t.2.wav" "$t.3.wav" -v 0.7 "$t.4.wav"
  finish Qmost.wav "$t.wav"
}

# 100 %: brass fanfare, three pick-ups and a full C major chord.
make_fanfare() {
  local t=$tmp/fanfare
  note "$t.1.wav" 0    0.10 392.00 brass
  note "$t.2.wav" 0.12 0.10 392.00 brass
  note "$t.3.wav" 0.24 0.10 392.00 brass
  note "$t.4.wav" 0.36 0.75 523.25 brass
  note "$t.5.wav" 0.36 0.75 659.26 brass
  note "$t.6.wav" 0.36 0.75 783.99 brass
  note "$t.7.wav" 0.36 0.75 1046.50 bell
  mix "$t.wav" "$t.1.wav" "$t.2.wav" "$t.3.wav" "$t.4.wav" "$t.5.wav" "$t.6.wav" -v 0.8 "$t.7.wav"
  finish Q100.wav "$t.wav"
}

echo "Writing sound cues to $out_dir"
make_tune
make_cheer Qcool.wav  en-us+f3 75 175 "Cool!"    1567.98 2093.00
make_cheer Qgood.wav  en-us+m3 70 170 "Good!"    1318.51 1760.00
make_cheer Qgroov.wav en-us+f4 85 185 "Groovy!"  1760.00 2349.32
make_buzzer
make_wrong_voice
make_grumble
make_dismay
make_sad
make_soso
make_pleased
make_fanfare
