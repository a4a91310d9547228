#!/usr/bin/env bash
# Opens the expected website of every golden case (tests/golden/<case>/expected with pages) in
# Chromium: what the build must write has to run without script errors, draw its charts and
# put every component where its CSS says. The menus case is left out: its menus link to the
# pages of its project that are not open, so its website does not hold them.
#   check_golden_sites.sh SOURCE_DIR ARTEFACT_DIR
set -euo pipefail
source=$1 artefacts=$2
cd "$source/web"
status=0
for dir in "$source"/tests/golden/*/expected; do
  case=$(basename "$(dirname "$dir")")
  [ "$case" = menus ] && continue
  compgen -G "$dir/*.htm" > /dev/null || continue
  echo "== $case"
  site=$dir
  # The build copies the client query script from the program's folder, which the golden builds
  # do not have: a website that loads it gets the one of web/ beside its pages.
  if grep -q 'javascript/publicsql.js' "$dir"/*.htm; then
    site=$(mktemp -d)
    cp -r "$dir"/. "$site"
    mkdir -p "$site/javascript"
    cp "$source/web/publicsql.js" "$site/javascript/publicsql.js"
  fi
  node browser/site_check.mjs "$site" "$artefacts/screenshots/golden/$case" || status=1
  [ "$site" = "$dir" ] || rm -rf "$site"
done
exit $status
