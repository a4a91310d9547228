#!/usr/bin/env bash
# Builds the table-file reader's fuzz target with libFuzzer and AddressSanitizer and runs it.
#   tests/fuzz/run_table_file_fuzz.sh [SECONDS] [BUILD_DIR]
# Needs clang++ with its libFuzzer runtime (Debian: clang, libclang-rt-14-dev).
set -euo pipefail
cd "$(dirname "$0")/../.."
ROOT=$(pwd)
SECONDS_TO_RUN=${1:-60}
OUT=${2:-$ROOT/build-fuzz}
CXX=${CXX_FUZZ:-clang++}
mkdir -p "$OUT/table_corpus" "$OUT/table_crashes"

"$CXX" -std=c++20 -g -O1 -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
  -I "$ROOT/src" \
  "$ROOT/tests/fuzz/table_file_fuzz.cpp" \
  "$ROOT/src/core/data/table_file.cpp" "$ROOT/src/core/data/memory_table.cpp" \
  "$ROOT/src/core/base/text_file.cpp" "$ROOT/src/core/base/number_text.cpp" \
  "$ROOT/src/core/base/css_number.cpp" "$ROOT/src/core/base/float_text.cpp" \
  -o "$OUT/table_file_fuzz"

cp -n "$ROOT"/tests/fuzz/table_seeds/* "$OUT/table_corpus/" 2>/dev/null || true
"$OUT/table_file_fuzz" "$OUT/table_corpus" \
  -dict="$ROOT/tests/fuzz/table_file.dict" \
  -max_total_time="$SECONDS_TO_RUN" \
  -max_len=8192 \
  -timeout=10 \
  -rss_limit_mb=2048 \
  -print_final_stats=1 \
  -artifact_prefix="$OUT/table_crashes/" 2>&1 | tail -n 25
