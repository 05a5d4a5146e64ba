#!/usr/bin/env bash
# system_gtk12.sh SOURCE_DIR ENGINE CFLAGS CMAKE_ARGS...: the engine built against an
# installed GTK+ 1.2 (-DBRINDLE_GTK12=system). The installation is a copy of the stand-in's
# headers outside the tree, whose compile flags CFLAGS (the stand-in's include folders)
# come first from a gtk-config on PATH, then from a gtk+.pc; each build makes the engine
# this build made (ENGINE), instruction for instruction, and installs the engine and its
# theme and nothing else. With neither found, configuring fails and says what to do.
# With the same flags, the engine's include path offers no G_BEGIN_DECLS, as GLib 1.2 has
# none, and still GLib 1.2's g_return_if_fail. CMAKE_ARGS: the generator and compilers.
set -euo pipefail
source_dir=$1 engine=$2 standin_flags=$3
shift 3
if command -v gtk-config >/dev/null || pkg-config --exists gtk+ 2>/dev/null; then
  echo "this machine has a GTK+ 1.2 of its own: the fake one cannot be told apart"
  exit 77
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/gtk/include" "$work/bin" "$work/pc" "$work/empty"
# The stand-in's headers, installed elsewhere: the first include folder of CFLAGS.
read -r -a flags <<<"$standin_flags"
cp -r "${flags[0]#-I}/." "$work/gtk/include/"
cflags="-I$work/gtk/include ${flags[*]:1}"
cat >"$work/bin/gtk-config" <<EOF
#!/bin/sh
case "\$1" in
  --version) echo 1.2.10 ;;
  --cflags) echo "$cflags" ;;
  *) exit 1 ;;
esac
EOF
chmod +x "$work/bin/gtk-config"
printf 'Name: GTK+\nDescription: GTK+ 1.2\nVersion: 1.2.10\nCflags: %s\n' "$cflags" \
  >"$work/pc/gtk+.pc"

section() {  # section MODULE NAME: a digest of one section of a module
  objcopy -O binary --only-section="$2" "$1" "$work/section" && md5sum <"$work/section"
}

status=0
check_build() {  # check_build NAME ENV...: configure, build, install and compare
  local name=$1 build=$work/$1 installed
  shift
  if ! env "$@" cmake -S "$source_dir" -B "$build" -DBRINDLE_GTK12=system "${cmake_args[@]}" \
      >"$work/$name.log" 2>&1 || ! cmake --build "$build" >>"$work/$name.log" 2>&1; then
    cat "$work/$name.log" >&2
    echo "$name: the engine does not build against the installed GTK+ 1.2" >&2
    status=1
    return
  fi
  if ! grep -qs -- "-isystem $work/gtk/include" "$build/build.ninja" \
      "$build/CMakeFiles/brindle_engine.dir/flags.make"; then
    echo "$name: the installed headers are not on the engine's include path" >&2
    status=1
  fi
  cmake --install "$build" --prefix "$work/$name-prefix" >/dev/null
  installed=$(cd "$work/$name-prefix" && find . -type f | sort | tr '\n' ' ')
  if [ "$installed" != "./lib/gtk/themes/engines/lib_brindle.so \
./share/themes/Brindle/gtk/gtkrc " ]; then
    echo "$name installs: $installed" >&2
    status=1
  fi
  for s in .text .rodata; do
    if [ "$(section "$build/engines/lib_brindle.so" $s)" != "$(section "$engine" $s)" ]; then
      echo "$name: the engine's $s differs from the one built against the stand-in" >&2
      status=1
    fi
  done
}

cmake_args=("$@")
check_build with-gtk-config PATH="$work/bin:$PATH"
check_build with-pc PKG_CONFIG_PATH="$work/pc"

# Neither: pkg-config sees only an empty folder.
if env PKG_CONFIG_PATH= PKG_CONFIG_LIBDIR="$work/empty" \
    cmake -S "$source_dir" -B "$work/none" -DBRINDLE_GTK12=system "${cmake_args[@]}" \
    >"$work/none.log" 2>&1; then
  echo "configuring with no GTK+ 1.2 to be found succeeded" >&2
  status=1
elif ! tr -s ' \n' ' ' <"$work/none.log" |
    grep -q "found neither GTK+ 1.2's gtk-config on PATH nor its gtk+.pc"; then
  cat "$work/none.log" >&2
  echo "configuring with no GTK+ 1.2 to be found does not say what is missing" >&2
  status=1
fi

# What GLib 1.2 lacks, the engine's include path lacks; what it has, it has.
read -r -a compile <<<"${CC:-cc} -fsyntax-only -Wall -Wextra -Werror -x c $cflags -"
if printf '#include <gtk/gtk.h>\nG_BEGIN_DECLS\nint f(void);\nG_END_DECLS\n' |
    "${compile[@]}" 2>/dev/null; then
  echo "the engine's include path offers G_BEGIN_DECLS, which GLib 1.2 does not have" >&2
  status=1
fi
if ! printf '#include <gtk/gtk.h>\nvoid f(int a) { g_return_if_fail(a > 0); }\n' |
    "${compile[@]}"; then
  echo "the engine's include path does not compile GLib 1.2's g_return_if_fail" >&2
  status=1
fi

[ "$status" -eq 0 ] && echo "the engine builds against an installed GTK+ 1.2 found by gtk-config or gtk+.pc"
exit "$status"
