#!/usr/bin/env bash
# Runs the built tellarby-table as a user would and checks each exit code.
# Every case sets its own locale (LC_ALL=C unless it says otherwise).
set -u
tool=$(realpath "$1")
caller=${LC_ALL:-C}  # the locale this script was started under
fail=0
work=$(mktemp -d)
trap 'chmod -R u+w "$work"; rm -rf "$work"' EXIT
err=$work/stderr
locale_=C

has_locale() {  # name like de_DE.UTF-8
  locale -a 2>/dev/null | grep -qi "^${1%%.*}\.utf-\?8$"
}

check() {  # name, expected code, expected stdout pattern ('' for empty), command...
    local name=$1 code=$2 pattern=$3; shift 3
    local out rc
    out=$(LC_ALL=$locale_ "$tool" "$@" 2>"$err"); rc=$?
    if [ "$rc" != "$code" ]; then echo "FAIL $name: exit $rc, wanted $code"; fail=1; fi
    if [ -z "$pattern" ] && [ -n "$out" ]; then echo "FAIL $name: unexpected output"; fail=1; fi
    if [ -n "$pattern" ] && ! grep -qF -- "$pattern" <<<"$out"; then echo "FAIL $name: no '$pattern' in output"; fail=1; fi
    echo "ok $name (exit $rc$( [ -s "$err" ] && echo ", stderr: $(head -1 "$err")"))"
}
# The last stderr holds this text.
check_err() {  # name, text
    if ! grep -qF -- "$2" "$err"; then echo "FAIL $1: no '$2' on stderr: $(cat "$err")"; fail=1; fi
}

check json-table 0 '[" $100,000", " 5.403%", " 6.570%", " 7.682%", " 8.750%"' --mode rates --format json
check text-table 0 '$100,000     $733.76  $751.27  $768.91  $786.70' --mode payments
check zero-years 0 '$697.08' --years 0
check math-failure 1 '' --mode rates --loan 0
check_err math-failure '(rates mode: loan 0.00, years 30, payment 786.70; loan step 1000, payment step 75)'
# Negative loans against a column that pays nothing have no rate: "n/a"
# there, and the table is whole.
check rates-no-rate 0 '($3,000)      n/a      n/a       n/a' --mode rates --loan 2000 --payment 150 --payment-step 50
check bad-usage 2 '' --mode sideways
check given-twice 2 '' --loan 1 --loan=2
check_err given-twice '--loan: given more than once'
check help-with-value 2 '' --help=yes
check out-of-range 2 '' --rate 1e999
check_err out-of-range "--rate: '1e999' is out of range"
check comma-in-c-locale 2 '' --loan 100000,50

# The regional decimal separator is taken as well as '.'.
for loc in de_DE.UTF-8 fr_FR.UTF-8; do
    if ! has_locale "$loc"; then echo "skip comma-$loc: locale not installed"; continue; fi
    locale_=$loc
    check "comma-$loc" 0 '786,70 €' --loan 100000,50 --rate 8,75 --rate-step ,25
    point=$(LC_ALL=$loc "$tool" --loan 100000.50 --rate 8.75)
    comma=$(LC_ALL=$loc "$tool" --loan 100000,50 --rate 8,75)
    [ "$point" = "$comma" ] || { echo "FAIL comma-$loc: differs from the same figures with '.'"; fail=1; }
    locale_=C
done

