#!/usr/bin/env bash
# Builds the Debian package with CPack and checks it as the distribution would: it names the
# libraries it links, keeps the game in /usr/games with its data in /usr/share/games, its
# changelog matches its version, and lintian finds no error or warning.
#   package_test.sh CPACK BUILD_DIR
set -euo pipefail
cpack_cmd="$1"
build="$2"
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
"$cpack_cmd" -G DEB --config "$build/CPackConfig.cmake" -B "$out" >"$out/cpack.txt" 2>&1 ||
  { cat "$out/cpack.txt"; exit 1; }
deb="$(ls "$out"/*.deb)"
info="$(dpkg-deb --info "$deb")"
depends="$(grep -E '^ Depends:' <<<"$info")" || { echo "$info"; echo "no Depends line" >&2; exit 1; }
echo "$depends"
for lib in libsdl2-2.0-0 libsdl2-ttf-2.0-0 libsdl2-image-2.0-0 libsqlite3-0 fonts-dejavu-core; do
  grep -q "$lib" <<<"$depends" || { echo "missing $lib" >&2; exit 1; }
done
contents="$(dpkg-deb --contents "$deb")"
grep -q './usr/games/catline$' <<<"$contents" || { echo "no /usr/games/catline" >&2; exit 1; }
grep -q './usr/share/games/catline/refdata/' <<<"$contents" || { echo "no assets" >&2; exit 1; }
! grep -q './usr/bin/' <<<"$contents" || { echo "a /usr/bin folder in a game's package" >&2; exit 1; }
version="$(dpkg-deb -f "$deb" Version)"
dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/share/doc/catline/changelog.gz | gunzip |
  head -1 | grep -q "^catline ($version) " ||
  { echo "the changelog's newest entry is not version $version" >&2; exit 1; }
command -v lintian >/dev/null || { echo "lintian is missing (scripts/install-deps installs it)" >&2; exit 1; }
# Root runs (CI) make lintian warn about itself; that line is not about the package.
report="$(lintian --fail-on error,warning "$deb" 2>&1)" || { echo "$report" >&2; exit 1; }
grep -v 'running with root privileges' <<<"$report" || true
