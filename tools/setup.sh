#!/usr/bin/env bash
# Installs, quietly and only when missing, what the builds and tests need on a fresh Debian machine.
#   tools/setup.sh          everything ./test.sh needs (native, sanitizer and Windows builds, Wine, test clients,
#                           a decimal-comma locale, clang-format)
#   tools/setup.sh native   only what the native build of zorv needs (./run.sh)
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)

apt_install() {
  [ $# -gt 0 ] || return 0
  echo "setup: installing $*"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq >/dev/null
  apt-get install -y -qq --no-install-recommends "$@" >/dev/null
}

need=()
command -v cmake >/dev/null || need+=(cmake)
command -v g++ >/dev/null || need+=(g++)
if [ "${1:-}" = native ]; then
  apt_install "${need[@]}"
  exit 0
fi
command -v x86_64-w64-mingw32-g++-posix >/dev/null || need+=(mingw-w64)
command -v wine >/dev/null || need+=(wine64 wine)
[ -f /usr/src/googletest/CMakeLists.txt ] || need+=(googletest)
command -v Xvfb >/dev/null || need+=(xvfb)
command -v unzip >/dev/null || need+=(unzip)
command -v node >/dev/null || need+=(nodejs)
command -v npm >/dev/null || need+=(npm)
/usr/bin/python3 -c 'import jsonschema' 2>/dev/null || need+=(python3-jsonschema)
command -v locale-gen >/dev/null || need+=(locales)
command -v clang-format >/dev/null || need+=(clang-format)
apt_install "${need[@]}"

# A locale with a decimal comma, so the tests that numbers ignore the process locale really switch it.
# Listed in locale.gen, so a later locale-gen keeps it.
locales=$(locale -a 2>/dev/null || true)
if ! grep -qx 'de_DE\.utf8' <<<"$locales"; then
  echo "setup: generating the de_DE.UTF-8 locale"
  sed -i 's/^# *\(de_DE\.UTF-8 UTF-8\)$/\1/' /etc/locale.gen
  grep -qx 'de_DE\.UTF-8 UTF-8' /etc/locale.gen || echo 'de_DE.UTF-8 UTF-8' >>/etc/locale.gen
  locale-gen >/dev/null
fi

# Node packages of the client-side tests (the MCP SDK clients, ajv), pinned by the lock file: installed
# again whenever the lock file differs from the one they were installed from.
for dir in "$here"/tests/node; do
  if [ -f "$dir/package-lock.json" ] && ! cmp -s "$dir/package-lock.json" "$dir/node_modules/.installed-lock.json"; then
    (cd "$dir" && npm ci --silent --no-audit --no-fund >/dev/null && cp package-lock.json node_modules/.installed-lock.json)
  fi
done
exit 0
