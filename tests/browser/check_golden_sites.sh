#!/usr/bin/env bash
# Opens the expected websites of the golden cases in Chromium: what the build must write has
# to run without script errors, draw its charts and put every component where its CSS says.
# The menu cases are left out: they link to pages that the case does not build.
#   check_golden_sites.sh SOURCE_DIR ARTEFACT_DIR
set -euo pipefail
source=$1 artefacts=$2
cd "$source/web"
status=0
for case in bar_charts forms images labels tables text_rtf text_rte empty_page head_texts; do
  dir="$source/tests/golden/$case/expected"
  [ -d "$dir" ] || continue
  echo "== $case"
  node browser/site_check.mjs "$dir" "$artefacts/screenshots/golden/$case" || status=1
done
exit $status
