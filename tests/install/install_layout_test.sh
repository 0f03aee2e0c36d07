#!/usr/bin/env bash
# Installs the build tree into a scratch root with `cmake --install`, as a
# distribution would, and checks that a desktop finds everything where it
# looks: programs, desktop entry, icons and AppStream metadata, each naming
# the others correctly.
# Usage: install_layout_test.sh BUILD_DIR
set -u
build=$1
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
fail=0
bad() { echo "FAIL: $*"; fail=1; }

if ! DESTDIR=$root cmake --install "$build" --prefix /usr >"$root.log" 2>&1; then
    cat "$root.log"; rm -f "$root.log"
    echo "FAIL: cmake --install"; exit 1
fi
rm -f "$root.log"
usr=$root/usr

for f in bin/tellarby bin/tellarby-table \
         share/applications/tellarby.desktop \
         share/icons/hicolor/scalable/apps/tellarby.svg \
         share/icons/hicolor/48x48/apps/tellarby.png \
         share/metainfo/io.github.tellarby.Tellarby.metainfo.xml \
         share/mime/packages/tellarby.xml \
         share/doc/tellarby/copyright share/doc/tellarby/changelog.gz \
         share/man/man1/tellarby.1.gz share/man/man1/tellarby-table.1.gz; do
    [ -f "$usr/$f" ] || bad "$f not installed"
done
for f in bin/tellarby bin/tellarby-table; do
    [ -x "$usr/$f" ] || bad "$f not executable"
done

# The installed terminal tool finds its PDF module wherever the tree was put.
if [ -x "$usr/bin/tellarby-table" ]; then
    LC_ALL=C "$usr/bin/tellarby-table" --pdf "$root/chart.pdf" >/dev/null 2>"$root/pdf.err" ||
        bad "installed tellarby-table --pdf: $(cat "$root/pdf.err")"
    [ -s "$root/chart.pdf" ] || bad "installed tellarby-table --pdf wrote no chart"
fi

# The desktop entry launches an installed program and names an installed icon.
desktop=$usr/share/applications/tellarby.desktop
if [ -f "$desktop" ]; then
    desktop-file-validate "$desktop" || bad "installed desktop entry does not validate"
    exec_cmd=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")
    if [ -z "$exec_cmd" ] || [ ! -x "$usr/bin/$exec_cmd" ]; then bad "Exec=$exec_cmd is not an installed program"; fi
    icon=$(sed -n 's/^Icon=//p' "$desktop")
    for dir in scalable/apps 48x48/apps; do
        ls "$usr/share/icons/hicolor/$dir/$icon".* >/dev/null 2>&1 || bad "Icon=$icon missing from hicolor/$dir"
    done
fi

# Plan files are a type of their own, and the desktop entry opens them: the
# shared-mime-info database built from the installed entry maps *.tellarby to
# the type the desktop entry names, and Exec takes the file.
mime=$usr/share/mime/packages/tellarby.xml
if [ -f "$mime" ] && [ -f "$desktop" ]; then
    type=$(sed -n 's/^MimeType=\([^;]*\);$/\1/p' "$desktop")
    [ "$type" = application/x-tellarby-plan ] || bad "desktop MimeType is '$type'"
    grep -q '^Exec=tellarby %f$' "$desktop" || bad "desktop Exec does not take a file"
    if command -v update-mime-database >/dev/null; then
        mkdir -p "$root/mime/packages" && cp "$mime" "$root/mime/packages/"
        update-mime-database "$root/mime" || bad "update-mime-database refuses the installed type"
        grep -qx "[0-9]*:$type:\*\.tellarby" "$root/mime/globs2" || bad "*.tellarby is not $type"
    fi
fi

# The 48 px icon really is 48 by 48 (a PNG's width and height follow its signature).
png=$usr/share/icons/hicolor/48x48/apps/tellarby.png
if [ -f "$png" ]; then
    sig=$(od -An -tx1 -N8 "$png" | tr -d ' \n')
    [ "$sig" = 89504e470d0a1a0a ] || bad "48x48 icon is no PNG"
    size=$(od -An -tu1 -j16 -N8 "$png" | awk '{print $1*16777216+$2*65536+$3*256+$4 "x" $5*16777216+$6*65536+$7*256+$8}')
    [ "$size" = 48x48 ] || bad "48x48 icon is $size"
fi

# The metadata's launchable is the installed desktop entry; validate-tree also
# cross-checks metadata, desktop entry and icon the way software centres do.
meta=$usr/share/metainfo/io.github.tellarby.Tellarby.metainfo.xml
if [ -f "$meta" ]; then
    launchable=$(sed -n 's:.*<launchable type="desktop-id">\(.*\)</launchable>.*:\1:p' "$meta")
    if [ -z "$launchable" ] || [ ! -f "$usr/share/applications/$launchable" ]; then
        bad "launchable '$launchable' is not installed"
    fi
    appstreamcli validate-tree --no-net --strict "$usr" || bad "appstreamcli validate-tree"
fi

[ "$fail" = 0 ] && echo "install layout ok"
exit $fail
