#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Every text a user can see goes through Qt's translation system: lupdate
# over the program's sources must find them, and no other string literal in
# those sources may read like one. Literals that are not shown (file names,
# font families, object names, markers in files) are listed below.
#
#   bash tools/check-texts.sh
#   bash tools/check-texts.sh --translations
#
# With --translations: lupdate, run over the same sources on a copy of each
# translations/*.ts, leaves no text unfinished and none vanished, so every
# text the program shows has its translation.
#
# Either way lupdate runs as the build's update_translations target runs it,
# with the top folder on its include path (-I .): without it lupdate cannot
# read the class a member function belongs to in its header, and says so.
# Anything it says fails the check. Every text must also land in a context
# the program looks texts up in: a class with Q_OBJECT, one declared with
# Q_DECLARE_TR_FUNCTIONS, or a context named to QCoreApplication::translate.
#
# The English file holds the plural forms only (English is the language of
# the sources): it is checked with lupdate -pluralonly.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"
lupdate=$(command -v lupdate || echo /usr/lib/qt6/bin/lupdate)
sources=(engine windows sound history progress main.cpp)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# lupdate over the sources into the .ts file $1; fails on any complaint.
run_lupdate() { # file [extra lupdate options]
  local ts=$1; shift
  "$lupdate" -silent "$@" -no-obsolete -locations none -I . "${sources[@]}" -ts "$ts" \
    >"$scratch/lupdate.log" 2>&1 || { cat "$scratch/lupdate.log"; exit 1; }
  if [ -s "$scratch/lupdate.log" ]; then
    echo "FAIL: lupdate complained:"; cat "$scratch/lupdate.log"; exit 1
  fi
}

# The contexts the sources look texts up in, one a line.
lookup_contexts() {
  find "${sources[@]}" -name '*.cpp' -o -name '*.h' | sort | xargs perl -0777 -ne '
    print "$1\n" while /\b(?:class|struct)\s+(\w+)[^;{}]*\{\s*Q_OBJECT\b/g;
    print "$1\n" while /\bQ_DECLARE_TR_FUNCTIONS\(\s*(\w+)\s*\)/g;
    print "$1\n" while /\btranslate\(\s*"([^"]+)"/g;' | sort -u
}

# Contexts in the .ts file $1 that nothing looks up; fails when there are any.
check_contexts() {
  lookup_contexts >"$scratch/looked-up"
  grep -oE '<name>[^<]*</name>' "$1" | sed -E 's/<\/?name>//g' | sort -u >"$scratch/filed"
  unused=$(comm -23 "$scratch/filed" "$scratch/looked-up")
  if [ -n "$unused" ]; then
    echo "FAIL: texts filed under a context nothing looks them up in:"
    for context in $unused; do
      echo "$context:"
      awk -v want="<name>$context</name>" 'index($0, want) { inside = 1; next }
        /<\/context>/ { inside = 0 } inside && /<source>/' "$1"
    done
    exit 1
  fi
}

if [ "${1:-}" = "--translations" ]; then
  status=0
  for ts in translations/*.ts; do
    cp "$ts" "$scratch/check.ts"
    only=()
    if grep -q '<TS [^>]*language="en' "$ts"; then only=(-pluralonly); fi
    run_lupdate "$scratch/check.ts" "${only[@]}"
    # One translation per line, as lupdate writes them.
    open=$(grep -cE 'type="(unfinished|vanished)"' "$scratch/check.ts" || true)
    if [ "$open" -gt 0 ]; then
      echo "FAIL: $ts lacks $open translation(s); after lupdate these are open:"
      grep -B3 -E 'type="(unfinished|vanished)"' "$scratch/check.ts" | grep -E '<source>|<translation' || true
      status=1
    else
      echo "$ts: every text translated ($(grep -c '<source>' "$scratch/check.ts"))"
    fi
  done
  exit $status
fi

run_lupdate "$scratch/all.ts"
check_contexts "$scratch/all.ts"
found=$(grep -c '<source>' "$scratch/all.ts" || true)

# String literals outside translation calls, less those known not to be shown.
# "QuellOrn" is the application's name for the desktop and its folders;
# settings keys are "group/key"; SQL, date patterns, suffixes and other
# literals without a blank that do not start with a capital are not shown; "Action" and "Button" end object names; the
# two header lines are what the word-list editor writes into its files;
# "Unknown Organization" is the folder Qt's settings used for earlier versions;
# a journal's first line starts with "QuellOrn journal".
export allowed='^("[^"]*\.(svg|wav|txt|cfg|sqlite)"|"[a-z][A-Za-z0-9_]*"|"[a-z]+/[A-Za-z]+"|"(\\[rnt"\\]|[^A-Za-z\\])*"|"[^ A-Z"][^ "]*"|"[A-Z][A-Z0-9_]+"|"[dMy ]+"|" ?(SELECT|INSERT|UPDATE|DELETE|CREATE|PRAGMA|WHERE|FROM|ORDER|GROUP|VALUES|ON|BEGIN|IN) [^"]*"|"Action"|"Button"|"Arial"|"QuellOrn"|"END OF FILE"|":/pictures/"|"PictureBox"|"QuellOrn word list"|"Made with the QuellOrn word-list editor"|"QuellOrn journal "|"QuellOrn journal 1 "|"Unknown Organization")$'
stray=$(grep -rnoE --include='*.cpp' --include='*.h' \
          '(QStringLiteral|QLatin1String|QLatin1StringView|QString::fromLatin1|QString::fromUtf8)\("([^"\\]|\\.)*"\)' \
          "${sources[@]}" \
        | sed -E 's/^([^:]*:[0-9]+):[A-Za-z:0-9]+\((.*)\)$/\1 \2/' \
        | awk '{ literal = substr($0, index($0, " ") + 1); if (literal !~ ENVIRON["allowed"]) print }')
# Bare literals that read like a sentence, on lines with no translation call.
bare=$(grep -rnE --include='*.cpp' --include='*.h' '"[A-Za-z][A-Za-z'\'']* [^"]*"' "${sources[@]}" \
          | grep -vE '(tr|translate|QT_TRANSLATE_NOOP|QT_TR_NOOP|qWarning|Q_PLUGIN_METADATA|#include)\b|"END OF FILE"|QuellOrn word list|u"[a-z]+ column"|"[ (]*(SELECT|INSERT|UPDATE|DELETE|CREATE|PRAGMA|WHERE|FROM|BEGIN)|QuellOrn word-list editor|"QuellOrn journal (1 )?"|"Unknown Organization"|^[^:]*:[0-9]+: *//|^[^:]*:[0-9]+: *"' || true)
if [ -n "$stray$bare" ]; then
  echo "FAIL: literal texts outside a translation call:"
  [ -z "$stray" ] || echo "$stray"
  [ -z "$bare" ] || echo "$bare"
  exit 1
fi
echo "lupdate finds $found texts; no literal text outside a translation call"
