# Which Windows build runs under Wine on this machine, and with which Wine loader; sourced after
# tools/packages.sh by every script that builds or runs the Windows program for the tests or ./run.
# The shipped kelmora.exe is 32-bit, and where the machine runs 32-bit programs it is the one that
# runs, under Debian's `wine`. Where the machine cannot (tools/runs-32-bit), or KELMORA_WINDOWS_64=1
# asks for it on a machine that runs both, a 64-bit build of the same source runs instead, under
# Wine's 64-bit loader called by its path: Debian's `wine` takes the 32-bit loader whenever wine32
# is installed, and that loader cannot start there. Sets:
#   KELMORA_WINDOWS_BITS      32 or 64
#   KELMORA_WINDOWS_RUN       the build folder whose programs run here, under the tree's root:
#                             build-windows, or build-windows/x64 for the 64-bit build
#   KELMORA_WINE              the Wine loader to call (exported, and as WINELOADER, which Wine uses
#                             for the programs it starts itself, msiexec's and shortcuts' among them)
#   KELMORA_WINE_PACKAGES     the Debian packages Wine needs here: wine32 only where it can run
#   KELMORA_WINDOWS_WHY       one line that says which build runs and why
if [ "${KELMORA_WINDOWS_64:-}" = 1 ]; then
  KELMORA_WINDOWS_BITS=64
  KELMORA_WINDOWS_WHY="KELMORA_WINDOWS_64=1 asks for the 64-bit path"
elif ! "$(dirname "${BASH_SOURCE[0]}")/runs-32-bit"; then
  KELMORA_WINDOWS_BITS=64
  KELMORA_WINDOWS_WHY="this machine runs no 32-bit program (its kernel has no IA-32 emulation)"
else
  KELMORA_WINDOWS_BITS=32
fi
if [ "$KELMORA_WINDOWS_BITS" = 64 ]; then
  KELMORA_WINDOWS_RUN=build-windows/x64
  KELMORA_WINE=/usr/lib/wine/wine64
  KELMORA_WINE_PACKAGES=(wine wine64 fonts-wine "${KELMORA_WINDOWS_64_PACKAGES[@]}")
  KELMORA_WINDOWS_WHY="The Windows program runs as a 64-bit build of the same source, under Wine's 64-bit loader, since $KELMORA_WINDOWS_WHY; the shipped 32-bit files are still built and checked."
  export WINELOADER=$KELMORA_WINE
else
  KELMORA_WINDOWS_RUN=build-windows
  KELMORA_WINE=wine
  KELMORA_WINE_PACKAGES=(wine wine64 wine32:i386 fonts-wine)
  KELMORA_WINDOWS_WHY="The Windows program runs as shipped, 32-bit, under Wine."
fi
export KELMORA_WINDOWS_BITS KELMORA_WINDOWS_RUN KELMORA_WINE
