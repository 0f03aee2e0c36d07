#!/bin/bash
# Prints the payment chart for real: makes a CUPS PDF queue the default
# printer (starting a scheduler if none runs), presses Print in the preview
# window (driven offscreen by the driver given as $1) and checks the printed
# PDF's text. Leaves the machine as it found it: the queue is removed, the
# previous default printer restored, a scheduler it started stopped and the
# printed file deleted.
# Exit status 77 means skipped: the reason is printed.
set -u

driver=${1:?usage: cups_print_test.sh DRIVER}
readonly SKIP=77
# The scheduler on this machine, whatever the caller's environment names.
unset CUPS_SERVER PRINTER LPDEST
queue=tellarby-test-$$
work=""
cupsd_pid=""
queue_made=0
previous_default=""
made_out_dir=""

skip() { echo "SKIPPED: $*"; exit $SKIP; }
fail() { echo "FAILED: $*"; exit 1; }
default_printer() { lpstat -d 2>/dev/null | sed -n 's/^system default destination: //p'; }
cleanup() {
    if [ "$queue_made" = 1 ]; then
        lpadmin -x "$queue" || echo "could not remove the queue $queue"
        if [ -n "$previous_default" ]; then
            lpadmin -d "$previous_default" || echo "could not restore the default printer $previous_default"
        fi
        now=$(default_printer)
        if [ "$now" = "$previous_default" ]; then
            echo "default printer as before: ${now:-none}"
        else
            echo "default printer is ${now:-none}, was ${previous_default:-none}"
        fi
    fi
    if [ -n "$cupsd_pid" ]; then
        kill "$cupsd_pid" 2>/dev/null
        wait "$cupsd_pid" 2>/dev/null
    fi
    [ -z "$made_out_dir" ] || rmdir "$made_out_dir" 2>/dev/null
    [ -z "$work" ] || rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM

scheduler_running() { lpstat -r 2>/dev/null | grep -q "scheduler is running"; }

for tool in cupsd lpstat lpadmin pdftotext; do
    command -v "$tool" >/dev/null || skip "$tool is not installed"
done
[ -x /usr/lib/cups/backend/cups-pdf ] || skip "the cups-pdf backend is not installed"
[ "$(id -u)" -eq 0 ] || skip "cupsd must be started as root"
work=$(mktemp -d)

if scheduler_running; then
    echo "A CUPS scheduler is running already; printing through it."
else
    cupsd -f >"$work/cupsd.log" 2>&1 &
    cupsd_pid=$!
    for _ in $(seq 100); do
        scheduler_running && break
        kill -0 "$cupsd_pid" 2>/dev/null || skip "cupsd could not start: $(tail -n 3 "$work/cupsd.log")"
        sleep 0.1
    done
    scheduler_running || skip "cupsd did not answer within 10 seconds"
fi
previous_default=$(default_printer)

# Without the pdftocairo renderer the printed PDF's text cannot be extracted.
queue_made=1
lpadmin -p "$queue" -E -v cups-pdf:/ -m lsb/usr/cups-pdf/CUPS-PDF_opt.ppd \
    -o printer-is-shared=no -o pdftops-renderer-default=pdftocairo || fail "lpadmin could not create the PDF queue"
lpadmin -d "$queue" || fail "lpadmin could not make $queue the default printer"

# cups-pdf writes each job into the Out folder of its configuration, in
# the home of the user who printed (root here).
home=$(getent passwd "$(id -un)" | cut -d: -f6)
out=$(sed -n 's/^Out[[:space:]]\+//p' /etc/cups/cups-pdf.conf 2>/dev/null | tail -n 1)
out=${out:-'${HOME}/PDF'}
out=${out//'${HOME}'/$home}
if [ ! -d "$out" ]; then
    mkdir -p "$out" && made_out_dir=$out
fi
touch "$work/started"

env -u CUPS_SERVER QT_QPA_PLATFORM=offscreen timeout 120 "$driver" "$work/rows.txt" ||
    fail "the driver could not print (status $?)"

pdf=""
for _ in $(seq 300); do
    pdf=$(find "$out" -maxdepth 1 -name '*.pdf' -newer "$work/started" | head -n 1)
    if [ -n "$pdf" ] && [ -z "$(lpstat -o "$queue" 2>/dev/null)" ]; then break; fi
    sleep 0.1
done
[ -n "$pdf" ] || fail "no PDF appeared in $out within 30 seconds"
sleep 0.5  # let cups-pdf finish writing

pdftotext -layout "$pdf" "$work/chart.txt" || fail "pdftotext could not read $pdf"
tr -s ' ' <"$work/chart.txt" | sed 's/^ //' >"$work/chart-squeezed.txt"

missing=0
expect() {
    grep -qF -- "$1" "$work/chart-squeezed.txt" || { echo "missing: $1"; missing=1; }
}
expect "Chart of Monthly Payments"
expect "Compliments of Brindlemoor Software"
expect "Loan Amount: \$123456"
expect "Interest Rate: 8.75%"
expect "Term: 30 years"
expect "advisor before making any loan decision."
expect "Printed at "
lines=0
while IFS= read -r row; do
    expect "$row"
    lines=$((lines + 1))
done <"$work/rows.txt"
[ "$lines" -eq 12 ] || { echo "the grid had $lines rows, not 12"; missing=1; }

if [ "$missing" -ne 0 ]; then
    echo "--- text of $pdf:"
    cat "$work/chart.txt"
    fail "the printed chart lacks the texts above"
fi
cp "$pdf" "./cups-printed-chart.pdf" 2>/dev/null
rm -f "$pdf"
echo "PASSED: the chart was printed on the PDF queue with title, header, 12 lines and footer"
