#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# karteo-tool overview on a copy of a card file directory: the sequence overview with its index
# card, topic overviews, refusals and wrong calls. Usage: SCRIPT KARTEO_TOOL CARD_FILE_DIRECTORY
source "$(dirname "$0")/cli_test_bed.sh" "$@"
settings="${card_file%.tbo}.ini"
before=$(sha256sum "$card_file")
# stored ID: the record of a card, as the dump writes it (the front stands third).
stored() { "$tool" dump "$card_file" | grep "^\[\"$1\""; }
# holds LABEL ID TEXT: the stored record of the card holds the text.
holds() { stored "$2" | grep -qF -- "$3" || fail "$1: $(stored "$2" | head -c 300)"; }

expect 2 'Aufruf: karteo-tool' "$tool" overview
expect 2 'Aufruf: karteo-tool' "$tool" overview "$card_file" --symbol
expect 2 'Aufruf: karteo-tool' "$tool" overview "$card_file" --colour rot
expect 2 'Aufruf: karteo-tool' "$tool" overview "$card_file" --topic a --topic b --topic c --symbol o
expect 2 'kann nicht gelesen|abgelehnt' "$tool" overview "$work/kartei/none.tbo" --symbol o --group-symbol O
# A missing symbol is refused with the window's message, without a change.
expect 1 '^Auswahlsymbol fehlt\.$' "$tool" overview "$card_file" --group-symbol O
expect 1 '^Auswahlsymbol fehlt\.$' "$tool" overview "$card_file" --symbol o
expect 1 '^Symbol für Auswahlübersicht fehlt\.$' "$tool" overview "$card_file" --topic Rom
[ "$(sha256sum "$card_file")" = "$before" ] || fail "a refused overview changed the card table"

# The twelve learnable cards of the example: one page and its index card, which becomes the
# start card of the visual overview; the home card links to it.
expect 0 $'^000017\n000018$' "$tool" overview "$card_file" --symbol o --group-symbol card.bmp
[ -f "${card_file%.tbo}.tb~" ] || fail "overview saved without the automatic backup"
grep -q '^ID=000018' "$settings" || fail "the index card is not the visual overview start card"
expect 0 '^Karten: 18$' "$tool" check "$card_file"
holds "index header" 000018 '<index><font size=\"14\">Index Kartenübersicht<br><br>'
holds "index entry" 000018 '<a href=\"000017\"><img src=\"card.bmp\" border=\"0\"></a>    '
holds "page entry" 000017 '<a href=\"000003\">o</a>    <a href=\"000004\">o</a>    '
holds "home link" 000001 '<a href=\"000018\">Reihenfolgeübersicht</a>'

# A second run replaces the overview, and the home card keeps one link to the new index card.
expect 0 $'^000019\n000020$' "$tool" overview "$card_file" --symbol o --group-symbol O
expect 0 '^Karten: 18$' "$tool" check "$card_file"
links=$(stored 000001 | grep -o 'Reihenfolgeübersicht' | wc -l)
[ "$links" -eq 1 ] || fail "the home card holds $links overview links"

# A topic overview lists the card with the topic mark only.
sed -i 's|<font size="20"><b>Rom</b>|<topic="Rom"><font size="20"><b>Rom</b>|' "$card_file"
expect 0 '^000021$' "$tool" overview "$card_file" --topic Rom --symbol '*'
holds "topic overview" 000021 'Rom <br><br>             <a href=\"000011\">*</a>    "'
expect 0 '^000022$' "$tool" overview "$card_file" --topic Rom --topic Kaiser --symbol '*'
holds "two topics" 000022 'Rom - Kaiser <br><br>             "'
expect 1 'Ein Thema hat 1 bis 100 Zeichen' "$tool" overview "$card_file" --topic '' --symbol '*'

# The home card is the one the card file settings name (HOME/ID), as in the program's window,
# and reading the settings writes nothing into them.
sed -i '0,/^ID=000001/s//ID=000002/' "$settings"
expect 0 $'^000023\n000024$' "$tool" overview "$card_file" --symbol o --group-symbol O
holds "home link on HOME/ID" 000002 '<a href=\"000024\">Reihenfolgeübersicht</a>'
stored 000001 | grep -q '000024' && fail "the link went to card 000001, not to the home card"
grep -q '^\[ROW\]' "$settings" && fail "the overview wrote the sequence position"
finish
