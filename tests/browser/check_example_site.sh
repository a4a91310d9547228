#!/usr/bin/env bash
# Builds the example project's website in a scratch copy and checks it in Chromium.
#   check_example_site.sh ZINDORA_CLI SOURCE_DIR ARTEFACT_DIR
# The screenshots of its pages stay in ARTEFACT_DIR/screenshots for a look after the run; its data
# pages are then used as a visitor uses them, from file:// and over HTTP.
set -euo pipefail
cli=$1 source=$2 artefacts=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$source/examples/Verein" "$work/Verein"
rm -rf "$work/Verein/website"
"$cli" build "$work/Verein/Verein.tpr"
rm -rf "$artefacts/screenshots"
cd "$source/web"
node browser/site_check.mjs "$work/Verein/website" "$artefacts/screenshots"
node browser/data_pages_check.mjs "$work/Verein/website" "$artefacts/screenshots/data_pages"
