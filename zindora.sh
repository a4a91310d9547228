#!/usr/bin/env bash
# Set-up, build, test and run in one place.
#   ./zindora.sh run     set up, build, then run the editor on the example project
#                        (headless: build the example website and say where it is)
#   ./zindora.sh test    set up, build, then run every test suite
#   ./zindora.sh test --sanitize
#                        the same with address and undefined-behaviour checks, in build-sanitize/
#   ./zindora.sh build   set up and build only; programs in build/bin
#   ./zindora.sh fuzz [SECONDS]
#                        build the fuzz targets with clang into build-fuzz/ and run each for
#                        SECONDS (default 60 per target); findings go to build-fuzz/crashes/
set -euo pipefail
cd "$(dirname "$0")"
ROOT=$(pwd)
BUILD="$ROOT/build"

DEB_PACKAGES=(g++ cmake ninja-build ccache pkg-config qt6-base-dev libgl-dev libgtest-dev libgmock-dev
              fonts-liberation locales rapidjson-dev nlohmann-json3-dev libbenchmark-dev chromium
              qt6-translations-l10n)

# Only the fuzz verb needs these: clang and its libFuzzer runtime.
FUZZ_PACKAGES=(clang libclang-rt-14-dev)

as_root() { if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi; }

# Installs the Debian packages named that are not installed yet.
install_debs() {
  local missing=()
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    as_root apt-get update -qq
    DEBIAN_FRONTEND=noninteractive as_root apt-get install -y -qq --no-install-recommends "${missing[@]}"
  fi
}

install_packages() {
  local extra=()
  command -v node >/dev/null 2>&1 || extra+=(nodejs)
  command -v npm >/dev/null 2>&1 || extra+=(npm)
  install_debs "${DEB_PACKAGES[@]}" "${extra[@]}"
  # A German locale, so the tests see the number format of the desktop's users.
  if ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; then
    as_root localedef -i de_DE -f UTF-8 de_DE.UTF-8 2>/dev/null || true
  fi
  if [ -f "$ROOT/web/package-lock.json" ] && [ ! -d "$ROOT/web/node_modules" ]; then
    (cd "$ROOT/web" && npm ci --no-audit --no-fund)
  fi
}

# build [FOLDER [CMAKE OPTIONS...]]: configures the folder once, then builds it.
build() {
  local folder=${1:-$BUILD}
  [ $# -gt 0 ] && shift
  install_packages
  export CCACHE_DIR="${CCACHE_DIR:-$ROOT/.ccache}"
  if [ ! -f "$folder/CMakeCache.txt" ]; then
    cmake -S "$ROOT" -B "$folder" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
  fi
  cmake --build "$folder" -j "$(nproc)"
}

run_tests() {
  case "${1:-}" in
    "")
      build
      ctest --test-dir "$BUILD" --output-on-failure -j "$(nproc)" ;;
    --sanitize)
      local folder="$ROOT/build-sanitize"
      # -O1 with line tables only: the checked build compiles faster, and its reports still name
      # file and line.
      build "$folder" -DZINDORA_SANITIZE=ON "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -g1 -DNDEBUG"
      # Leaks of the toolkit's font and display libraries are theirs, not ours.
      ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:strict_string_checks=1:detect_stack_use_after_return=1" \
        LSAN_OPTIONS="suppressions=$ROOT/tests/sanitize/leaks.supp:print_suppressions=0" \
        UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1" \
        ctest --test-dir "$folder" --output-on-failure -j "$(nproc)" ;;
    *) echo "usage: $0 test [--sanitize]" >&2; exit 2 ;;
  esac
}

# fuzz [SECONDS]: every fuzz target for SECONDS (default 60) each, one after the other, each
# with its own growing corpus in build-fuzz/corpus/<target>. Fails when a target found a fault.
fuzz() {
  local seconds=${1:-60}
  local folder="$ROOT/build-fuzz"
  install_debs "${FUZZ_PACKAGES[@]}"
  # -O1: fast enough to fuzz, much quicker to build than the normal optimisation.
  build "$folder" -DZINDORA_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-g -O1"
  local failed=() program dict max_len seeds
  while IFS='|' read -r program dict max_len seeds; do
    local name
    name=$(basename "$program")
    local seed_folders=()
    IFS=';' read -r -a seed_folders <<<"$seeds"
    mkdir -p "$folder/corpus/$name" "$folder/crashes/$name"
    echo "== $name: $seconds s"
    if ! "$program" "$folder/corpus/$name" "${seed_folders[@]}" -dict="$dict" -max_len="$max_len" \
         -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
         -artifact_prefix="$folder/crashes/$name/" >"$folder/$name.log" 2>&1; then
      failed+=("$name")
    fi
    tail -n 12 "$folder/$name.log"
  done <"$folder/fuzz_targets.txt"
  if [ ${#failed[@]} -gt 0 ]; then
    echo "Faults found by: ${failed[*]} (inputs in $folder/crashes/, logs in $folder/*.log)" >&2
    exit 1
  fi
  echo "No faults found."
}

run() {
  build
  local example="$ROOT/examples/Verein/Verein.tpr"
  if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
    if [ -f "$example" ]; then exec "$BUILD/bin/zindora" "$example"; else exec "$BUILD/bin/zindora"; fi
  fi
  if [ -f "$example" ]; then
    "$BUILD/bin/zindora-cli" build "$example"
    echo "Website: $ROOT/examples/Verein/website"
  else
    "$BUILD/bin/zindora-cli" --version
    echo "No display available: the editor needs one (set DISPLAY, or run it under xvfb-run)."
  fi
}

case "${1:-}" in
  build) build ;;
  test)  shift; run_tests "$@" ;;
  run)   run ;;
  fuzz)  shift; fuzz "$@" ;;
  *) echo "usage: $0 run|test [--sanitize]|build|fuzz [SECONDS]" >&2; exit 2 ;;
esac
