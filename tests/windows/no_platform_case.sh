#!/usr/bin/env bash
# no_platform_case.sh WINE_RUN PROGRAM.exe
#
# A Qt program that finds no platform plugin must fail its test at once instead of
# waiting on Qt's error box until the test's time limit: PROGRAM (a Qt Test program that
# opens windows) is run by WINE_RUN with a platform that does not exist, and must end
# with wine_run's status 70 within 30 seconds.
set -uo pipefail
wine_run=$1 program=$2

start=$SECONDS
QT_QPA_PLATFORM=nonesuch "$wine_run" "$program" >/dev/null 2>&1
status=$?
took=$((SECONDS - start))
echo "no_platform_case: status $status after $took s"
if ((status != 70 || took > 30)); then
    echo "no_platform_case: expected status 70 within 30 s" >&2
    exit 1
fi
