#!/usr/bin/env bash
# Builds zorv for this machine (once, then incrementally) and runs it with the given arguments.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
"$here/tools/setup.sh" native >&2
if [ ! -f "$here/build/run/CMakeCache.txt" ]; then
  cmake -S "$here" -B "$here/build/run" -DCMAKE_BUILD_TYPE=Release -DZORV_BUILD_TESTS=OFF >/dev/null
fi
cmake --build "$here/build/run" -j "$(nproc)" --target zorv >/dev/null
exec "$here/build/run/zorv" "$@"
