#!/usr/bin/env bash
# Installs the build folder into a temporary prefix and checks the installed tree: the programs,
# the help pages, a desktop entry that desktop-file-validate accepts, the icon it names and the
# manual page of the batch tool.
#   tests/installazione.sh BUILD QT(0|1)
set -u
build=$1
qt=$2
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" > /dev/null || { echo "cmake --install failed"; exit 1; }
status=0
manca() { echo "missing from the installed tree: $1"; status=1; }
[ -x "$prefix/bin/orvento-cli" ] || manca bin/orvento-cli
if [ "$qt" = 1 ]; then [ -x "$prefix/bin/orvento" ] || manca bin/orvento; fi
[ -f "$prefix/share/orvento/guida/indice.html" ] || manca share/orvento/guida/indice.html
desktop="$prefix/share/applications/orvento.desktop"
if [ -f "$desktop" ]; then
  desktop-file-validate "$desktop" || { echo "desktop-file-validate refuses orvento.desktop"; status=1; }
  grep -qx 'Exec=orvento' "$desktop" || { echo "the desktop entry does not start orvento"; status=1; }
  icon=$(sed -n 's/^Icon=//p' "$desktop")
  [ -f "$prefix/share/icons/hicolor/scalable/apps/$icon.svg" ] || manca "the icon $icon.svg"
else
  manca share/applications/orvento.desktop
fi
# Every page the help links to is installed with it.
for page in "$prefix"/share/orvento/guida/*.html; do
  for link in $(grep -o 'href="[^"#:]*\.html' "$page" | sed 's/href="//'); do
    [ -f "$prefix/share/orvento/guida/$link" ] || manca "share/orvento/guida/$link (linked from $(basename "$page"))"
  done
done
# The manual page of the batch tool renders, without a warning from groff.
man1="$prefix/share/man/man1/orvento-cli.1"
if [ -f "$man1" ]; then
  pagina=$(LC_ALL=C.UTF-8 MANWIDTH=80 man -l "$man1" 2> "$prefix/man.err")
  if [ -s "$prefix/man.err" ] || ! grep -q '^ESEMPI' <<< "$pagina"; then
    echo "man -l does not render orvento-cli.1:"; cat "$prefix/man.err"; status=1
  fi
  avvisi=$(groff -man -ww -z -K utf8 "$man1" 2>&1)
  [ -z "$avvisi" ] || { echo "groff warns on orvento-cli.1: $avvisi"; status=1; }
else
  manca share/man/man1/orvento-cli.1
fi
# The installed batch tool runs from its installed path.
printf 'mostra finestre\n' | "$prefix/bin/orvento-cli" sessione - > /dev/null ||
  { echo "the installed orvento-cli does not run"; status=1; }
exit $status
