#!/usr/bin/env bash
# Unpacks Debian's pure-ftpd and ProFTPD (with its TLS module) for the tests, which start them
# on 127.0.0.1. They are not installed: as packages they conflict with vsftpd, which the tests
# also run. install-deps.sh installs the libraries they need. Does nothing when they are there.
set -euo pipefail

dir="${QV_FTP_SERVERS_DIR:-/var/cache/quorvastelle/ftp-servers}"
packages=(pure-ftpd proftpd-core proftpd-mod-crypto)

if [ -x "$dir/usr/sbin/pure-ftpd" ] && [ -x "$dir/usr/bin/pure-pw" ] && [ -x "$dir/usr/sbin/proftpd" ] \
   && [ -f "$dir/usr/lib/proftpd/mod_tls.so" ]; then
  exit 0
fi

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cd "$work"
# As root, apt hands the download to its own unprivileged account unless told otherwise.
apt_options=()
if [ "$(id -u)" -eq 0 ]; then
  apt_options=(-o APT::Sandbox::User=root)
fi
if ! apt-get download -qq "${apt_options[@]}" "${packages[@]}"; then
  # Package lists older than the archive name versions it no longer has.
  if [ "$(id -u)" -eq 0 ]; then
    apt-get update -qq
  fi
  apt-get download -qq "${apt_options[@]}" "${packages[@]}"
fi

mkdir -p "$(dirname "$dir")"
rm -rf "$dir.new"
mkdir -p "$dir.new"
for deb in ./*.deb; do
  dpkg-deb -x "$deb" "$dir.new"
done
rm -rf "$dir"
mv "$dir.new" "$dir"
echo "fetch-test-ftp-servers: unpacked ${packages[*]} into $dir"
