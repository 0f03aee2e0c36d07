#!/usr/bin/env bash
# Builds the Debian package from the build tree and runs lintian on it:
# every error and warning (pedantic ones included) fails the test.
# Usage: package_lintian_test.sh BUILD_DIR
set -u
build=$1

for tool in cpack lintian; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed (scripts/setup installs it)"; exit 77; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
if ! (cd "$work" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work" >cpack.log 2>&1); then
    cat "$work/cpack.log"; echo "FAIL: cpack"; exit 1
fi
debs=("$work"/*.deb)
deb=${debs[0]}
[ -f "$deb" ] || { echo "FAIL: cpack made no .deb"; exit 1; }

# The changelog's latest entry is this version.
version=$(dpkg-deb -f "$deb" Version)
latest=$(dpkg-deb --fsys-tarfile "$deb" | tar -xOf - ./usr/share/doc/tellarby/changelog.gz | gzip -dc | head -n 1)
[[ "$latest" == "tellarby ($version) "* ]] || { echo "FAIL: changelog starts '$latest', package is $version"; exit 1; }

# lintian warns on stderr when run as root; only its tags count.
tags=$(lintian --pedantic --display-info "$deb" 2>/dev/null)
echo "$tags"
if grep -Eq '^[EWP]:' <<<"$tags"; then
    echo "FAIL: lintian reports the tags above"; exit 1
fi
echo "lintian: no errors, warnings or pedantic tags"