# Under the caller's own locale, when it is a regional one: the tables write
# money with its separators, and the schedule's CSV and JSON stay plain.
case $caller in
    C | C.* | POSIX) ;;
    *)
        if ! has_locale "$caller"; then
            echo "skip caller-$caller: locale not installed"
        else
            point=$(LC_ALL=$caller locale mon_decimal_point)
            thousands=$(LC_ALL=$caller locale mon_thousands_sep)
            locale_=$caller
            check "caller-table-$caller" 0 "100${thousands}000" --mode payments
            check "caller-payment-$caller" 0 "786${point}70" --mode payments
            check "caller-schedule-$caller" 0 "88${point}84" --schedule --loan 1000 --years 1 --rate 12
            locale_=C
            for format in csv json; do
                for by in --by-year ""; do
                    # shellcheck disable=SC2086
                    if [ "$(LC_ALL=$caller "$tool" --schedule --loan 1000 --years 1 --rate 12 $by --format $format)" != \
                        "$(LC_ALL=C "$tool" --schedule --loan 1000 --years 1 --rate 12 $by --format $format)" ]; then
                        echo "FAIL caller-plain-$format$by-$caller: differs from the C locale's"; fail=1
                    fi
                done
                echo "ok caller-plain-$format-$caller"
            done
        fi
        ;;
esac

# Standard output that takes nothing is a failure in every format.
for format in text csv json; do
    LC_ALL=C "$tool" --format $format >/dev/full 2>"$err"; rc=$?
    if [ $rc != 3 ]; then echo "FAIL stdout-full-$format: exit $rc, wanted 3"; fail=1; fi
    check_err "stdout-full-$format" 'cannot write to standard output: No space left on device'
    echo "ok stdout-full-$format (exit $rc)"
done
LC_ALL=C "$tool" --help >/dev/full 2>"$err"; rc=$?
[ $rc = 3 ] || { echo "FAIL help-full: exit $rc, wanted 3"; fail=1; }
echo "ok help-full (exit $rc)"

pdf=$work/chart.pdf
check pdf-chart 0 '$1,161.70' --mode loans --pdf "$pdf"
if ! pdftotext -layout "$pdf" - | grep -q 'Chart of Loan Amounts'; then echo "FAIL pdf-chart: no title in the PDF"; fail=1; fi
if ! pdftotext -layout "$pdf" - | grep -qF '$1,161.70        $158,321'; then echo "FAIL pdf-chart: no last line in the PDF"; fail=1; fi
if [ -s "$err" ]; then echo "FAIL pdf-chart: stray output: $(cat "$err")"; fail=1; fi
if [ -n "$(ls -A "$work" | grep -v -e '^chart.pdf$' -e '^stderr$')" ]; then echo "FAIL pdf-chart: left files: $(ls -A "$work")"; fail=1; fi

check pdf-missing-folder 3 '' --pdf "$work/nonexistent/chart.pdf"
check pdf-dev-full 3 '' --pdf /dev/full
check_err pdf-dev-full "--pdf: cannot write '/dev/full': No space left on device"
mkdir "$work/folder"
check pdf-folder 3 '' --pdf "$work/folder"
check_err pdf-folder 'Is a directory'
[ -d "$work/folder" ] || { echo "FAIL pdf-folder: the folder is gone"; fail=1; }

# A device is written directly: the chart goes down a pipe.
if ! LC_ALL=C "$tool" --pdf /dev/stdout 2>"$err" | head -c 5 | grep -q '%PDF-'; then
    echo "FAIL pdf-stdout: no PDF down the pipe"; fail=1
else
    echo "ok pdf-stdout"
fi

# A PDF to standard output is all the output there is, in both commands:
# down a pipe, or into the file standard output goes to.
pdf_only() {  # name, file
    if [ "$(head -c 5 "$2")" != "%PDF-" ] || [ "$(tail -c 6 "$2" | tr '\n' '|')" != '%%EOF|' ] ||
        ! pdftotext "$2" - >/dev/null 2>&1; then
        echo "FAIL $1: not a PDF alone: $(head -c 60 "$2" | tr -c '[:print:]' '.')"; fail=1
    else
        echo "ok $1"
    fi
}
for target in - /dev/stdout; do
    LC_ALL=C "$tool" --pdf "$target" 2>"$err" | cat >"$work/piped.pdf"
    pdf_only "pdf-only-table-pipe-$target" "$work/piped.pdf"
    LC_ALL=C "$tool" --schedule --loan 1000 --years 1 --rate 12 --pdf "$target" >"$work/redirected.pdf" 2>"$err"
    pdf_only "pdf-only-schedule-file-$target" "$work/redirected.pdf"
