#!/usr/bin/env bash
# Builds the Debian package with CPack and checks that it names the libraries it links.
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
grep -q './usr/bin/catline$' <<<"$contents" || { echo "no /usr/bin/catline" >&2; exit 1; }
grep -q './usr/share/catline/refdata/' <<<"$contents" || { echo "no assets" >&2; exit 1; }
