#!/usr/bin/env bash
# Builds the Debian package from the build folder and unpacks it, fresh, into a folder of its own.
# usage: build_package.sh <build-folder> <root-folder>
set -euo pipefail
build=$1 root=$2
cmake --build "$build" --target package
package=$(ls "$build"/kelmora_1.0*_"$(dpkg --print-architecture)".deb)
rm -rf "$root"
dpkg-deb -x "$package" "$root"
echo "$package: $(stat -c %s "$package") bytes"
dpkg-deb -f "$package" Depends
