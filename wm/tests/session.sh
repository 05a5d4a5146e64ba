#!/usr/bin/env bash
# session.sh MANAGER DATA WORK: runs the window manager MANAGER (xfwm4, openbox or marco)
# on $DISPLAY with the theme Brindle from DATA/themes, and nothing of the user's: a scratch
# home in WORK holds the manager's settings, written here. The manager's standard error
# goes to WORK/stderr; what else the session prints (D-Bus, xfconfd) to this one's.
set -euo pipefail
manager=$1
data=$2
work=$3
export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_CACHE_HOME=$work/cache \
  XDG_DATA_HOME=$work/home/.local/share XDG_DATA_DIRS=$data:/usr/share NO_AT_BRIDGE=1 \
  GTK_MODULES='' LANG=C.UTF-8
unset SESSION_MANAGER DBUS_SESSION_BUS_ADDRESS GTK_THEME XDG_CONFIG_DIRS
mkdir -p "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME" "$XDG_DATA_HOME"

case $manager in
  xfwm4)
    # xfconfd, started on the session's own bus, reads the channel from this home.
    channels=$XDG_CONFIG_HOME/xfce4/xfconf/xfce-perchannel-xml
    mkdir -p "$channels"
    cat >"$channels/xfwm4.xml" <<'XML'
<?xml version="1.0" encoding="UTF-8"?>
<channel name="xfwm4" version="1.0">
  <property name="general" type="empty">
    <property name="theme" type="string" value="Brindle"/>
    <property name="use_compositing" type="bool" value="false"/>
  </property>
</channel>
XML
    # shellcheck disable=SC2016  # $1 is the inner shell's
    exec dbus-run-session -- bash -c 'exec xfwm4 --sm-client-disable --compositor=off 2>"$1"' \
      - "$work/stderr" ;;
  openbox)
    cat >"$work/rc.xml" <<'XML'
<?xml version="1.0" encoding="UTF-8"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <theme>
    <name>Brindle</name>
    <titleLayout>NLIMC</titleLayout>
    <font place="ActiveWindow"><name>Sans</name><size>9</size><weight>Bold</weight></font>
    <font place="InactiveWindow"><name>Sans</name><size>9</size><weight>Bold</weight></font>
  </theme>
</openbox_config>
XML
    exec openbox --sm-disable --config-file "$work/rc.xml" 2>"$work/stderr" ;;
  marco)
    # GLib's key-file backend: the settings in this home, with no D-Bus or dconf.
    mkdir -p "$XDG_CONFIG_HOME/glib-2.0/settings"
    cat >"$XDG_CONFIG_HOME/glib-2.0/settings/keyfile" <<'INI'
[org/mate/marco/general]
theme='Brindle'
compositing-manager=false
INI
    GSETTINGS_BACKEND=keyfile CANBERRA_DRIVER=null \
      exec marco --sm-disable --no-composite 2>"$work/stderr" ;;
  *)
    echo "session.sh: no manager \"$manager\" (xfwm4, openbox or marco)" >&2
    exit 2 ;;
esac
