#!/usr/bin/env bash
# Runs every benchmark of a build folder (repetitions give medians).
set -euo pipefail
build=${1:-build/release}
for b in "$build"/bench/*; do
  [ -x "$b" ] || continue
  echo "== $(basename "$b")"
  if [ -z "${DISPLAY:-}" ] && command -v xvfb-run >/dev/null; then
    xvfb-run -a -s "-screen 0 1920x1080x24" "$b" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
  else
    "$b" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
  fi
done
