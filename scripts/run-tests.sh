#!/usr/bin/env bash
# Runs every test of a build folder. Render tests need a display: without
# one, the suite runs inside a private Xvfb server (Mesa's software renderer).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-build/release}
jobs=${2:-$(nproc)}
cd "$build"
# Sanitizer builds: leaks inside system libraries are not ours.
export LSAN_OPTIONS="suppressions=$root/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1"
if [ -z "${DISPLAY:-}" ] && command -v xvfb-run >/dev/null; then
  exec xvfb-run -a -s "-screen 0 1920x1080x24" ctest --output-on-failure -j "$jobs"
fi
exec ctest --output-on-failure -j "$jobs"
