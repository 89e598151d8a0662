#!/usr/bin/env bash
# Copies the desktop build's assets into the page's folder in their download form: music as Ogg Vorbis,
# pictures palette-quantised, fonts cut to the scripts the game can show; the launcher icons go to a folder
# `icons` beside TO. The desktop's own copy is untouched.
# DENSE holds the art drawn for denser screens (sprites@2x, sprites@3x), which goes in beside the 1x set.
#   web/pack_assets.sh FROM TO [JOBS [DENSE]]
set -euo pipefail
FROM=$1
TO=$2
JOBS=${3:-3}
DENSE=${4:-}
for tool in oggenc pngquant pyftsubset; do
  command -v "$tool" >/dev/null || { echo "pack_assets: $tool is missing (scripts/web.sh installs it)" >&2; exit 1; }
done

rm -rf "$TO"
mkdir -p "$(dirname "$TO")"
cp -rL "$FROM" "$TO"
find "$TO" -name .stamp -delete
# The desktop's prepared picture copies are made for its window's scale; a page draws at the device's pixel ratio
# from the art it downloads, which they would only make larger.
rm -rf "$TO/prepared"
# The launcher icons are the page's (its manifest names them), not the game's: they go beside the data.
ICONS=$(dirname "$TO")/icons
rm -rf "$ICONS"
mkdir -p "$ICONS"
mv "$TO"/sprites/app/*.png "$ICONS"/
rm -rf "$TO/sprites/app"

if [ -n "$DENSE" ]; then
  for folder in "$DENSE"/sprites@*; do cp -r "$folder" "$TO/"; done
  find "$TO" -name .stamp -delete
fi

# A picture that also ships as QOI loads from the QOI (it decodes faster); its PNG twin would only be carried.
# The denser art keeps the PNG instead: there a QOI is three or four times the download.
find "$TO/sprites" -name '*.qoi' | while read -r q; do rm -f "${q%.qoi}.png"; done
find "$TO" -path "$TO/sprites@*" -name '*.qoi' -delete

# 256 colours with dithering: the pictures are soft gradients on a few hues, where the change does not show.
# A picture that would lose too much (quality under 80) or would not shrink keeps its full colours.
find "$TO"/sprites* -name '*.png' -print0 \
  | OMP_NUM_THREADS=1 xargs -0 -P "$JOBS" -n 16 pngquant --force --ext .png --quality=80-100 --speed 1 \
      --skip-if-larger --strip 2>/dev/null || true  # exit 98/99: a skipped picture, kept as it was

# The music loops as Ogg Vorbis: the game asks for NAME.wav and takes NAME.ogg when it is there. Quality 3 (about
# 110 kbit/s at the desktop's 44.1 kHz stereo) keeps them as the desktop plays them. The effects stay WAV: each is
# read when it first plays, in the middle of a move or a win, where decoding an Ogg would hold the frame.
for wav in "$TO"/sounds/background*.wav; do
  oggenc --quiet --quality 3 --output "${wav%.wav}.ogg" "$wav"
  rm "$wav"
done

# Latin, Greek and Cyrillic with the punctuation, arrows and symbols; what a player may type into a level name.
unicodes="U+0020-024F,U+0370-03FF,U+0400-04FF,U+1E00-1EFF,U+2000-206F,U+20A0-20CF,U+2100-214F,U+2190-21FF"
unicodes+=",U+2200-22FF,U+25A0-25FF,U+2600-27BF,U+FFFD"
for font in "$TO"/fonts/*.ttf; do
  pyftsubset "$font" --unicodes="$unicodes" --layout-features='*' --output-file="$font.cut" 2>/dev/null
  mv "$font.cut" "$font"
done
