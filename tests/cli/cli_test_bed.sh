# SPDX-License-Identifier: GPL-3.0-or-later
# What the karteo-tool test scripts share; sourced with the script's arguments KARTEO_TOOL and
# CARD_FILE_DIRECTORY. Sets tool, source_dir, name (the card file's name), work (a temporary
# directory removed at the end) and card_file (the card table of a copy of the directory in
# work/kartei), and counts passes and failures for `finish` (tests/support/shell_checks.sh).
source "$(dirname "${BASH_SOURCE[0]}")/../support/shell_checks.sh"
tool=$1
source_dir=$2
name=$(basename "$source_dir")
cp -r "$source_dir" "$work/kartei"
card_file="$work/kartei/$name.tbo"
