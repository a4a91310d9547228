#!/usr/bin/env bash
# Builds the document parser's fuzz target with libFuzzer and AddressSanitizer and runs it.
#   tests/fuzz/run_json_fuzz.sh [SECONDS] [BUILD_DIR]
# Needs clang++ with its libFuzzer runtime (Debian: clang, libclang-rt-14-dev).
set -euo pipefail
cd "$(dirname "$0")/../.."
ROOT=$(pwd)
SECONDS_TO_RUN=${1:-60}
OUT=${2:-$ROOT/build-fuzz}
CXX=${CXX_FUZZ:-clang++}
mkdir -p "$OUT/corpus" "$OUT/crashes"

"$CXX" -std=c++20 -g -O1 -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
  -I "$ROOT/src" \
  "$ROOT/tests/fuzz/json_fuzz.cpp" \
  "$ROOT"/src/core/persistence/json*.cpp \
  "$ROOT/src/core/base/float_text.cpp" "$ROOT/src/core/base/text_file.cpp" \
  -o "$OUT/json_fuzz"

cp -n "$ROOT"/tests/fuzz/seeds/* "$OUT/corpus/" 2>/dev/null || true
"$OUT/json_fuzz" "$OUT/corpus" \
  -dict="$ROOT/tests/fuzz/json.dict" \
  -max_total_time="$SECONDS_TO_RUN" \
  -max_len=16384 \
  -timeout=10 \
  -rss_limit_mb=2048 \
  -print_final_stats=1 \
  -artifact_prefix="$OUT/crashes/" 2>&1 | tail -n 25
