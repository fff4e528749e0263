#!/usr/bin/env bash
# Installs the Debian 12 packages the program builds, runs and tests with.
# Does nothing when they are all present.
set -euo pipefail

packages=(
  # build
  build-essential cmake ninja-build ccache pkg-config re2c lld
  # toolkit
  qt6-base-dev qt6-base-dev-tools qt6-tools-dev qt6-tools-dev-tools qt6-svg-dev
  qt6-l10n-tools qt6-image-formats-plugins qt6-translations-l10n libqt6svg6
  libgl-dev libqt6opengl6-dev libxkbcommon-dev
  # the help generator that builds help collections (the tests build theirs with it)
  qt6-documentation-tools
  # libraries
  libxml2-dev libxslt1-dev libjpeg62-turbo-dev libquazip1-qt6-dev zlib1g-dev
  libcurl4-openssl-dev libssl-dev
  # fonts with the metrics generated pages are laid out with
  fonts-liberation
  # the font the SWF compiler's font import is tested with
  fonts-dejavu-core
  # real servers and interpreters used by the tests
  python3 python3-pyftpdlib python3-openssl vsftpd php-cli php-mbstring
  # the tool the tests make servers' certificates and their authority with
  openssl
  # another unpacker reads the backup archives as the user's own tools would
  unzip
  # the libraries of pure-ftpd and ProFTPD, which the tests run unpacked (see fetch-test-ftp-servers.sh)
  libcap2 libpam0g libsodium23 libacl1 libhiredis0.14 libidn2-0 libmemcached11 libmemcachedutil2
  libpcre2-posix3
  # generated pages checked in a real browser
  chromium-headless-shell
  # the installed desktop entry checked as the desktop reads it
  desktop-file-utils
  # the spelling check of the interface texts and the manual
  hunspell hunspell-en-us hunspell-fr
  # the editor started on a virtual screen and photographed, its windows framed by a window manager
  xvfb x11-apps openbox
  # for the benchmark only: the mirroring FTP client the publication is timed against
  lftp
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

SUDO=
if [ "$(id -u)" -ne 0 ]; then
  if command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
    SUDO=sudo
  elif [ ${#missing[@]} -ne 0 ]; then
    echo "install-deps: missing Debian packages: ${missing[*]}"
    echo "install-deps: not root; run this first:" >&2
    echo "  sudo apt-get update && sudo apt-get install -y --no-install-recommends ${missing[*]}" >&2
    exit 1
  else
    # Nothing to install; the packaged FTP servers that the tests unpack need root to run anyway.
    exit 0
  fi
fi

# pure-ftpd and ProFTPD for the tests, unpacked beside the system rather than installed.
fetch_test_servers() {
  $SUDO bash "$(dirname "$0")/fetch-test-ftp-servers.sh" \
    || echo "install-deps: the packaged FTP servers could not be fetched; their tests will be skipped" >&2
}

if [ ${#missing[@]} -eq 0 ]; then
  fetch_test_servers
  exit 0
fi

echo "install-deps: missing Debian packages: ${missing[*]}"

export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"

# The tests start their own FTP server; the one the package installs as a service stays off.
if printf '%s\n' "${missing[@]}" | grep -qx vsftpd; then
  if command -v systemctl >/dev/null 2>&1 && [ -d /run/systemd/system ]; then
    $SUDO systemctl disable --now vsftpd || true
  else
    $SUDO service vsftpd stop >/dev/null 2>&1 || true
    $SUDO update-rc.d vsftpd disable >/dev/null 2>&1 || true
  fi
fi

fetch_test_servers
