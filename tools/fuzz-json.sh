#!/bin/sh
# Builds the JSON parser fuzz target with clang (libFuzzer, ASan, UBSan) and runs it for a bounded time.
# Usage: tools/fuzz-json.sh [seconds]   (default 60). Not part of the test run.
set -eu
seconds=${1:-60}
root=$(cd "$(dirname "$0")/.." && pwd)
out=$root/build/fuzz
mkdir -p "$out/corpus"
sources="$root/src/platform/json.cpp $root/src/platform/json_writer.cpp $root/src/platform/json_parser.cpp"
clang++ -std=c++20 -O1 -g -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all -I"$root/src" \
  "$root/fuzz/json_parse_fuzz.cpp" $sources -o "$out/json_parse_fuzz"
# Seeds: the published test suite, when it is there.
seeds=$root/tests/data/json_test_suite/test_parsing
if [ -d "$seeds" ]; then
  set -- "$out/corpus" "$seeds"
else
  set -- "$out/corpus"
fi
cd "$out"
exec ./json_parse_fuzz -max_total_time="$seconds" -dict="$root/fuzz/json.dict" -max_len=65536 -timeout=10 -rss_limit_mb=2048 "$@"
