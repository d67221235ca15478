#!/usr/bin/env bash
# The office suite opens a workbook the program wrote and converts it to CSV
# without error: headless, with a profile and home folder of its own, within
# a bounded time. Skipped (77) only when the office suite is not installed.
set -u
testprogramma=$1
soffice=$(command -v soffice || true)
if [ -z "$soffice" ]; then
  echo "soffice is not installed"
  exit 77
fi
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
ORMITRA_FODS_UIT="$tmp/grond.fods" QT_QPA_PLATFORM=offscreen "$testprogramma" \
  --gtest_filter='Werkmap.AnIndependentParserReadsWhatWasWritten' >"$tmp/test.log" 2>&1 || {
  cat "$tmp/test.log"
  exit 1
}
[ -f "$tmp/grond.fods" ] || { echo "no workbook written"; exit 1; }
mkdir -p "$tmp/home" "$tmp/uit"
HOME="$tmp/home" timeout 240 "$soffice" --headless --norestore --nolockcheck \
  "-env:UserInstallation=file://$tmp/profiel" \
  --convert-to 'csv:Text - txt - csv (StarCalc):44,34,76,1,,1033,false,true,true' --outdir "$tmp/uit" "$tmp/grond.fods" \
  >"$tmp/soffice.log" 2>&1
status=$?
cat "$tmp/soffice.log"
csv="$tmp/uit/grond.csv"
if [ $status -ne 0 ] || [ ! -f "$csv" ]; then
  echo "the office suite did not convert the workbook (status $status)"
  exit 1
fi
cat "$csv"
# The first sheet as the office suite shows it (the cells as shown, in an
# English locale): the header, the names with
# their quotes and the levels in the number format "###0.000".
expected='Layer no.,Description,Top side
1,"Clay <2> & ""sand""",-2.500
2,"Clay <3> & ""sand""",-3.750
3,"Clay <4> & ""sand""",-5.000'
if [ "$(tr -d '\r' <"$csv")" != "$expected" ]; then
  echo "unexpected content; expected:"
  echo "$expected"
  exit 1
fi
