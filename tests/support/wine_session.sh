# A private X display and a Wine prefix of their own under a temporary folder, for the tests that
# run the .exe under Wine; sourced after tools/windows_target.sh, which chose the Wine loader
# ($KELMORA_WINE); after it, $work is that folder, DISPLAY and WINEPREFIX point at them, and both end
# with the script.
work=$(mktemp -d)
xvfb_pid=
cleanup() {
  WINEPREFIX=$work/prefix wineserver -k 2>/dev/null || true
  [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do grep -q . "$work/display" && break; sleep 0.1; done
export DISPLAY=":$(head -n1 "$work/display")"
# Quiet, with no sound drivers to look for, nothing offered for .NET or HTML the game never uses,
# and no menu entries of this desktop made for the shortcuts an installer adds.
export WINEPREFIX=$work/prefix WINEDEBUG=-all
export WINEDLLOVERRIDES="winealsa.drv,winepulse.drv,winemenubuilder.exe=d;mscoree,mshtml="
started=$(date +%s)
# One Wine server for every test of the run.
mkdir -p "$WINEPREFIX"
wineserver -p
"$KELMORA_WINE" wineboot -i >/dev/null 2>&1
# Without a window manager Wine draws the frames itself; closing a managed window would wait 2 s.
"$KELMORA_WINE" reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1
echo "The Wine prefix was ready in $(($(date +%s) - started)) s"
