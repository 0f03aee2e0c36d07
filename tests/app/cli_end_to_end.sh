#!/usr/bin/env bash
# Runs the built tellarby-table as a user would and checks each exit code.
set -u
tool=$1
fail=0
check() {  # name, expected code, expected stdout pattern ('' for empty), command...
    local name=$1 code=$2 pattern=$3; shift 3
    local out err rc
    out=$("$tool" "$@" 2>/tmp/cli_err.$$); rc=$?
    err=$(cat /tmp/cli_err.$$)
    if [ "$rc" != "$code" ]; then echo "FAIL $name: exit $rc, wanted $code"; fail=1; fi
    if [ -z "$pattern" ] && [ -n "$out" ]; then echo "FAIL $name: unexpected output"; fail=1; fi
    if [ -n "$pattern" ] && ! grep -qF -- "$pattern" <<<"$out"; then echo "FAIL $name: no '$pattern' in output"; fail=1; fi
    echo "ok $name (exit $rc${err:+, stderr: ${err%%$'\n'*}})"
}
check json-table 0 '[" $100,000", " 5.403%", " 6.570%", " 7.682%", " 8.750%"' --mode rates --format json
check text-table 0 '$100,000     $733.76  $751.27  $768.91  $786.70' --mode payments
check zero-years 0 '$697.08' --years 0
check math-failure 1 '' --mode rates --loan 0
check bad-usage 2 '' --mode sideways
pdf=$(mktemp --suffix=.pdf)
check pdf-chart 0 '$1,161.70' --mode loans --pdf "$pdf"
if ! pdftotext -layout "$pdf" - | grep -q 'Chart of Loan Amounts'; then echo "FAIL pdf-chart: no title in the PDF"; fail=1; fi
if ! pdftotext -layout "$pdf" - | grep -qF '$1,161.70        $158,321'; then echo "FAIL pdf-chart: no last line in the PDF"; fail=1; fi
if [ -s /tmp/cli_err.$$ ]; then echo "FAIL pdf-chart: stray output: $(cat /tmp/cli_err.$$)"; fail=1; fi
check pdf-unwritable 2 '' --pdf /nonexistent/dir/chart.pdf
rm -f /tmp/cli_err.$$ "$pdf"
exit $fail