done
rm -f "$work/piped.pdf" "$work/redirected.pdf"

# Without --paper the paper is PAPERSIZE's, else the paper file's (PAPERCONF
# stands in for /etc/papersize, as in libpaper).
paper_size() { pdfinfo "$1" 2>/dev/null | sed -n 's/^Page size: *\([0-9.]* x [0-9.]*\) pts.*/\1/p'; }
printf '# the office paper\nletter\n' >"$work/papersize"
for row in "a6||297 x 420" "a6|$work/papersize|297 x 420" "|$work/papersize|612 x 792"; do
    IFS='|' read -r size conf want <<<"$row"
    PAPERSIZE=$size PAPERCONF=$conf LC_ALL=C "$tool" --pdf "$work/paper.pdf" >/dev/null 2>"$err"
    got=$(paper_size "$work/paper.pdf")
    [ "$got" = "$want" ] || { echo "FAIL paper-default '$size' '$conf': $got, wanted $want"; fail=1; }
    echo "ok paper-default '$size' (${conf:+file, }$got)"
done
# The options themselves, in both commands.
if LC_ALL=C "$tool" --help | grep -q -- '--landscape'; then
    for row in "--mode loans --paper a5 --landscape|595 x 420" "--schedule --loan 1000 --years 1 --rate 12 --paper legal|612 x 1008"; do
        IFS='|' read -r options want <<<"$row"
        # shellcheck disable=SC2086
        PAPERSIZE=a6 LC_ALL=C "$tool" $options --pdf "$work/paper.pdf" >/dev/null 2>"$err"
        got=$(paper_size "$work/paper.pdf")
        [ "$got" = "$want" ] || { echo "FAIL paper-option $options: $got, wanted $want"; fail=1; }
        echo "ok paper-option $options ($got)"
    done
else
    echo "skip paper-option: this build has no --paper"
fi
rm -f "$work/paper.pdf" "$work/papersize"

# The chart's PDF says what it is and who made it; the schedule's who made it.
info=$(pdfinfo "$pdf" 2>/dev/null)
grep -qx 'Title: *Chart of Loan Amounts (Term: 30 years, Interest Rate: 8.75%, Payment: $786.7)' <<<"$info" ||
    { echo "FAIL pdf-title: $(grep Title <<<"$info")"; fail=1; }
grep -qx 'Creator: *Tellarby' <<<"$info" || { echo "FAIL pdf-creator: $(grep Creator <<<"$info")"; fail=1; }
echo "ok pdf-metadata"

