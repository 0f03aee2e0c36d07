#!/usr/bin/env bash
# Builds the Debian package from the build tree, installs it into this
# machine with apt-get, runs the installed programs as a user would, and
# purges it again whatever happens, with any package the install pulled in,
# so the machine is left as it was found. Needs root; exits 77 (skip) when
# it cannot install packages here or a tellarby package is installed already
# (that one is not ours to remove).
# Usage: install_package_test.sh BUILD_DIR BUILT_TELLARBY_TABLE VERSION
set -u
build=$1 built_table=$2 version=$3
title='Tellarby 32, 1.0'

skip() { echo "SKIP: $*"; exit 77; }
[ "$(id -u)" = 0 ] || skip "installing a package needs root"
for tool in apt-get dpkg dpkg-deb cpack xvfb-run xdotool; do
    command -v "$tool" >/dev/null || skip "$tool is not installed (scripts/setup installs it)"
done
apt-get --version >/dev/null 2>&1 || skip "apt-get does not run here"

fail=0
bad() { echo "FAIL: $*"; fail=1; }
installed() { dpkg-query -W -f='${Status}' tellarby 2>/dev/null | grep -q 'install ok installed'; }
# Every package with anything on the machine, config files left behind included.
known_packages() {
    dpkg-query -W -f='${db:Status-Status} ${Package}\n' 2>/dev/null |
        awk '$1 != "not-installed" {print $2}' | sort
}
apt() { DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=300 -y -q "$@"; }

dpkg-query -W -f='${Status}' tellarby >/dev/null 2>&1 &&
    skip "a tellarby package is on this machine already ($(dpkg-query -W -f='${Status}' tellarby))"

work=$(mktemp -d)
chmod 755 "$work"   # apt reads the local .deb as its own unprivileged user
known_packages >"$work/before"
# shellcheck disable=SC2317  # run by the trap
cleanup() {
    # tellarby and whatever the install brought with it.
    added=$(known_packages | comm -13 "$work/before" -)
    if [ -n "$added" ]; then
        echo "purging $(echo $added)"
        # shellcheck disable=SC2086  # one word per package
        apt purge $added >/dev/null || echo "FAIL: could not purge $added"
    fi
    left=$(known_packages | comm -13 "$work/before" -)
    rm -rf "$work"
    if [ -n "$left" ]; then
        echo "FAIL: still on the machine: $left"
        exit 1
    fi
}
trap cleanup EXIT
trap 'exit 1' INT TERM

# -- the package ------------------------------------------------------------
if ! (cd "$work" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work" >cpack.log 2>&1); then
    cat "$work/cpack.log"; echo "FAIL: cpack"; exit 1
fi
arch=$(dpkg --print-architecture)
deb=$work/tellarby_${version}_${arch}.deb
[ -f "$deb" ] || { ls "$work"; echo "FAIL: no $(basename "$deb")"; exit 1; }

[ "$(dpkg-deb -f "$deb" Package)" = tellarby ] || bad "package name is $(dpkg-deb -f "$deb" Package)"
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || bad "package version is $(dpkg-deb -f "$deb" Version)"
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
dep_names=$(tr ',' '\n' <<<"$depends" | awk '{print $1}')
for lib in libqt6core6 libqt6gui6 libqt6widgets6 libqt6printsupport6 qt6-qpa-plugins libc6 libstdc++6; do
    grep -qxF "$lib" <<<"$dep_names" || bad "Depends lacks $lib"
done
contents=$(dpkg-deb -c "$deb" | awk '{print $6}')
for f in ./usr/bin/tellarby ./usr/bin/tellarby-table \
         ./usr/share/applications/tellarby.desktop \
         ./usr/share/icons/hicolor/scalable/apps/tellarby.svg \
         ./usr/share/icons/hicolor/48x48/apps/tellarby.png \
         ./usr/share/metainfo/io.github.tellarby.Tellarby.metainfo.xml \
         ./usr/share/mime/packages/tellarby.xml \
         ./usr/share/doc/tellarby/copyright; do
    grep -qxF "$f" <<<"$contents" || bad "package lacks $f"
done

# -- install ----------------------------------------------------------------
if ! (cd "$work" && apt install "./$(basename "$deb")" >apt.log 2>&1); then
    cat "$work/apt.log"; echo "FAIL: apt-get install"; exit 1
fi
installed || { echo "FAIL: tellarby not installed after apt-get install"; exit 1; }
for f in /usr/bin/tellarby /usr/bin/tellarby-table; do
    [ "$(dpkg -S "$f" 2>/dev/null | cut -d: -f1)" = tellarby ] || bad "$f does not belong to the package"
done

# -- the installed terminal tool ---------------------------------------------
out=$(LC_ALL=C /usr/bin/tellarby-table --mode rates 2>"$work/table.err"); rc=$?
[ "$rc" = 0 ] || bad "tellarby-table --mode rates exited $rc: $(cat "$work/table.err")"
[ "$(wc -l <<<"$out")" = 12 ] || bad "table has $(wc -l <<<"$out") lines, wanted 12"
header=$(sed -n 1p <<<"$out")
centre=$(sed -n 7p <<<"$out")
# The figures entered sit at the centre: payment $786.70 heads the middle
# column, the $100,000 loan the middle row, and their cell is the 8.75 % rate.
[ "$(awk '{print $7}' <<<"$header")" = "\$786.70" ] || bad "middle column heading: $header"
[ "$(awk '{print $1, $5}' <<<"$centre")" = "\$100,000 8.750%" ] || bad "centre line: $centre"
[ "$out" = "$(LC_ALL=C "$built_table" --mode rates 2>/dev/null)" ] || bad "installed table differs from the built program's"
echo "$out"

# -- the installed window, under a virtual X server --------------------------
(
    cd "$work" || exit 1
    # shellcheck disable=SC2016  # the inner script expands its own variables
    env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
        QT_QPA_PLATFORM=xcb /usr/bin/tellarby >tellarby.log 2>&1 &
        pid=$!
        echo "$pid" >tellarby.pid
        id=$(timeout 30 xdotool search --sync --onlyvisible --name "^${1//./\\.}\$")
        found=$?
        alive=0; kill -0 "$pid" 2>/dev/null && alive=1
        kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null
        if [ "$found" != 0 ]; then echo "no window \"$1\" within 30 s"; exit 1; fi
        if [ "$alive" != 1 ]; then echo "tellarby ended after showing its window"; exit 1; fi
        echo "window \"$1\" appeared (id ${id%%[!0-9]*})"
    ' window-check "$title"
) || { bad "the installed tellarby did not show its window"; cat "$work/tellarby.log" 2>/dev/null; }

# -- remove -----------------------------------------------------------------
apt purge tellarby >/dev/null || bad "apt-get purge"
installed && bad "tellarby still installed after apt-get purge"
for f in /usr/bin/tellarby /usr/bin/tellarby-table /usr/share/applications/tellarby.desktop; do
    [ -e "$f" ] && bad "$f left after apt-get purge"
done

[ "$fail" = 0 ] && echo "package install and run ok"
exit $fail
