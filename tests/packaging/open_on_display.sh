#!/usr/bin/env bash
# Starts an installed program on a virtual X display with the given arguments, accepts its start-up
# warning with Enter, and prints the title of its main window ("TUBULÃO CURTO - ...") once that
# title holds the expected text, or the last title seen when it never does. Run it under xvfb-run.
# Usage: open_on_display.sh PROGRAM EXPECTED-TITLE-PART ARGUMENT...
set -u
program=$1
expected=$2
shift 2

export QT_QPA_PLATFORM=xcb
# On a loaded machine the server may still be coming up: a program that finds no display aborts.
for _ in $(seq 1 40); do
  xdotool getdisplaygeometry >/dev/null 2>&1 && break
  sleep 0.25
done
"$program" "$@" >/dev/null 2>&1 &
pid=$!
title=""
for _ in $(seq 1 120); do
  sleep 0.5
  if ! kill -0 "$pid" 2>/dev/null; then
    echo "the program ended early" >&2
    break
  fi
  window=$(xdotool search --onlyvisible --name 'CURTO ?-' 2>/dev/null | head -n 1)
  if [ -z "$window" ]; then
    xdotool key Return 2>/dev/null  # the start-up warning has the keyboard until it is accepted
    continue
  fi
  title=$(xdotool getwindowname "$window" 2>/dev/null)
  case "$title" in
    *"$expected"*) break ;;
  esac
done
kill "$pid" 2>/dev/null
wait "$pid" 2>/dev/null
printf '%s\n' "$title"
