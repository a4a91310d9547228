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
  node browser/site_check.mjs "$dir" "$artefacts/screenshots/golden/$case" || status=1
done
exit $status
