#!/usr/bin/env bash
# Builds zorv from clean three ways (Linux, Linux under ASan+UBSan, Windows x86-64 with MinGW)
# and runs every test: the Windows build's tests run under Wine.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
cd "$here"
"$here/tools/setup.sh" || exit 1

jobs=$(nproc)
export WINEDEBUG=-all
export WINEPREFIX="${WINEPREFIX:-$HOME/.wine-zorv}"
export WINEDLLOVERRIDES="mscoree,mshtml="
unset WN_CRASH_TEST WN_CRASH_TEST_THREAD WN_CRASH_TEST_DELAY_MS

xvfb_pid=""
cleanup() {
  command -v wineserver >/dev/null && wineserver -k 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  return 0
}
trap cleanup EXIT

build() { # name, cmake args...
  local name=$1; shift
  echo "== build $name"
  rm -rf "build/$name"
  cmake -S . -B "build/$name" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >"build-$name.log" 2>&1 \
    && cmake --build "build/$name" -j "$jobs" >>"build-$name.log" 2>&1 \
    || { tail -n 60 "build-$name.log"; echo "build $name failed; full log: $here/build-$name.log"; return 1; }
}

passed=0; failed=0; status=0
run_ctest() { # name
  local name=$1
  local log="build-$name-test.log"
  echo "== test $name"
  ctest --test-dir "build/$name" -j "$jobs" --output-on-failure --timeout 300 >"$log" 2>&1
  local rc=$?
  # Each failing test's own lines: with --output-on-failure ctest writes them right after its result line.
  awk '/^ *[0-9]+\/[0-9]+ Test +#[0-9]+: / { show = /\*\*\*/ && !/\*\*\*(Skipped|Not Run \(Disabled\))/ }
       /^ +Start +[0-9]+: |^[0-9]+% tests passed, / { show = 0 }
       show' "$log"
  # ctest's summary: the counts, the tests skipped or not run, the tests that failed.
  sed -n '/^[0-9]*% tests passed, /,$p' "$log"
  local line
  line=$(grep -E 'tests passed, [0-9]+ tests failed out of [0-9]+' "$log" | tail -n 1)
  if [ -n "$line" ]; then
    local f t
    f=$(echo "$line" | sed -E 's/.* ([0-9]+) tests failed out of ([0-9]+).*/\1/')
    t=$(echo "$line" | sed -E 's/.* ([0-9]+) tests failed out of ([0-9]+).*/\2/')
    passed=$((passed + t - f)); failed=$((failed + f))
  else
    tail -n 40 "$log"
    failed=$((failed + 1))
  fi
  [ $rc -eq 0 ] || { echo "test $name failed; full log: $here/$log"; status=1; }
}

mkdir -p build
echo "== format"
tools/check_format.sh || { failed=$((failed + 1)); status=1; }
build linux && run_ctest linux || status=1
build asan -DZORV_SANITIZE=ON && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 run_ctest asan || status=1

if command -v Xvfb >/dev/null && [ -z "${DISPLAY:-}" ]; then
  Xvfb :77 -screen 0 1024x768x24 >/dev/null 2>&1 & xvfb_pid=$!
  export DISPLAY=:77
fi
wineserver -p 2>/dev/null
wine cmd /c exit >/dev/null 2>&1   # creates the prefix once, before the timed tests
# Desktop keeper: the first program that needs the desktop makes Wine start explorer.exe /desktop,
# which inherits that program's standard handles and lives while any process holds the desktop.
# Started here with its output to /dev/null, it is the one desktop every test reuses, so no test's
# pipes are held open by it. wineserver -k ends it with everything else.
wine notepad >/dev/null 2>&1 </dev/null &
build win -DCMAKE_TOOLCHAIN_FILE="$here/cmake/mingw-w64.cmake" && run_ctest win || status=1

echo
echo "total: $passed passed, $failed failed"
[ $failed -eq 0 ] || status=1
exit $status
