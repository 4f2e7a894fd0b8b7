#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the example card files that ship with Karteo: draws the pictures (ImageMagick), speaks
# the French words (espeak-ng, sox) and writes the card tables with the program's own code.
# The results are committed; run this again after changing the example cards.
# Usage: examples/make-examples.sh [BUILD_DIR]   (BUILD_DIR holds src/cli/karteo-tool)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
tool=${1:-build}/src/cli/karteo-tool
picture=$here/beispiel/Picture
sound=$here/beispiel/Sound
mkdir -p "$picture" "$sound"

# Small drawings, 160 x 120 pixels. -strip keeps the files free of dates, so that making them
# again gives the same bytes. BMP pictures use a palette to stay small.
draw() {  # draw FILE BACKGROUND DRAWING...
  local file=$1 background=$2
  shift 2
  local options=(-strip)
  case "$file" in
    *.bmp) options+=(-type Palette BMP3:"$picture/$file") ;;
    *) options+=(-quality 85 "$picture/$file") ;;
  esac
  convert -size 160x120 "xc:$background" "$@" "${options[@]}"
}

draw haus.bmp '#bfe3ff' \
  -fill '#3c8c3c' -draw 'rectangle 0,100 160,120' \
  -fill '#f2d9a6' -stroke '#6b4a2b' -draw 'rectangle 40,55 120,105' \
  -fill '#c0392b' -draw 'polygon 30,57 80,18 130,57' \
  -fill '#7a4e2d' -draw 'rectangle 72,75 90,105' \
  -fill '#ffffff' -draw 'rectangle 48,65 64,80' -draw 'rectangle 98,65 114,80'
draw sonne.jpg '#8fd0ff' \
  -stroke '#ffb300' -strokewidth 5 \
  -draw 'line 80,8 80,28' -draw 'line 80,92 80,112' -draw 'line 28,60 48,60' \
  -draw 'line 112,60 132,60' -draw 'line 44,24 58,38' -draw 'line 102,82 116,96' \
  -draw 'line 116,24 102,38' -draw 'line 58,82 44,96' \
  -stroke none -fill '#ffd600' -draw 'circle 80,60 80,32'
draw baum.bmp '#dff3ff' \
  -fill '#4caf50' -draw 'rectangle 0,105 160,120' \
  -fill '#7b4a22' -draw 'rectangle 72,62 88,108' \
  -fill '#2e7d32' -draw 'circle 80,45 80,12' -draw 'circle 58,60 58,40' -draw 'circle 102,60 102,40'
draw fisch.jpg '#1e6fb8' \
  -fill '#ff8f00' -draw 'ellipse 72,60 42,24 0,360' \
  -draw 'polygon 108,60 140,36 140,84' \
  -fill '#ffffff' -draw 'circle 50,54 50,47' -fill '#000000' -draw 'circle 50,54 50,51' \
  -fill '#bde0fe' -draw 'circle 30,26 30,22' -draw 'circle 22,14 22,11'
draw stern.jpg '#0d1b4c' \
  -fill '#ffe066' -stroke '#ffb300' -strokewidth 2 \
  -draw 'polygon 80,10 92,46 130,46 99,68 111,105 80,83 49,105 61,68 30,46 68,46' \
  -stroke none -fill '#ffffff' -draw 'circle 20,20 20,18' -draw 'circle 140,98 140,96'
draw blume.bmp '#f4fff0' \
  -stroke '#2e7d32' -strokewidth 4 -draw 'line 80,64 80,116' \
  -stroke none -fill '#66bb6a' -draw 'ellipse 94,96 14,6 0,360' \
  -fill '#e91e63' -draw 'circle 80,34 80,20' -draw 'circle 60,48 60,34' \
  -draw 'circle 100,48 100,34' -draw 'circle 66,68 66,56' -draw 'circle 94,68 94,56' \
  -fill '#ffd600' -draw 'circle 80,52 80,42'

# The title picture of the start card: a stack of index cards and the name.
convert -size 300x110 'xc:#000080' -strip \
  -fill '#d9d9c8' -stroke '#444444' -draw 'roundrectangle 30,18 110,78 6,6' \
  -fill '#ecece0' -draw 'roundrectangle 22,26 102,86 6,6' \
  -fill '#fffdeb' -draw 'roundrectangle 14,34 94,94 6,6' \
  -stroke '#c85050' -strokewidth 2 -draw 'line 20,50 88,50' \
  -stroke '#7896c8' -strokewidth 1 -draw 'line 20,62 88,62' -draw 'line 20,72 88,72' \
  -draw 'line 20,82 88,82' \
  -stroke none -fill '#ffffff' -font Helvetica-Bold -pointsize 40 -annotate +120+66 'Karteo' \
  -fill '#bcd2ff' -font Helvetica -pointsize 14 -annotate +122+88 'Lernen mit Karteikarten' \
  -quality 85 "$picture/karteo.jpg"

# The French words, spoken slowly, as small 8-bit mono wave files.
speak() {  # speak FILE TEXT
  local raw
  raw=$(mktemp --suffix=.wav)
  espeak-ng -v fr -s 120 -w "$raw" "$2"
  sox "$raw" -D -r 11025 -c 1 -b 8 "$sound/$1"  # -D: no dither, the same bytes each time
  rm -f "$raw"
}
speak maison.wav "la maison"
speak soleil.wav "le soleil"
speak arbre.wav "l'arbre"
speak poisson.wav "le poisson"
speak etoile.wav "l'étoile"
speak fleur.wav "la fleur"

"$tool" make-examples "$here"
