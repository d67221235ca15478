#!/usr/bin/env bash
# An input window driven from outside through the accessibility interface
# (the DRIVER, one of the *_van_buiten.py beside this script), in a
# session of its own: a private
# home, a virtual X server and a session bus that starts the accessibility
# bus on demand.
#   steunpunten_van_buiten.sh PROGRAM FILE_TOOL TEXT_TABLE DRIVER
# FILE_TOOL "-": no start project is written (a program that starts without
# one) and the program starts in the private home; the driver still gets the
# two file names there.
# Exit 77 (skipped) only when no session bus can start here.
set -u
programma=$1 bestandsgereedschap=$2 teksten=$3 sturing=$4

for nodig in xvfb-run dbus-run-session /usr/libexec/at-spi-bus-launcher; do
  if ! command -v "$nodig" >/dev/null; then
    echo "steunpunten_van_buiten: $nodig is missing; scripts/install-deps installs it" >&2
    exit 1
  fi
done
if ! /usr/bin/python3 -c 'import gi; gi.require_version("Atspi", "2.0"); from gi.repository import Atspi' 2>/dev/null; then
  echo "steunpunten_van_buiten: the AT-SPI bindings for Python are missing; scripts/install-deps installs them" >&2
  exit 1
fi

map=$(mktemp -d)
trap 'rm -rf "$map"' EXIT
mkdir -m 700 "$map/run"
export HOME="$map" XDG_CONFIG_HOME="$map/config" XDG_DATA_HOME="$map/data" XDG_RUNTIME_DIR="$map/run"
export LANG=C.UTF-8 LC_ALL=C.UTF-8 LANGUAGE=C
unset DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS QT_QPA_PLATFORM

if ! dbus-run-session -- true >/dev/null 2>&1; then
  echo "steunpunten_van_buiten: SKIPPED, no session bus can start in this environment"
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
exec xvfb-run -a -s "-screen 0 1280x1024x24" \
  dbus-run-session -- /usr/bin/python3 "$sturing" "$programma" "$teksten" "$map/begin.ormjob" "$map/opgeslagen.ormjob"
