#!/usr/bin/env bash
# An input window driven from outside through the accessibility interface
# (the DRIVER, one of the *_van_buiten.py beside this script), in a
# session of its own: a private
# home, a virtual X server and a session bus that starts the accessibility
# bus on demand.
#   van_buiten.sh PROGRAM FILE_TOOL TEXT_TABLE DRIVER
# FILE_TOOL "-": no start project is written (a program that starts without
# one) and the program starts in the private home; the driver still gets the
# two file names there.
# Exit 77 (skipped) only when no session bus can start here.
set -u
programma=$1 bestandsgereedschap=$2 teksten=$3 sturing=$4

for nodig in Xvfb dbus-run-session /usr/libexec/at-spi-bus-launcher; do
  if ! command -v "$nodig" >/dev/null; then
    echo "van_buiten: $nodig is missing; scripts/install-deps installs it" >&2
    exit 1
  fi
done
if ! /usr/bin/python3 -c 'import gi; gi.require_version("Atspi", "2.0"); from gi.repository import Atspi' 2>/dev/null; then
  echo "van_buiten: the AT-SPI bindings for Python are missing; scripts/install-deps installs them" >&2
  exit 1
fi

map=$(mktemp -d)
trap 'rm -rf "$map"' EXIT
mkdir -m 700 "$map/run"
export HOME="$map" XDG_CONFIG_HOME="$map/config" XDG_DATA_HOME="$map/data" XDG_RUNTIME_DIR="$map/run"
export LANG=C.UTF-8 LC_ALL=C.UTF-8 LANGUAGE=C
unset DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS QT_QPA_PLATFORM

if ! dbus-run-session -- true >/dev/null 2>&1; then
  echo "van_buiten: SKIPPED, no session bus can start in this environment"
  exit 77
fi

if [ "$bestandsgereedschap" != "-" ]; then
  "$bestandsgereedschap" new "$map/begin.ormjob" || exit 1
  # The built-in examples beside it, for the drivers that calculate one.
  "$bestandsgereedschap" examples "$map/voorbeelden" >/dev/null || exit 1
else
  # Started from the private home: what the program keeps beside its start
  # folder stays there.
  cd "$map" || exit 1
fi
# The X server picks a free display itself and writes its number once it
# accepts connections (-displayfd): two launchers starting at once can no
# longer both choose the same display, as xvfb-run's guess could.
# -noreset: X servers starting and ending beside ours (other launchers on
# the same machine) can remove our socket file in /tmp/.X11-unix. Ours goes
# on serving through its abstract socket, but by default it also resets
# whenever its last client leaves (the accessibility library reads the bus
# address from the root window and disconnects before the program
# connects), and a reset with the socket file gone leaves it accepting
# connections it never answers: the program then ended at once with "could
# not connect to display", and the accessibility registry with it. Without
# resets the server keeps serving until the launcher ends it.
coproc XSERVER { exec Xvfb -displayfd 1 -screen 0 1280x1024x24 -nolisten tcp -noreset 2>"$map/xserver.log"; }
xserver_pid=$XSERVER_PID
scherm=""
if ! read -r -t 60 scherm <&"${XSERVER[0]}" || [ -z "$scherm" ]; then
  echo "van_buiten: the virtual X server did not start:" >&2
  cat "$map/xserver.log" >&2
  kill "$xserver_pid" 2>/dev/null
  exit 1
fi
trap 'kill "$xserver_pid" 2>/dev/null; wait "$xserver_pid" 2>/dev/null; rm -rf "$map"' EXIT
export DISPLAY=":$scherm"
dbus-run-session -- /usr/bin/python3 "$sturing" "$programma" "$teksten" "$map/begin.ormjob" "$map/opgeslagen.ormjob"
status=$?
if [ $status -ne 0 ]; then
  # The X server's own log goes with the private home: show it with the
  # failure, as it may tell why the program lost its display.
  echo "van_buiten: the driver ended with status $status; the X server's log:" >&2
  cat "$map/xserver.log" >&2
fi
exit $status
