#!/usr/bin/env bash
# cmake --install into a fresh prefix (with a blank in its name) in the
# standard layout, made read-only; then the installed cvmini in a virtual
# display with HOME in a temporary folder: a team match on the sample
# hands, its first deal played through by the computer in every seat
# (demonstration mode) while cvauto plays the closed room from the same
# read-only tree. Every file the two programs write must be under the
# XDG folders, none in the tree.
#   install_run.sh BUILD_DIR
set -euo pipefail
build=$1
tmp=$(mktemp -d)
trap 'chmod -R u+w "$tmp"; rm -rf "$tmp"' EXIT
prefix="$tmp/Zelvo MiniBridge"
fail() { echo "$*"; exit 1; }

cmake --install "$build" --prefix "$prefix" >/dev/null

# The standard layout: programs, data, cards, icons, menu entry, metainfo.
share="$prefix/share/zelvo-minibridge"
for f in bin/cvmini bin/cvauto bin/cvsetup bin/cvtool \
         share/zelvo-minibridge/CV.INI share/zelvo-minibridge/INSTALLED \
         share/zelvo-minibridge/terms_en.TXT share/zelvo-minibridge/help_en.htm \
         share/zelvo-minibridge/MyHands/session8.hnd \
         share/applications/zelvo-minibridge.desktop \
         share/icons/hicolor/scalable/apps/com.zelvo.MiniBridge.svg \
         share/metainfo/com.zelvo.MiniBridge.metainfo.xml \
         share/doc/zelvo-minibridge/copyright share/doc/zelvo-minibridge/changelog.gz; do
  [ -e "$prefix/$f" ] || fail "missing from the installed tree: $f"
done
ls "$prefix/bin" | grep -qv '^cv' && fail "bin/ holds more than the programs: $(ls "$prefix/bin")"
for s in 16 22 24 32 48 64 128 256; do
  png="$prefix/share/icons/hicolor/${s}x$s/apps/com.zelvo.MiniBridge.png"
  [ "$(identify -format %wx%h "$png")" = "${s}x$s" ] || fail "bad icon $png"
done
want=$(cd "$build/dist/card" && ls | sort | md5sum)
have=$(cd "$share/card" && ls | sort | md5sum)
[ "$want" = "$have" ] || fail "card/ differs from the build's"
appstreamcli validate --no-net "$prefix/share/metainfo/com.zelvo.MiniBridge.metainfo.xml" >/dev/null
desktop-file-validate "$prefix/share/applications/zelvo-minibridge.desktop"

# Read-only, and without the marker: the mode follows from the write bits
# alone (root too, who could write all the same).
rm "$share/INSTALLED"
chmod -R a-w "$prefix"
before=$(cd "$prefix" && find . -printf '%p %s %T@\n' | sort)

# A user who has played an older version: CV.INI with a few keys of its
# own (demonstration mode, level 1, no How to Play window); the other keys
# are merged in at the start. The XDG variables unset: the defaults.
export HOME="$tmp/home"
unset QT_QPA_PLATFORM XDG_CONFIG_HOME XDG_DATA_HOME XDG_RUNTIME_DIR
config="$HOME/.config/zelvo-minibridge"
data="$HOME/.local/share/zelvo-minibridge"
mkdir -p "$config"
printf '[MiniBridge]\r\nPlayerMode=0\r\nPlayLevel=1\r\nShowInfo=0\r\n' > "$config/CV.INI"

xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
  set -u
  prefix=$1 shot=$2
  cd /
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
  wait_for "^Zelvo MiniBridge$" || { echo "no main window"; exit 1; }
  sleep 0.3
  # NewSession > Team Match > Load Hand From File: the dialog opens in the
  # hand folder under XDG_DATA_HOME, which holds the sample hands.
  xdotool key alt+n t l
  wait_for "^Load Hand File" || { echo "no hand-file dialog"; exit 1; }
  sleep 0.3
  xdotool type session8.hnd
  xdotool key Return
  for i in $(seq 100); do
    xdotool search --onlyvisible --name "^Load Hand File" >/dev/null 2>&1 || break; sleep 0.1
  done
  # The big button (Start Bidding, Start Play, Continue after each trick)
  # until the deal is scored; a fraction of white card faces on the screen
  # on the way means the pictures were found and drawn.
  w=$(xdotool search --onlyvisible --name "^Zelvo MiniBridge$" | head -1)
  cards=0
  for i in $(seq 200); do
    xdotool search --onlyvisible --name "^Score" >/dev/null 2>&1 && break
    xdotool mousemove --window "$w" 692 400 click 1
    sleep 0.2
    [ $cards = 1 ] || [ "$(white)" != 1 ] || cards=1
  done
  failed() { import -window root "${TMPDIR:-/tmp}/install_run_failed.png"
             echo "$1 (last picture: ${TMPDIR:-/tmp}/install_run_failed.png)"; exit 1; }
  [ $cards = 1 ] || failed "no cards on the screen"
  xdotool search --onlyvisible --name "^Score" >/dev/null 2>&1 || failed "the deal was not scored"
  echo "deal scored"
  # The closed room has 8 deals at level 1 to play; then NewSession > Exit
  # ends the match and writes its summary.
  for i in $(seq 300); do
    [ -n "$(sed -n 2p "$3/match/AUTORSLT.B8" 2>/dev/null)" ] && break; sleep 0.1
  done
  xdotool key Escape
  sleep 0.3
  xdotool key alt+n x
  for i in $(seq 100); do kill -0 $pid 2>/dev/null || exit 0; sleep 0.1; done
  echo "cvmini did not end"; exit 1
' _ "$prefix" "$tmp/shot.png" "$data"

# Nothing in the tree changed.
after=$(cd "$prefix" && find . -printf '%p %s %T@\n' | sort)
[ "$before" = "$after" ] || fail "the read-only tree changed: $(diff <(echo "$before") <(echo "$after"))"

# CV.INI: the user's keys kept, the shipped ones merged in.
grep -q '^PlayerMode=0' "$config/CV.INI" || fail "the user's PlayerMode is gone"
for k in SymbolNo Language CardFaceType LeadFromAK; do
  grep -q "^$k=" "$config/CV.INI" || fail "CV.INI lacks the shipped key $k"
done
# The sample hands, and the team match's files in match/.
cmp -s "$data/MyHands/session8.hnd" "$share/MyHands/session8.hnd" || fail "sample hands not copied"
for f in CLOSED.HND CLOSED.REC AUTOSTOP.FLG LASTSESS.2LG; do
  [ -s "$data/match/$f" ] || fail "no $f in the match folder"
done
for n in 1 2 3 4 5 6 7 8; do
  [ -n "$(sed -n 2p "$data/match/AUTORSLT.B$n" | tr -d '\r')" ] || fail "no closed-room result for deal $n"
done
[ "$(grep -c '<Hand Record>' "$data/match/CLOSED.REC")" = 8 ] || fail "CLOSED.REC lacks records"
# The summary: deal 1 played at the user's table (a contract, not the
# blank of a deal still to play), its closed room beside it.
line=$(sed -n 2p "$data/match/LASTSESS.2LG")
[ "${line:0:4}" != "    " ] && [ "${line:5:1}" != 4 ] || fail "deal 1 not played: [$line]"
[ "${line:25:1}" != 4 ] || fail "deal 1 has no closed-room result: [$line]"
echo "installed game played deal 1; closed room from the read-only tree; files under XDG folders"
