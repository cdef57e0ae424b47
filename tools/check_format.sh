#!/usr/bin/env bash
# Lists the C and C++ sources that differ from .clang-format and fails if there are any.
#   tools/check_format.sh          check
#   tools/check_format.sh --fix    rewrite them in place
set -uo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
cd "$here"
command -v clang-format >/dev/null || { echo "format: clang-format is missing (tools/setup.sh installs it)"; exit 1; }

mapfile -d '' files < <(find src tests tools bench fuzz -path tests/node/node_modules -prune -o \
  -type f \( -name '*.cpp' -o -name '*.h' -o -name '*.c' \) -print0 | sort -z)
if [ "${1:-}" = --fix ]; then
  clang-format -i "${files[@]}"
  exit $?
fi
# One run for all files: --dry-run names each place that differs.
report=$(clang-format --dry-run "${files[@]}" 2>&1) || { echo "$report"; exit 1; }
differ=$(sed -n 's/^\(.*\):[0-9]*:[0-9]*: [a-z]*: code should be clang-formatted.*/\1/p' <<<"$report" | sort -u)
if [ -n "$differ" ]; then
  echo "format: $(wc -l <<<"$differ") files differ from .clang-format (tools/check_format.sh --fix rewrites them):"
  sed 's/^/  /' <<<"$differ"
  exit 1
fi
echo "format: ${#files[@]} files match .clang-format"
