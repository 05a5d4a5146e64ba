#!/usr/bin/env bash
# The three themes name the colours of the table theme/colours, and only those:
# theme/gtkrc and theme/gtk-2.0/gtkrc style by style, colour by colour; the GTK 3 sheet
# names no colour of its own (only @names), and every @name it uses is defined in the
# built sheet, the table's colours with the table's values; the built sheet defines GTK's
# public colour names and no name that is neither used nor public, and ships only the
# images it names, each of them.
# usage: colours.sh TABLE GTKRC GTK2RC SHEET BUILT_SHEET COLOUR_NAMES
# (COLOUR_NAMES: brindle-colour-names, which prints the sheet's names of the table's colours)
set -euo pipefail
table=$1 gtkrc=$2 gtk2rc=$3 sheet=$4 built=$5 colour_names=$6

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
  # The table's colours that the built sheet defines, with the table's values.
  wrong=$("$colour_names" "$1" |
    while read -r name value; do
      if grep -qE "^@define-color $name " "$3" &&
         ! grep -qxF "@define-color $name $value;" "$3"; then
        echo "$name"
      fi
    done)
  if [ -n "$wrong" ]; then
    echo "$3 does not define the table's colours as the table has them: $wrong" >&2
    return 1
  fi
  local name unused=""
  for name in $public; do
    grep -qE "^@define-color $name @[a-z_]+;\$" "$3" || missing+=" $name"
  done
  if [ -n "$missing" ]; then
    echo "$3 lacks GTK's public colour names:$missing" >&2
    return 1
  fi
  # A name is used by the sheet, or is public, or names a colour a public name takes.
  for name in $(awk '$1 == "@define-color" { print $2 }' "$3"); do
    grep -qE "@$name([^a-z0-9_]|\$)" "$2" && continue
    [[ " $public " == *" $name "* ]] && continue
    grep -qE "^@define-color [a-z_]+ @$name;\$" "$3" && continue
    unused+=" $name"
  done
  if [ -n "$unused" ]; then
    echo "$3 defines colours nothing uses:$unused" >&2
    return 1
  fi
}

check_images() {  # built-sheet
  local dir named shipped
  dir=$(dirname "$1")
  named=$(grep -oE 'url\("images/[^"]+"\)' "$1" | sed -E 's/url\("(.*)"\)/\1/' | sort -u)
  shipped=$(cd "$dir" && find images -type f | sort)
  if [ "$named" != "$shipped" ]; then
    echo "$1 and its images/ differ ('<' named only, '>' shipped only):" >&2
    diff <(echo "$named") <(echo "$shipped") | grep '^[<>]' >&2
    return 1
  fi
}

# GTK's colour names that programs' own CSS relies on.
public="theme_bg_color theme_fg_color theme_base_color theme_text_color
  theme_selected_bg_color theme_selected_fg_color insensitive_bg_color insensitive_fg_color
  insensitive_base_color theme_unfocused_bg_color theme_unfocused_fg_color
  theme_unfocused_base_color theme_unfocused_text_color theme_unfocused_selected_bg_color
  theme_unfocused_selected_fg_color borders unfocused_borders warning_color error_color
  success_color"
public=$(echo $public)  # one line, for matching " name "

check_rc "$table" gtk "$gtkrc" || status=1
check_rc "$table" gtk-2.0 "$gtk2rc" || status=1
check_sheet "$table" "$sheet" "$built" || status=1
check_images "$built" || status=1
[ "$status" -eq 0 ] || exit 1

# The check itself: a colour changed in a file, a colour the table lacks, a colour written
# into the sheet, a colour nothing uses, a public name missing and an image nothing names
# are each found.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
sed '0,/bg\[PRELIGHT\] *= *"#[0-9a-f]*"/s//bg[PRELIGHT] = "#d8d8d9"/' "$gtkrc" > "$work/changed"
{ cat "$gtk2rc"; printf 'style "extra"\n{\n  text[ACTIVE] = "#123456"\n}\n'; } > "$work/extra"
{ cat "$sheet"; printf 'label { color: #ff0000; }\n'; } > "$work/sheet.css"
mkdir -p "$work/unused" "$work/private" "$work/extra-image"
{ echo '@define-color spare_colour #123456;'; cat "$built"; } > "$work/unused/gtk.css"
grep -v '^@define-color borders ' "$built" > "$work/private/gtk.css"
cp -r "$(dirname "$built")/images" "$work/extra-image/"
cp "$built" "$work/extra-image/gtk.css"
cp "$work/extra-image/images/checker.png" "$work/extra-image/images/spare.png"
for fault in "check_rc $table gtk $work/changed" "check_rc $table gtk-2.0 $work/extra" \
             "check_sheet $table $work/sheet.css $built" \
             "check_sheet $table $sheet $work/unused/gtk.css" \
             "check_sheet $table $sheet $work/private/gtk.css" \
             "check_images $work/extra-image/gtk.css"; do
  if $fault 2>/dev/null; then
    echo "the check missed a fault: $fault" >&2
    exit 1
  fi
done
echo "theme/gtkrc, theme/gtk-2.0/gtkrc and the GTK 3 sheet have the table's colours;" \
  "the sheet GTK's public names, no unused colour and no unused image"
