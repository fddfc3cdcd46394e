#!/usr/bin/env bash
# cmake --install into a fresh prefix (with a blank in its name), then the
# installed cvmini in a virtual display: past the Welcome dialog, a practice
# session dealt and bidding started, until the cards are on the screen.
#   install_run.sh BUILD_DIR
set -euo pipefail
build=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
prefix="$tmp/Zelvo MiniBridge"

cmake --install "$build" --prefix "$prefix" >/dev/null

# The tree is complete: programs, texts, every card picture, icon, metainfo.
for f in bin/cvmini bin/cvsetup bin/cvtool bin/CV.INI bin/terms_en.TXT bin/help_en.htm \
         share/icons/hicolor/scalable/apps/com.zelvo.MiniBridge.svg \
         share/metainfo/com.zelvo.MiniBridge.metainfo.xml; do
  [ -e "$prefix/$f" ] || { echo "missing from the installed tree: $f"; exit 1; }
done
for s in 16 22 24 32 48 64 128 256; do
  png="$prefix/share/icons/hicolor/${s}x$s/apps/com.zelvo.MiniBridge.png"
  [ "$(identify -format %wx%h "$png")" = "${s}x$s" ] || { echo "bad icon $png"; exit 1; }
done
want=$(cd "$build/dist/card" && ls | sort | md5sum)
have=$(cd "$prefix/card" && ls | sort | md5sum)
[ "$want" = "$have" ] || { echo "card/ differs from the build's"; exit 1; }
appstreamcli validate --no-net "$prefix/share/metainfo/com.zelvo.MiniBridge.metainfo.xml" >/dev/null

# The installed game under Xvfb: a fraction of white card faces on the
# screen means the pictures were found and drawn.
# The display is the virtual X server, not the tests' offscreen one.
unset QT_QPA_PLATFORM
export HOME="$tmp/home"
mkdir -p "$HOME"
xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
  prefix=$1 shot=$2
  "$prefix/bin/cvmini" >/dev/null 2>&1 & pid=$!
  trap "kill $pid 2>/dev/null" EXIT
  white() { import -window root "$shot" 2>/dev/null &&
            convert "$shot" -fuzz 3% -fill black +opaque white -fill white -opaque white \
              -format "%[fx:mean > 0.01 ? 1 : 0]" info:; }
  # Generous waits: a loaded machine may take seconds for each window.
  wait_for() {
    for i in $(seq 600); do
      xdotool search --onlyvisible --name "$1" >/dev/null 2>&1 && return 0; sleep 0.1
    done
    return 1
  }
  wait_for "^Welcome$" || { echo "no Welcome dialog"; exit 1; }
  xdotool key Return
  wait_for "^Zelvo MiniBridge" || { echo "no main window"; exit 1; }
  # How to Play a Card opens over the table at the first start: closed.
  wait_for "^How to Play a Card$" || { echo "no How to Play window"; exit 1; }
  xdotool key Escape
  for i in $(seq 100); do
    xdotool search --onlyvisible --name "^How to Play a Card$" >/dev/null 2>&1 || break; sleep 0.1
  done
  sleep 0.3
  xdotool key alt+n p a
  sleep 0.5
  xdotool key Tab space
  for i in $(seq 120); do
    [ "$(white)" = 1 ] && { echo "cards drawn"; exit 0; }
    sleep 0.25
  done
  cp "$shot" "${TMPDIR:-/tmp}/install_run_failed.png" 2>/dev/null
  echo "no cards on the screen (last picture: ${TMPDIR:-/tmp}/install_run_failed.png)"; exit 1
' _ "$prefix" "$tmp/shot.png"
