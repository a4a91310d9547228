#!/usr/bin/env bash
# Builds the page file reader's fuzz target with libFuzzer and AddressSanitizer and runs it.
#   tests/fuzz/run_window_fuzz.sh [SECONDS] [BUILD_DIR]
# Needs clang++ with its libFuzzer runtime (Debian: clang, libclang-rt-14-dev).
set -euo pipefail
cd "$(dirname "$0")/../.."
ROOT=$(pwd)
SECONDS_TO_RUN=${1:-60}
OUT=${2:-$ROOT/build-fuzz}
CXX=${CXX_FUZZ:-clang++}
export CXX FLAGS="-std=c++20 -g -O1 -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined -I $ROOT/src"
mkdir -p "$OUT/window_corpus" "$OUT/crashes" "$OUT/core_objects"

# The core, with only the sources changed since the last run compiled again.
compile() { $CXX -c $FLAGS -o "$2" "$1"; }
export -f compile
find "$ROOT/src/core" -name '*.cpp' | while read -r source; do
  object="$OUT/core_objects/$(echo "${source#"$ROOT"/src/core/}" | tr / _).o"
  if [ ! -f "$object" ] || [ "$source" -nt "$object" ]; then echo "$source" "$object"; fi
done | xargs -r -n 2 -P "$(nproc)" bash -c 'compile "$0" "$1"'

$CXX $FLAGS -fsanitize=fuzzer "$ROOT/tests/fuzz/window_fuzz.cpp" "$OUT"/core_objects/*.o -o "$OUT/window_fuzz"

# Seeds: the golden page and template files in every form (named apart, as they share names).
for form in "$ROOT"/tests/golden/window_files/expected/*/; do
  for file in "$form"*.tpg "$form"*.ttp; do cp -n "$file" "$OUT/window_corpus/$(basename "$form")_$(basename "$file")"; done
done
cp -n "$ROOT"/tests/fuzz/seeds/*.tpg "$ROOT"/tests/fuzz/seeds/*.ttp "$OUT/window_corpus/" 2>/dev/null || true
"$OUT/window_fuzz" "$OUT/window_corpus" \
  -dict="$ROOT/tests/fuzz/json.dict" \
  -max_total_time="$SECONDS_TO_RUN" \
  -max_len=16384 \
  -timeout=10 \
  -rss_limit_mb=2048 \
  -print_final_stats=1 \
  -artifact_prefix="$OUT/crashes/" 2>&1 | tail -n 25