# The replacement is written, synced and closed before it is renamed over
# the target.
if strace -o /dev/null true 2>/dev/null; then
    LC_ALL=C strace -f -qq -o "$work/trace" -e trace=openat,write,fsync,close,rename \
        "$tool" --pdf "$work/order.pdf" >/dev/null 2>"$err"
    order=$(sed 's/^[0-9]* *//' "$work/trace" | awk '
        fd == "" && /^openat\(.*\/\.order\.pdf\.[A-Za-z0-9]+"/ { fd = $NF; next }
        fd != "" && index($0, "write(" fd ",") == 1 { if (last != "write") print "write"; last = "write" }
        fd != "" && index($0, "fsync(" fd ")") == 1 { print "fsync"; last = "fsync" }
        fd != "" && index($0, "close(" fd ")") == 1 { print "close"; last = "close"; fd = "done" }
        /^rename\(.*order\.pdf/ { print "rename" }' | tr '\n' ' ')
    [ "$order" = "write fsync close rename " ] || { echo "FAIL pdf-write-order: $order"; fail=1; }
    echo "ok pdf-write-order ($order)"
    rm -f "$work/trace" "$work/order.pdf"
else
    echo "skip pdf-write-order: strace cannot trace here"
fi

# A full disk (here a file size limit, its signal as the shell leaves it)
# keeps the old chart whole.
cp "$pdf" "$work/old.pdf"
(cd "$work" && ulimit -f 4 && LC_ALL=C "$tool" --mode payments --pdf old.pdf >/dev/null 2>"$err"); rc=$?
[ $rc = 3 ] || { echo "FAIL pdf-ulimit: exit $rc, wanted 3"; fail=1; }
check_err pdf-ulimit "cannot write 'old.pdf': File too large (the file was left as it was)"
cmp -s "$pdf" "$work/old.pdf" || { echo "FAIL pdf-ulimit: old.pdf changed"; fail=1; }
[ -z "$(ls -A "$work" | grep '^\.old\.pdf')" ] || { echo "FAIL pdf-ulimit: temporary file left"; fail=1; }
echo "ok pdf-ulimit (exit $rc)"

# A read-only folder keeps its file. Root writes anywhere, so root runs the
# tool as an ordinary account.
mkdir "$work/ro" && cp "$pdf" "$work/ro/chart.pdf" && chmod 666 "$work/ro/chart.pdf" && chmod 555 "$work/ro"
chmod 755 "$work"
as=()
if [ "$(id -u)" = 0 ]; then as=(setpriv --reuid=65534 --regid=65534 --clear-groups); fi
if [ ${#as[@]} -gt 0 ] && ! "${as[@]}" "$tool" --help >/dev/null 2>&1; then
    echo "skip pdf-read-only-folder: the tool cannot run as an ordinary account here"
else
    LC_ALL=C "${as[@]}" "$tool" --pdf "$work/ro/chart.pdf" >/dev/null 2>"$err"; rc=$?
    [ $rc = 3 ] || { echo "FAIL pdf-read-only-folder: exit $rc, wanted 3"; fail=1; }
    check_err pdf-read-only-folder "Permission denied (no new file can be made in '$work/ro')"
    cmp -s "$pdf" "$work/ro/chart.pdf" || { echo "FAIL pdf-read-only-folder: chart.pdf changed"; fail=1; }
    echo "ok pdf-read-only-folder (exit $rc)"
    # A file the user protected, in a folder anyone may write: refused as cp
    # refuses it, and left as it was.
    mkdir "$work/open" && chmod 1777 "$work/open" && cp "$pdf" "$work/open/kept.pdf" && chmod 444 "$work/open/kept.pdf"
    [ ${#as[@]} -gt 0 ] && chown 65534:65534 "$work/open/kept.pdf"
    LC_ALL=C "${as[@]}" "$tool" --pdf "$work/open/kept.pdf" >/dev/null 2>"$err"; rc=$?
    [ $rc = 3 ] || { echo "FAIL pdf-protected-file: exit $rc, wanted 3"; fail=1; }
    check_err pdf-protected-file "cannot write '$work/open/kept.pdf': Permission denied (the file was left as it was)"
    cmp -s "$pdf" "$work/open/kept.pdf" || { echo "FAIL pdf-protected-file: kept.pdf changed"; fail=1; }
    [ "$(stat -c %a "$work/open/kept.pdf")" = 444 ] || { echo "FAIL pdf-protected-file: mode changed"; fail=1; }
    [ "$(ls -A "$work/open")" = kept.pdf ] || { echo "FAIL pdf-protected-file: left files: $(ls -A "$work/open")"; fail=1; }
    echo "ok pdf-protected-file (exit $rc)"
fi

# The payment schedule of one loan, with the table's exit statuses.
loan=(--schedule --loan 1000 --years 1 --rate 12 --payment 88.85)
check schedule-text 0 '   12   $88.84     $0.88     $87.96    $0.00' "${loan[@]}"
check schedule-not-covered 1 '' --schedule --loan 1000 --years 1 --rate 12 --payment 10
check_err schedule-not-covered "The payment does not cover the first month's interest."
check schedule-given-twice 2 '' "${loan[@]}" --years 2
check_err schedule-given-twice '--years: given more than once'
LC_ALL=C "$tool" "${loan[@]}" >/dev/full 2>"$err"; rc=$?
[ $rc = 3 ] || { echo "FAIL schedule-stdout-full: exit $rc, wanted 3"; fail=1; }
check_err schedule-stdout-full 'cannot write to standard output: No space left on device'
echo "ok schedule-stdout-full (exit $rc)"
# Output larger than the stream's buffer fails while it is written, not at
# the flush: the reason is kept all the same.
LC_ALL=C "$tool" --schedule --loan 100000 --years 30 --rate 8.75 >/dev/full 2>"$err"; rc=$?
[ $rc = 3 ] || { echo "FAIL schedule-large-stdout-full: exit $rc, wanted 3"; fail=1; }
check_err schedule-large-stdout-full 'cannot write to standard output: No space left on device'
echo "ok schedule-large-stdout-full (exit $rc)"
check schedule-pdf-dev-full 3 '' "${loan[@]}" --pdf /dev/full
check_err schedule-pdf-dev-full "--pdf: cannot write '/dev/full': No space left on device"
schedule=$work/schedule.pdf
check schedule-pdf 0 'Total interest  $66.19' "${loan[@]}" --pdf "$schedule"
if ! pdftotext -layout "$schedule" - | grep -q 'Payment Schedule'; then echo "FAIL schedule-pdf: no title in the PDF"; fail=1; fi
# One page needs no page number, as on the chart.
if pdftotext -layout "$schedule" - | grep -q 'Page 1 of'; then echo "FAIL schedule-pdf: a page number on its only page"; fail=1; fi
pdfinfo "$schedule" 2>/dev/null | grep -qx 'Creator: *Tellarby' || { echo "FAIL schedule-pdf: not made by Tellarby"; fail=1; }
# A full disk keeps the old schedule whole.
cp "$schedule" "$work/old-schedule.pdf"
(cd "$work" && ulimit -f 4 && LC_ALL=C "$tool" --schedule --loan 100000 --years 30 --rate 8.75 --pdf old-schedule.pdf >/dev/null 2>"$err"); rc=$?
[ $rc = 3 ] || { echo "FAIL schedule-pdf-ulimit: exit $rc, wanted 3"; fail=1; }
check_err schedule-pdf-ulimit "File too large (the file was left as it was)"
cmp -s "$schedule" "$work/old-schedule.pdf" || { echo "FAIL schedule-pdf-ulimit: old-schedule.pdf changed"; fail=1; }
[ -z "$(ls -A "$work" | grep '^\.old-schedule\.pdf')" ] || { echo "FAIL schedule-pdf-ulimit: temporary file left"; fail=1; }
echo "ok schedule-pdf-ulimit (exit $rc)"
# The same limit on standard output: the reason and exit status 3, not a
# silent kill by the limit's signal.
(cd "$work" && ulimit -f 4 && LC_ALL=C "$tool" --schedule --loan 100000 --years 30 --rate 8.75 >schedule.txt 2>"$err"); rc=$?
[ $rc = 3 ] || { echo "FAIL schedule-stdout-ulimit: exit $rc, wanted 3"; fail=1; }
check_err schedule-stdout-ulimit "File too large"
rm -f "$work/schedule.txt"
echo "ok schedule-stdout-ulimit (exit $rc)"

# A copy of the tool without its PDF module still prints tables, and says
# plainly that it cannot write a PDF.
mkdir "$work/lone" && cp "$tool" "$work/lone/"
lone=$work/lone/tellarby-table
out=$(LC_ALL=C "$lone" --mode rates 2>"$err"); rc=$?
{ [ $rc = 0 ] && grep -qF '8.750%' <<<"$out"; } || { echo "FAIL lone-table: exit $rc"; fail=1; }
LC_ALL=C "$lone" --pdf "$work/lone/chart.pdf" >/dev/null 2>"$err"; rc=$?
[ $rc = 3 ] || { echo "FAIL lone-pdf: exit $rc, wanted 3"; fail=1; }
check_err lone-pdf 'cannot write PDF files'
[ ! -e "$work/lone/chart.pdf" ] || { echo "FAIL lone-pdf: a file was written"; fail=1; }
echo "ok lone-pdf (exit $rc)"

# Option handling: what was typed comes back on one line, control
# characters escaped; a value that looks like an option is a value.
check escaped-value 2 '' --mode "$(printf 'x\033[2J\ny')"
check_err escaped-value "--mode: 'x\\x1b[2J\\ny' is not one of payments, loans, rates"
[ "$(wc -l <"$err")" = 1 ] || { echo "FAIL escaped-value: not one line: $(cat -A "$err")"; fail=1; }
check paper-without-pdf 2 '' --paper a4
check_err paper-without-pdf '--paper: only with --pdf'
check schedule-landscape-without-pdf 2 '' "${loan[@]}" --landscape
check_err schedule-landscape-without-pdf '--landscape: only with --pdf'
check bad-paper 2 '' --pdf "$work/never.pdf" --paper b5
check_err bad-paper "--paper: 'b5' is not one of a4, letter, legal, a5, a6"
(cd "$work" && LC_ALL=C "$tool" --mode rates --pdf --schedule >/dev/null 2>"$err"); rc=$?
{ [ $rc = 0 ] && head -c 5 "$work/--schedule" | grep -q '%PDF-'; } || { echo "FAIL pdf-named-like-switch: exit $rc, no chart in '--schedule'"; fail=1; }
echo "ok pdf-named-like-switch (exit $rc)"

# The schedule's plans: one-off payments, dates, the payoff goal.
check schedule-lump-dates 0 '2027-01      3  $288.85*     $8.42    $280.43  $561.08' "${loan[@]}" --lump 3=200 --start 2026-11
check schedule-payoff-json 0 '"extra": "212.75", "months": 180, ' --schedule --loan 100000 --years 30 --rate 8.75 --payoff-years 15 --format json
check schedule-lump-twice 2 '' "${loan[@]}" --lump 3=200,3=100
check_err schedule-lump-twice '--lump: month 3 given twice'
check schedule-bad-start 2 '' "${loan[@]}" --start 2027-00
check_err schedule-bad-start "--start: '2027-00' is not YYYY-MM with a month from 01 to 12"
check schedule-payoff-with-extra 2 '' "${loan[@]}" --extra 5 --payoff-years 1
if has_locale de_DE.UTF-8; then
    locale_=de_DE.UTF-8
    check schedule-lump-comma 0 '"month": 3, "payment": "289.35"' "${loan[@]}" --lump 3=200,50,5=1 --format json
    locale_=C
fi

# A plan file prints the schedule its terms give.
cat >"$work/plan.tellarby" <<'PLAN'
{
  "format": "tellarby-plan",
  "version": 1,
  "loan": 1000.00,
  "rate": 12.000,
  "years": 1,
  "payment": 88.85,
  "extra": 0.00,
  "one_off_payments": [
    { "month": 3, "amount": 200.00 }
  ],
  "first_payment": "2026-11"
}
PLAN
check schedule-plan 0 '2027-01      3  $288.85*     $8.42    $280.43  $561.08' --schedule --plan "$work/plan.tellarby"
check schedule-plan-with-loan 2 '' --schedule --plan "$work/plan.tellarby" --loan 5
check_err schedule-plan-with-loan '--loan: not with --plan'
check schedule-plan-missing 2 '' --schedule --plan "$work/none.tellarby"
check_err schedule-plan-missing "--plan: cannot read '$work/none.tellarby': No such file or directory"

exit $fail
