#!/usr/bin/env bash
# Installs the Debian packages that building and running the program need, plus any named on
# the command line; does nothing (and needs no network) when all are present. Waits for another
# installation that holds dpkg's lock rather than failing.
set -euo pipefail

# qt6-l10n-tools brings lupdate and lrelease, qt6-tools-dev CMake's qt_add_translations for them,
# qt6-translations-l10n the words of Qt's own dialogs in each language.
packages=(
  cmake ninja-build g++
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev libgl-dev libfontconfig-dev libxcb1-dev
  libxcb-xinput-dev
  qt6-l10n-tools qt6-tools-dev qt6-translations-l10n
  fonts-liberation
  "$@"
)

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$package")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=()
[ "$(id -u)" -ne 0 ] && sudo=(sudo)
lock=(-o DPkg::Lock::Timeout=1200)
"${sudo[@]}" apt-get "${lock[@]}" update -q
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get "${lock[@]}" install -y -q \
  --no-install-recommends "${missing[@]}"
