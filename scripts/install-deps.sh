#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the look need, when any is missing.
set -euo pipefail
packages=(cmake ninja-build g++ pkg-config
          qt6-base-dev qt6-multimedia-dev libqt6multimedia6 qt6-qpa-plugins
          libcpp-httplib-dev libgtest-dev libbenchmark-dev
          qt6-translations-l10n desktop-file-utils
          fonts-dejavu-core fonts-liberation2 xvfb poppler-utils openssl unrtf clang-format)
# fonts-dejavu-core is Debian's usual interface font, the one the windows are laid out with; without it a
# bare system's fontconfig falls back to Liberation Mono, and the pages no longer fit their designed size.
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing: ${missing[*]}"
sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
