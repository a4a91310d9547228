#!/usr/bin/env bash
# Set-up, build, test and run in one place.
#   ./zindora.sh run     set up, build, then run the editor on the example project
#                        (headless: build the example website and say where it is)
#   ./zindora.sh test    set up, build, then run every test suite
#   ./zindora.sh build   set up and build only; programs in build/bin
set -euo pipefail
cd "$(dirname "$0")"
ROOT=$(pwd)
BUILD="$ROOT/build"

DEB_PACKAGES=(g++ cmake ninja-build ccache pkg-config qt6-base-dev libgl-dev libgtest-dev libgmock-dev
              fonts-liberation locales rapidjson-dev nlohmann-json3-dev libbenchmark-dev chromium
              qt6-translations-l10n)

as_root() { if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi; }

install_packages() {
  local missing=()
  for p in "${DEB_PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  command -v node >/dev/null 2>&1 || missing+=(nodejs)
  command -v npm >/dev/null 2>&1 || missing+=(npm)
  if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    as_root apt-get update -qq
    DEBIAN_FRONTEND=noninteractive as_root apt-get install -y -qq --no-install-recommends "${missing[@]}"
  fi
  # A German locale, so the tests see the number format of the desktop's users.
  if ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; then
    as_root localedef -i de_DE -f UTF-8 de_DE.UTF-8 2>/dev/null || true
  fi
  if [ -f "$ROOT/web/package-lock.json" ] && [ ! -d "$ROOT/web/node_modules" ]; then
    (cd "$ROOT/web" && npm ci --no-audit --no-fund)
  fi
}

build() {
  install_packages
  export CCACHE_DIR="${CCACHE_DIR:-$ROOT/.ccache}"
  if [ ! -f "$BUILD/CMakeCache.txt" ]; then
    cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
  fi
  cmake --build "$BUILD" -j "$(nproc)"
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
  test)  build; ctest --test-dir "$BUILD" --output-on-failure -j "$(nproc)" ;;
  run)   run ;;
  *) echo "usage: $0 run|test|build" >&2; exit 2 ;;
esac
