#!/bin/sh
# Builds the two libFuzzer targets with clang (ASan and UBSan) and runs them side by side, one core
# each, for a bounded number of inputs: the JSON parser, and the MCP server's handling of lines.
# Not part of the test run.
#
# Usage: tools/fuzz.sh [parser-inputs] [mcp-inputs]   (defaults 10000000 and 150000)
# Findings land in build/fuzz as crash-*; the MCP target prints how many lines it handled.
set -eu
parser_runs=${1:-10000000}
mcp_runs=${2:-150000}
root=$(cd "$(dirname "$0")/.." && pwd)
out=$root/build/fuzz
objects=$out/objects
mkdir -p "$objects" "$out/json-corpus" "$out/mcp-corpus"
flags="-std=c++20 -O1 -g -fno-omit-frame-pointer -fsanitize=address,undefined -fno-sanitize-recover=all -I$root/src"

# Every source of the program but its entry point and the Windows twins, compiled on two cores;
# a source is compiled again when it or any header is newer than its object.
newest_header=$(find "$root/src" -name '*.h' -newer "$objects/.stamp" 2>/dev/null | head -n 1 || true)
[ -f "$objects/.stamp" ] || newest_header=all
find "$root/src" -name '*.cpp' ! -name '*_win.cpp' ! -path "$root/src/main.cpp" | sort | while read -r source; do
  object=$objects/$(echo "${source#"$root"/src/}" | tr / _).o
  if [ -n "$newest_header" ] || [ ! -f "$object" ] || [ "$source" -nt "$object" ]; then
    echo "$source $object"
  fi
done | xargs -r -n 2 -P 2 sh -c "clang++ $flags -fsanitize=fuzzer-no-link -c \"\$0\" -o \"\$1\""
touch "$objects/.stamp"

for target in json_parse_fuzz mcp_line_fuzz; do
  clang++ $flags -fsanitize=fuzzer "$root/fuzz/$target.cpp" "$objects"/*.o -lpthread -o "$out/$target"
done

# Seeds: the JSON test suite when it is in the tree; the MCP raw-line test inputs.
json_seeds=$root/tests/data/json_test_suite/test_parsing
[ -d "$json_seeds" ] || json_seeds=
cd "$out"
common="-timeout=10 -rss_limit_mb=2048 -print_final_stats=1"
./json_parse_fuzz -runs="$parser_runs" -dict="$root/fuzz/json.dict" -max_len=4096 $common \
  json-corpus $json_seeds >json_parse_fuzz.log 2>&1 &
parser=$!
./mcp_line_fuzz -runs="$mcp_runs" -dict="$root/fuzz/mcp.dict" -max_len=16384 $common \
  mcp-corpus "$root/fuzz/mcp_seeds" >mcp_line_fuzz.log 2>&1 &
mcp=$!
status=0
wait $parser || status=1
wait $mcp || status=1
tail -n 12 json_parse_fuzz.log mcp_line_fuzz.log
exit $status
