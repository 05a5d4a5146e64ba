#!/usr/bin/env bash
# The three themes name the colours of the table theme/colours, and only those:
# theme/gtkrc and theme/gtk-2.0/gtkrc style by style, colour by colour; the GTK 3 sheet
# names no colour of its own (only @names), and every @name it uses is defined in the
# built sheet, the table's colours with the table's values.
# usage: colours.sh TABLE GTKRC GTK2RC SHEET BUILT_SHEET
set -euo pipefail
table=$1 gtkrc=$2 gtk2rc=$3 sheet=$4 built=$5

# "style role[STATE] #value" for each colour a resource file sets, in its style blocks.
rc_colours() {
  awk '
    /^[[:space:]]*style[[:space:]]+"/ { split($0, q, "\""); style = q[2] }
    /^[[:space:]]*(fg|bg|base|text)\[[A-Z]+\][[:space:]]*=/ {
      line = $0; gsub(/[[:space:]"]/, "", line); split(line, kv, "=")
      print style, kv[1], tolower(kv[2])
    }' "$1" | sort
}

# The table's lines for one file ("gtk", "gtk-2.0" or "gtk-3.0"): those with no files
# column, and those that name the file.
table_colours() {
  awk -v file="$2" '
    /^[[:space:]]*(#|$)/ { next }
    { n = split($4, files, ","); keep = (n == 0)
      for (i = 1; i <= n; i++) if (files[i] == file) keep = 1
      if (keep) print $1, $2, tolower($3) }' "$1" | sort
}

status=0
check_rc() {  # table file-name rc-file
  local diff
  if ! diff=$(diff <(table_colours "$1" "$2") <(rc_colours "$3")); then
    echo "$3 does not set the colours of $1 for $2 ('<' the table, '>' the file):" >&2
    echo "$diff" >&2
    return 1
  fi
}

check_sheet() {  # table sheet built-sheet
  local literal missing wrong
  literal=$(grep -nE '#[0-9a-fA-F]{3,8}\b|rgba?\(' "$2" || true)
  if [ -n "$literal" ]; then
    echo "$2 names colours of its own instead of the table's:" >&2
    echo "$literal" >&2
    return 1
  fi
  # Every @name but the at-rules (@keyframes, @import, @define-color).
  missing=$(comm -23 <(grep -oE '@[a-z_]+' "$2" | sed 's/^@//' | grep -vxE 'keyframes|import|define' |
                       sort -u) \
                     <(awk '$1 == "@define-color" { print $2 }' "$3" | sort -u))
  if [ -n "$missing" ]; then
    echo "$2 uses colours the built sheet does not define: $missing" >&2
    return 1
  fi
  wrong=$(table_colours "$1" gtk-3.0 | awk '
    { prefix = $1 == "brindle" ? "" : $1 == "brindle-menu" ? "menu_" : \
               $1 == "brindle-tooltips" ? "tooltip_" : "?"
      split($2, rs, /[][]/)
      print "@define-color " prefix rs[1] "_" tolower(rs[2]) " " $3 ";" }' |
    grep -vxFf "$3" || true)
  if [ -n "$wrong" ]; then
    echo "$3 does not define the table's colours as the table has them:" >&2
    echo "$wrong" >&2
    return 1
  fi
}

check_rc "$table" gtk "$gtkrc" || status=1
check_rc "$table" gtk-2.0 "$gtk2rc" || status=1
check_sheet "$table" "$sheet" "$built" || status=1
[ "$status" -eq 0 ] || exit 1

# The check itself: a colour changed in a file, a colour the table lacks, and a colour
# written into the sheet are each found.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
sed '0,/bg\[PRELIGHT\] *= *"#[0-9a-f]*"/s//bg[PRELIGHT] = "#d8d8d9"/' "$gtkrc" > "$work/changed"
{ cat "$gtk2rc"; printf 'style "extra"\n{\n  text[ACTIVE] = "#123456"\n}\n'; } > "$work/extra"
{ cat "$sheet"; printf 'label { color: #ff0000; }\n'; } > "$work/sheet.css"
for fault in "check_rc $table gtk $work/changed" "check_rc $table gtk-2.0 $work/extra" \
             "check_sheet $table $work/sheet.css $built"; do
  if $fault 2>/dev/null; then
    echo "the check missed a fault: $fault" >&2
    exit 1
  fi
done
echo "theme/gtkrc, theme/gtk-2.0/gtkrc and the GTK 3 sheet have the table's colours"
