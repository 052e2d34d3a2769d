#!/usr/bin/env bash
# Checks the Debian package with lintian: every tag is shown, an error fails.
# usage: lintian_check.sh <build-folder>
set -euo pipefail
package=$(ls "$1"/kelmora_1.0*_"$(dpkg --print-architecture)".deb)
lintian --fail-on error --display-info "$package"
