#!/usr/bin/env bash
# The Debian package on this machine, by hand (it installs into /usr, so
# it is no part of the suite): built with CPack, checked with lintian,
# installed with dpkg -i, the game started from its menu entry with
# gtk-launch in a virtual display with HOME in a temporary folder, then
# removed with dpkg -r, which must leave no file of the package behind.
#   tests/setup/package_check.sh BUILD_DIR      (as root)
set -euo pipefail
build=$(cd "$1" && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "$*"; exit 1; }

(cd "$build" && cpack -G DEB >/dev/null)
deb=$(ls "$build"/zelvo-minibridge_*.deb | tail -1)
echo "== lintian $(basename "$deb")"
lintian "$deb" 2>&1 | grep -v 'running with root privileges' || true
lintian "$deb" 2>/dev/null | grep -q '^E:' && fail "lintian reports errors"

dpkg-query -W zelvo-minibridge >/dev/null 2>&1 && fail "zelvo-minibridge is installed already"
dpkg -i "$deb" >/dev/null
dpkg -L zelvo-minibridge > "$tmp/files"
echo "== installed $(grep -c . "$tmp/files") paths"

# The menu entry starts the game: its Welcome dialog shows, and it lays
# out the user's files under the XDG folders.
export HOME="$tmp/home"
mkdir -p "$HOME"
unset XDG_CONFIG_HOME XDG_DATA_HOME QT_QPA_PLATFORM
xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
  gtk-launch zelvo-minibridge >/dev/null 2>&1 || { echo "gtk-launch failed"; exit 1; }
  for i in $(seq 300); do
    w=$(xdotool search --onlyvisible --name "^Welcome$" 2>/dev/null | head -1)
    [ -n "$w" ] && break; sleep 0.1
  done
  [ -n "$w" ] || { echo "no Welcome dialog"; exit 1; }
  pid=$(xdotool getwindowpid "$w")
  echo "== started from the menu entry: $(readlink /proc/$pid/exe) (pid $pid)"
  xdotool key Return
  for i in $(seq 100); do
    xdotool search --onlyvisible --name "^Zelvo MiniBridge$" >/dev/null 2>&1 && break; sleep 0.1
  done
  import -window root "$HOME/../menu_started.png"
  kill "$pid"
'
[ -f "$HOME/.config/zelvo-minibridge/CV.INI" ] || fail "no CV.INI under XDG_CONFIG_HOME"
[ -f "$HOME/.local/share/zelvo-minibridge/MyHands/sample.hnd" ] || fail "no sample hands"
cp "$tmp/menu_started.png" "${TMPDIR:-/tmp}/package_menu_started.png"
echo "== user files: $(cd "$HOME" && find . -type f | sort | tr '\n' ' ')"

dpkg -r zelvo-minibridge >/dev/null
left=()
while read -r f; do
  [ -e "$f" ] || continue
  # Folders the package shares with others (/usr, /usr/share/icons ...).
  [ -d "$f" ] && [ -n "$(dpkg -S "$f" 2>/dev/null)" ] && continue
  left+=("$f")
done < "$tmp/files"
((${#left[@]} == 0)) || fail "left behind: ${left[*]}"
echo "== removed: no file of the package left"
