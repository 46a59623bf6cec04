#!/bin/sh
# Runs a Windows program under Wine, as CTest's emulator for the Windows build: in a Wine
# prefix of its own, made afresh in a scratch folder and removed afterwards, with Wine's own
# messages and its offers to install .NET and a browser engine turned off. Wine keeps the
# host's QT_* variables from Windows programs and passes WINEQT_* on as QT_*: the test's own
# QT_* variables go that way. The exit status is the program's, or Wine's own when it cannot
# start it.
scratch=$(mktemp -d) || exit 1
export WINEPREFIX="$scratch/prefix" WINEDEBUG=-all WINEDLLOVERRIDES='mscoree,mshtml=d'
for variable in $(env | sed -n 's/^\(QT_[A-Za-z0-9_]*\)=.*/\1/p'); do
    export "WINE$variable=$(printenv "$variable")"
done
wine "$@"
status=$?
wineserver -k 2>/dev/null
rm -rf "$scratch"
exit $status
