#!/usr/bin/env bash
# Writes short sounds in every WAVE encoding people make, as sox makes them, into the folder given:
# tests/support/make_sounds.sh <folder> [<folder of sox's own 16-bit reading of each>]
# The folder's unplayable/ holds encodings no view plays (GSM 6.10). Each sound lasts
# $KELMORA_SOUND_SECONDS, 0.4 s unless set.
set -euo pipefail
out="$1"
decoded="${2:-}"
seconds="${KELMORA_SOUND_SECONDS:-0.4}"
mkdir -p "$out/unplayable"
[ -n "$decoded" ] && mkdir -p "$decoded"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# A rising tone with a chord under it, loud but short of full scale, of the given rate and channels.
source_sound() {  # rate channels
  local file="$work/source_$1_$2.wav"
  [ -f "$file" ] || sox -D -n -r "$1" -c "$2" -b 16 "$file" synth "$seconds" sine 300-1200 sine 440 sine 660 gain -6
  echo "$file"
}

# name rate channels sox-output-options...
make() {
  local name="$1" rate="$2" channels="$3"
  shift 3
  sox -D "$(source_sound "$rate" "$channels")" "$@" "$out/$name.wav"
  [ -z "$decoded" ] || sox -D "$out/$name.wav" -e signed-integer -b 16 -t wavpcm "$decoded/$name.wav"
}

make pcm_8bit 22050 1 -e unsigned-integer -b 8
make pcm_16bit 22050 1 -e signed-integer -b 16
make pcm_24bit 22050 1 -t wavpcm -e signed-integer -b 24
make pcm_32bit 22050 1 -t wavpcm -e signed-integer -b 32
make extensible_pcm_24bit 44100 2 -e signed-integer -b 24
make float_32bit 22050 1 -t wavpcm -e floating-point -b 32
make float_64bit 22050 1 -t wavpcm -e floating-point -b 64
make extensible_float_32bit 48000 2 -e floating-point -b 32
make mu_law 8000 1 -e u-law
make a_law 8000 1 -e a-law
make ima_adpcm 22050 1 -e ima-adpcm
make ms_adpcm 22050 1 -e ms-adpcm
make stereo_ima_adpcm 44100 2 -e ima-adpcm
make stereo_ms_adpcm 44100 2 -e ms-adpcm
make stereo_16bit_11khz 11025 2 -e signed-integer -b 16
make surround_5_1 48000 6 -e signed-integer -b 16
make channels_8_96khz 96000 8 -e signed-integer -b 24
make rate_192khz 192000 1 -e signed-integer -b 16
sox -D "$(source_sound 8000 1)" -e gsm-full-rate "$out/unplayable/gsm.wav"
