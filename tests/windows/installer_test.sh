#!/usr/bin/env bash
# The installer for schools under Wine's msiexec, as school IT runs it: a silent install puts the
# game, its demo Bin and its texts in place with one Start-menu shortcut, and registers the name,
# publisher, version and icon that Apps & Features shows; the shortcut starts the game in the
# install folder and its window shows; a newer version replaces the older one; a silent uninstall
# leaves nothing behind. Nothing is written for any one user.
# usage: installer_test.sh <installer.msi> <portable folder it was made from> <icon>
set -euo pipefail
source tests/windows/game_window.sh
msi=$1 folder=$2 icon=$3
begin_test

uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall'
# Every file and folder of the Wine prefix's drive but its temporary ones, and but Windows Installer's
# own cache folder, which every Windows has and Wine makes at its first install (what is in it counts).
files_now() {
  (cd "$WINEPREFIX/drive_c" && find . | grep -v -i -e '/temp/' -e '/temp$' -e '^\./windows/Installer$' | LC_ALL=C sort)
}
# What the registry holds of Kelmora: under the machine's and under the user's keys.
machine_entries() {
  for key in "$uninstall_key" 'HKLM\Software\Classes\Installer' 'HKLM\Software\Microsoft\Windows\CurrentVersion\Installer'; do
    "$KELMORA_WINE" reg query "$key" /s 2>/dev/null | tr -d '\r'
  done | grep -i kelmora || true
}
user_entries() { "$KELMORA_WINE" reg query 'HKCU\Software' /s 2>/dev/null | tr -d '\r' | grep -i kelmora || true; }
# A value of Kelmora's entry in the list of installed programs, one line per entry found.
installed_value() {
  "$KELMORA_WINE" reg query "$uninstall_key" /s 2>/dev/null | tr -d '\r' | awk -v want="$1" '
    /^HKEY/ { if (kelmora && value != "") print value; kelmora = 0; value = "" }
    $1 == "DisplayName" && $3 == "Kelmora" { kelmora = 1 }
    $1 == want { value = $0; sub(/^ *[^ ]+ +REG_[A-Z_]+ */, "", value); if (value == "") value = "(empty)" }
    END { if (kelmora && value != "") print value }'
}

before=$work/before
files_now >"$before"
[ -z "$(machine_entries)" ] || fail "Kelmora is registered before it was installed"

echo "   a silent install"
"$KELMORA_WINE" msiexec /i "$msi" /qn || fail "msiexec /i $msi /qn failed"
exe=$(find "$WINEPREFIX/drive_c" -path '*/Program Files*/Kelmora/kelmora.exe')
[ "$(wc -l <<<"$exe")" = 1 ] && [ -n "$exe" ] || fail "no single Program Files\\Kelmora\\kelmora.exe after the install: $exe"
installed=$(dirname "$exe")
cmp -s "$exe" "$folder/kelmora.exe" || fail "the installed kelmora.exe is not the one built"
for file in "Read me.txt" Licence.txt "Licences of the parts built in.txt"; do
  cmp -s "$installed/$file" "$folder/$file" || fail "the install folder has no $file as built"
done
diff -r "$installed/Bin" "$folder/Bin" >/dev/null || fail "the installed Bin is not the demo Bin"

for field in "DisplayName Kelmora" "Publisher The Kelmora authors" "DisplayVersion 1.0.0"; do
  [ "$(installed_value "${field%% *}")" = "${field#* }" ] ||
    fail "Apps & Features shows ${field%% *} '$(installed_value "${field%% *}")', not '${field#* }'"
done
product_icon=$("$KELMORA_WINE" reg query 'HKLM\Software\Classes\Installer\Products' /s 2>/dev/null | tr -d '\r' |
  awk '$1 == "ProductIcon" { sub(/^ *ProductIcon +REG_SZ +/, ""); print }')
[ -n "$product_icon" ] && cmp -s "$("$KELMORA_WINE" winepath -u "$product_icon" 2>/dev/null)" "$icon" ||
  fail "Apps & Features has no icon of Kelmora's: '$product_icon'"
[ -z "$(user_entries)" ] || fail "the install wrote to the user's registry: $(user_entries)"

echo "   the Start-menu shortcut"
# Wine's msiexec puts the all-users Start menu's shortcuts in the user's own Start menu; Windows puts
# them in the common one, as the package asks (ALLUSERS=1, checked above).
shortcuts=$(find "$WINEPREFIX/drive_c" -iname '*.lnk' -ipath '*/Start Menu/Programs/*' -newer "$before")
[ "$(wc -l <<<"$shortcuts")" = 1 ] && [[ $(basename "$shortcuts") == Kelmora.lnk ]] ||
  fail "not one Kelmora.lnk in the Start menu: $shortcuts"
new_user_files=$(comm -13 "$before" <(files_now) | grep -i '^\./users/' | grep -v -F "./${shortcuts#"$WINEPREFIX/drive_c/"}" |
  grep -v -i -e '/Start Menu$' -e '/Start Menu/Programs$' || true)
[ -z "$new_user_files" ] || fail "the install wrote into a user's folders: $new_user_files"
fields=$(python3 tests/windows/shortcut_fields.py "$shortcuts")
target=$(awk -F'\t' '$1 == "target" { print $2 }' <<<"$fields")
start_in=$(awk -F'\t' '$1 == "folder" { print $2 }' <<<"$fields")
[ "${target,,}" = "$("$KELMORA_WINE" winepath -w "$exe" | tr -d '\r' | tr '[:upper:]' '[:lower:]')" ] ||
  fail "the shortcut starts '$target', not the installed kelmora.exe"
[ "${start_in%\\}" != "" ] && [ "$("$KELMORA_WINE" winepath -u "$start_in" | tr -d '\r')" -ef "$installed" ] ||
  fail "the shortcut starts the game in '$start_in', not in the install folder"

echo "   the game started as the shortcut starts it"
KELMORA_EXE=$exe start_game "$("$KELMORA_WINE" winepath -u "$start_in" | tr -d '\r')" "$work/game.log"
await_window
close_game
((game_status == 0)) || fail "the installed game ended with status $game_status"

echo "   a newer version replaces it"
newer=$work/newer.msi
tools/make-msi "$folder" "$icon" 1.0.1 "$newer" 2>/dev/null
"$KELMORA_WINE" msiexec /i "$newer" /qn || fail "msiexec /i (the newer version) /qn failed"
[ "$(installed_value DisplayVersion)" = 1.0.1 ] ||
  fail "after the newer version, Apps & Features lists the versions $(installed_value DisplayVersion | tr '\n' ' ')"
cmp -s "$exe" "$folder/kelmora.exe" || fail "the newer version left no kelmora.exe"

echo "   a silent uninstall"
"$KELMORA_WINE" msiexec /x "$newer" /qn || fail "msiexec /x /qn failed"
left=$(comm -3 "$before" <(files_now))
[ -z "$left" ] || fail "the uninstall left these behind or took them away: $left"
[ -z "$(machine_entries)" ] || fail "the uninstall left Kelmora in the registry: $(machine_entries)"
[ -z "$(user_entries)" ] || fail "Kelmora is in the user's registry: $(user_entries)"
echo "   installed, started, replaced and removed cleanly"
