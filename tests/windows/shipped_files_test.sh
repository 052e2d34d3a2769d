#!/usr/bin/env bash
# What goes out to schools and parents: the zip holds the portable folder and nothing else, the
# SHA-256 sums beside the zip and the installer match them, the program is the 32-bit one every
# Windows runs, it needs no DLL beside Windows' own and stays small, the installer holds the same
# program and asks for nothing of any one user, the read-me is text Windows 7's Notepad shows
# rightly in all three languages, the licences are there, and the version information names the
# program, its company and copyright. These are files, checked as files: where the machine runs no
# 32-bit program, they are checked all the same.
# usage: shipped_files_test.sh <build-windows folder> <kelmora-version-info.exe>
set -euo pipefail
out=$1 version_info=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAILED: $*" >&2; failures=$((failures + 1)); }

zip_file=$(cd "$out" && ls kelmora-*-windows.zip) msi_file=$(cd "$out" && ls kelmora-*.msi)
(cd "$out" && sha256sum --quiet -c "$zip_file.sha256" "$msi_file.sha256") || fail "a SHA-256 sum does not match its file"
unzip -q "$out/$zip_file" -d "$work"
diff -r "$work/Kelmora" "$out/Kelmora" >/dev/null || fail "the zip does not hold the portable folder as built"
[ "$(ls "$work")" = Kelmora ] || fail "the zip holds more than the Kelmora folder: $(ls "$work")"
folder=$work/Kelmora
for file in kelmora.exe "Read me.txt" Licence.txt "Licences of the parts built in.txt" Bin/Image/0.jpg Bin/Melody/26.wav; do
  [ -f "$folder/$file" ] || fail "the zip has no Kelmora/$file"
done

[[ $(file -b "$folder/kelmora.exe") == "PE32 executable (GUI) Intel 80386"* ]] ||
  fail "kelmora.exe is not a 32-bit Windows program: $(file -b "$folder/kelmora.exe")"
# Windows 7's own DLLs, and nothing else: the C and C++ runtimes are linked in.
imports=$(i686-w64-mingw32-objdump -p "$folder/kelmora.exe" | awk '/DLL Name:/ { print tolower($3) }' | sort)
[ -n "$imports" ] || fail "kelmora.exe lists no imported DLL"
others=$(grep -vxE 'advapi32|comctl32|gdi32|kernel32|msvcrt|ole32|oleacc|oleaut32|shell32|user32|uxtheme|version|windowscodecs|winmm|ws2_32' \
  <<<"${imports//.dll/}" || true)
[ -z "$others" ] || fail "kelmora.exe needs DLLs that are not Windows' own: $others"
size=$(stat -c %s "$folder/kelmora.exe")
((size < 2 * 1024 * 1024)) || fail "kelmora.exe is $size bytes, over 2 MiB"

# The installer's tables: all users, no per-user folder or key, and the same program as the zip's.
msi=$out/$msi_file
[ "$(msiinfo export "$msi" Property | tr -d '\r' | awk -F'\t' '$1 == "ALLUSERS" { print $2 }')" = 1 ] ||
  fail "the installer does not install for all users (ALLUSERS is not 1)"
per_user=$(msiinfo export "$msi" Directory | tr -d '\r' |
  grep -E '^(AppDataFolder|LocalAppDataFolder|PersonalFolder|DesktopFolder|StartMenuFolder|StartupFolder)\b' || true)
[ -z "$per_user" ] || fail "the installer writes into a user's folder: $per_user"
hkcu=$(msiinfo export "$msi" Registry 2>/dev/null | tr -d '\r' | awk -F'\t' 'NR > 3 && $2 == 1' || true)
[ -z "$hkcu" ] || fail "the installer writes the user's registry: $hkcu"
mkdir "$work/msi"
msiextract -C "$work/msi" "$msi" >/dev/null
installed_exe=$(find "$work/msi" -name kelmora.exe)
[ -n "$installed_exe" ] && cmp -s "$installed_exe" "$folder/kelmora.exe" ||
  fail "the installer does not hold the zip's kelmora.exe"

# Notepad of Windows 7 takes a file for UTF-8 by its BOM, and breaks lines only at CR LF.
for text in "Read me.txt" Licence.txt "Licences of the parts built in.txt"; do
  [ "$(head -c 3 "$folder/$text" | od -An -tx1 | tr -d ' ')" = efbbbf ] || fail "$text does not begin with the UTF-8 BOM"
  iconv -f UTF-8 -t UTF-8 "$folder/$text" >/dev/null 2>&1 || fail "$text is not UTF-8"
  [ "$(tr -cd '\n' <"$folder/$text" | wc -c)" = "$(grep -c $'\r$' "$folder/$text")" ] ||
    fail "$text has a line that does not end in CR LF"
done
for heading in "=== РУССКИЙ" "=== УКРАЇНСЬКА" "=== ENGLISH"; do
  grep -q "^$heading " "$folder/Read me.txt" || fail "the read-me has no part headed $heading"
done
grep -q "GNU GENERAL PUBLIC LICENSE" "$folder/Licence.txt" && grep -q "Version 3, 29 June 2007" "$folder/Licence.txt" ||
  fail "Licence.txt is not the GPL, version 3"
for part in "mingw-w64" "GCC RUNTIME LIBRARY EXCEPTION"; do
  grep -q "$part" "$folder/Licences of the parts built in.txt" || fail "the built-in parts' licences leave out $part"
done

# Task Manager and the volume mixer name the program by its FileDescription.
info=$("$KELMORA_WINE" "$version_info" "$("$KELMORA_WINE" winepath -w "$folder/kelmora.exe")" | tr -d '\r')
value() { awk -F'\t' -v name="$1" '$1 == name { print $2 }' <<<"$info"; }
[ "$(value FileDescription)" = Kelmora ] || fail "FileDescription is '$(value FileDescription)', not Kelmora"
[ -n "$(value CompanyName)" ] || fail "the version information names no company"
[[ $(value LegalCopyright) == "© "[0-9][0-9][0-9][0-9]" "*"GPL-3.0-or-later"* ]] ||
  fail "the copyright line is '$(value LegalCopyright)'"

exit $((failures > 0))
