#!/usr/bin/env bash
# Sets up Orvane's voice on this machine.
#
#   scripts/setup_voice.sh [--with-whisper DIR] [--with-kokoro DIR] [--with-piper DIR]
#
# Always installs (when missing) the Debian packages of the local voice: spd-say with espeak-ng, the
# audio players paplay, aplay and ffplay, and the microphone recorders arecord, pw-record and parecord.
#
# The engines Orvane prefers are not Debian packages, and this script does NOT download them: fetch them
# yourself, then name the folder that holds each one and the script copies it where Orvane looks
# (~/.local/share/com.kelvaro.orvane/{stt,tts}):
#   --with-whisper DIR  voice input: DIR holds the whisper-cli program (with any lib*.so it needs beside
#                       it) and a model named ggml-*.bin                           → stt/
#   --with-kokoro DIR   voice output: DIR holds koko, checkpoints/kokoro-v1.0.onnx, data/voices-v1.0.bin
#                       and espeak-ng-data/                                          → tts/kokoro/
#   --with-piper DIR    voice output: DIR holds the piper program with the files beside it, and at least
#                       one voice model *.onnx (with its .onnx.json)                 → tts/piper/, tts/
set -euo pipefail

usage() {
  sed -n '4p' "$0" | sed 's/^# *//' >&2
  exit 2
}

whisper="" kokoro="" piper=""
while (($#)); do
  case "$1" in
    --with-whisper) (($# >= 2)) || usage; whisper=$2; shift 2 ;;
    --with-kokoro) (($# >= 2)) || usage; kokoro=$2; shift 2 ;;
    --with-piper) (($# >= 2)) || usage; piper=$2; shift 2 ;;
    -h|--help) sed -n '2,18p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
    *) usage ;;
  esac
done

fail() {
  echo "setup_voice: $*" >&2
  exit 1
}

# Checks every named engine before anything is installed or copied.
if [ -n "$whisper" ]; then
  [ -x "$whisper/whisper-cli" ] || fail "no executable whisper-cli in $whisper"
  compgen -G "$whisper/ggml-*.bin" >/dev/null || fail "no ggml-*.bin model in $whisper"
fi
if [ -n "$kokoro" ]; then
  [ -x "$kokoro/koko" ] || fail "no executable koko in $kokoro"
  for part in checkpoints/kokoro-v1.0.onnx data/voices-v1.0.bin espeak-ng-data/phontab; do
    [ -e "$kokoro/$part" ] || fail "no $part in $kokoro"
  done
fi
if [ -n "$piper" ]; then
  [ -x "$piper/piper" ] || fail "no executable piper in $piper"
  compgen -G "$piper/*.onnx" >/dev/null || fail "no *.onnx voice model in $piper"
fi

packages=(
  speech-dispatcher speech-dispatcher-espeak-ng espeak-ng  # spd-say
  pulseaudio-utils alsa-utils ffmpeg                       # paplay, parecord; aplay, arecord; ffplay
  pipewire-bin                                             # pw-record
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
fi

[ -n "${HOME:-}" ] || fail "HOME is not set"
data="$HOME/.local/share/com.kelvaro.orvane"

if [ -n "$whisper" ]; then
  mkdir -p "$data/stt"
  cp -f "$whisper/whisper-cli" "$whisper"/ggml-*.bin "$data/stt/"
  if compgen -G "$whisper/lib*.so*" >/dev/null; then cp -fP "$whisper"/lib*.so* "$data/stt/"; fi
  echo "Voice input: whisper-cli and its model are in $data/stt"
fi
if [ -n "$kokoro" ]; then
  mkdir -p "$data/tts/kokoro"
  cp -a "$kokoro/." "$data/tts/kokoro/"
  echo "Voice output: Kokoro is in $data/tts/kokoro"
fi
if [ -n "$piper" ]; then
  mkdir -p "$data/tts/piper"
  # The program and everything beside it go to tts/piper; the voice models to tts itself.
  (cd "$piper" && find . -mindepth 1 -maxdepth 1 ! -name '*.onnx' ! -name '*.onnx.json' -exec cp -a {} "$data/tts/piper/" \;)
  cp -f "$piper"/*.onnx "$data/tts/"
  if compgen -G "$piper/*.onnx.json" >/dev/null; then cp -f "$piper"/*.onnx.json "$data/tts/"; fi
  echo "Voice output: Piper is in $data/tts/piper, its voices in $data/tts"
fi

if [ -z "$whisper$kokoro$piper" ]; then
  echo "Voice: spd-say (espeak-ng), the players and the recorders are installed."
  echo "Kokoro, Piper and whisper-cli are not downloaded by this script; see scripts/setup_voice.sh --help."
fi
