#!/bin/sh
# Fails when a translation source is not complete: lupdate, run over the
# sources into a copy of each .ts file, finds a text that the file lacks
# (unfinished), a text the sources no longer have (vanished, obsolete), or a
# text that was never translated.
# Usage: translations_check.sh LUPDATE SOURCE_DIR TS_FILE... -- LUPDATE_OPTION...
set -eu
lupdate=$1
sources=$2
shift 2
files=
while [ $# -gt 0 ] && [ "$1" != "--" ]; do
    files="$files $1"
    shift
done
[ $# -gt 0 ] && shift

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
for ts in $files; do
    copy="$work/$(basename "$ts")"
    cp "$ts" "$copy"
    "$lupdate" -silent -recursive "$sources" -extensions cpp,h "$@" -ts "$copy"
    if grep -q 'type="\(unfinished\|vanished\|obsolete\)"' "$copy"; then
        echo "$(basename "$ts"): texts to translate or to remove (cmake --build <build> --target update_translations, then translate):"
        # The source of each such entry, with its context.
        awk '/<name>/ { context = $0 }
             /<source>/ { source = $0 }
             /type="(unfinished|vanished|obsolete)"/ { print "  " context; print "    " source }' "$copy" |
            sed 's/<[^>]*>//g'
        status=1
    fi
done
exit $status
