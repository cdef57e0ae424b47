#!/usr/bin/env bash
# Builds zorv for this machine (once, then incrementally) into build/run/zorv and runs it with the given
# arguments. Its own steps are one line each on standard error; the build's output goes to build/run.log.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
log="$here/build/run.log"
step() { echo "run.sh: $*" >&2; }
failed() { tail -n 40 "$log" >&2; step "$1 failed; full log: $log"; exit 1; }

"$here/tools/setup.sh" native >&2
mkdir -p "$here/build"
if [ ! -f "$here/build/run/CMakeCache.txt" ]; then
  step "configuring build/run"
  cmake -S "$here" -B "$here/build/run" -DCMAKE_BUILD_TYPE=Release -DZORV_BUILD_TESTS=OFF >"$log" 2>&1 \
    || failed "configuring"
fi
if [ -x "$here/build/run/zorv" ]; then
  step "building build/run/zorv"
else
  step "building build/run/zorv (the first build takes a few minutes)"
fi
cmake --build "$here/build/run" -j "$(nproc)" --target zorv >"$log" 2>&1 || failed "building"
exec "$here/build/run/zorv" "$@"
