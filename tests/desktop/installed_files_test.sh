# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a temporary prefix, stripped as the package is, and checks what the
# desktop reads there. Arguments: BUILD_DIR SOURCE_DIR.
source "$(dirname "$0")/../support/shell_checks.sh"
build=$1
source_dir=$2
prefix=$work/usr

cmake --install "$build" --prefix "$prefix" --strip >"$work/install.log" 2>&1 ||
  { cat "$work/install.log"; exit 1; }
share=$prefix/share
desktop=$share/applications/de.karteo.karteo.desktop
metainfo=$share/metainfo/de.karteo.karteo.metainfo.xml

check "desktop entry valid: $(desktop-file-validate "$desktop" 2>&1)" desktop-file-validate "$desktop"
check "desktop entry opens card tables" grep -qx 'MimeType=application/x-karteo-cardfile;' "$desktop"
appstream=$(appstreamcli validate --pedantic --no-net "$metainfo" 2>&1)
check "metainfo valid, pedantic, without a note: $appstream" \
  bash -c "appstreamcli validate --pedantic --no-net '$metainfo' >/dev/null && ! grep -Eq '^[EWIP]: ' <<<'$appstream'"
version=$(sed -n 's/^project(karteo VERSION \([0-9.]*\).*/\1/p' "$source_dir/CMakeLists.txt")
check "metainfo names the release $version" grep -q "<release version=\"$version\"" "$metainfo"

# The file type, as a desktop looks it up: the MIME database and the default application.
update-mime-database "$share/mime" >/dev/null 2>&1
update-desktop-database "$share/applications" >/dev/null 2>&1
export XDG_DATA_HOME=$work/nobody XDG_DATA_DIRS=$share XDG_CONFIG_HOME=$work/config
cp "$source_dir/examples/beispiel/beispiel.tbo" "$work/kartei.tbo"
cp "$source_dir/examples/beispiel/beispiel.tbo" "$work/KARTEI.TBO"
cp "$source_dir/examples/beispiel/beispiel.tbo" "$work/kartei-ohne-endung"
for file in kartei.tbo KARTEI.TBO kartei-ohne-endung; do
  type=$(xdg-mime query filetype "$work/$file" 2>&1)
  check "$file is a card file to the desktop, not '$type'" test "$type" = application/x-karteo-cardfile
done
printf 'ID\017Topic\017\r\n' >"$work/other-table"
type=$(xdg-mime query filetype "$work/other-table" 2>&1)
check "a table without the card columns is no card file ($type)" test "$type" != application/x-karteo-cardfile
default=$(xdg-mime query default application/x-karteo-cardfile 2>&1)
check "card files open with Karteo, not '$default'" test "$default" = de.karteo.karteo.desktop
unset XDG_DATA_HOME XDG_DATA_DIRS XDG_CONFIG_HOME

# The manual pages: installed, free of formatter warnings, and saying what --help says.
for program in karteo karteo-tool; do
  page=$share/man/man1/$program.1.gz
  check "$program(1) installed" test -s "$page"
  warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$page" 2>&1 >/dev/null)
  check "$program(1) formats without warnings: $warnings" test -z "$warnings"
done
tool=$prefix/bin/karteo-tool
for command in $("$tool" --help | sed -n 's/^  \([a-z][a-z-]*\) .*/\1/p'); do
  usage=$("$tool" "$command" --help | head -n 1 | sed 's/^Aufruf: //')
  shown=$(LC_ALL=C.UTF-8 MANWIDTH=400 man -E UTF-8 -l "$share/man/man1/karteo-tool.1.gz" 2>/dev/null |
          sed 's/^ *//' | grep -cxF -- "$usage")
  check "karteo-tool(1) shows the usage of $command as --help does" test "$shown" -ge 1
done
check "bash completion installed" test -s "$share/bash-completion/completions/karteo-tool"
commands=$(bash -c "source '$share/bash-completion/completions/karteo-tool'; PATH='$prefix/bin':\$PATH;
  COMP_WORDS=(karteo-tool re); COMP_CWORD=1; _karteo_tool; echo \${COMPREPLY[*]}" 2>&1)
check "bash completes the commands from the tool's help ($commands)" test "$commands" = "reindex remove-marked render renumber reset-stats retention"

# Relocatable: no path of this machine's source or build tree in what is installed.
for binary in "$prefix/bin/karteo" "$prefix/bin/karteo-tool"; do
  found=$(strings -a "$binary" | grep -F -e "$source_dir" -e "$build" | head -n 3)
  check "$(basename "$binary") holds no build machine path: $found" test -z "$found"
done
found=$(grep -rlF -e "$source_dir" -e "$build" "$prefix" | head -n 3)
check "no installed file names the build machine's paths: $found" test -z "$found"

finish
