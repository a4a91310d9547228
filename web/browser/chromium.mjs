// Chromium for the browser checks: the Debian browser (or CHROMIUM_PATH), headless. Exits the
// check when the browser is not installed.
import { chromium } from 'playwright-core';
import fs from 'node:fs';

export async function launchChromium() {
  const chromiumPath = process.env.CHROMIUM_PATH || '/usr/bin/chromium';
  if (!fs.existsSync(chromiumPath)) {
    console.error(`Chromium not found at ${chromiumPath} (Debian package "chromium").`);
    process.exit(1);
  }
  // Without the network switches Chromium keeps calling home on a closed network.
  return chromium.launch({
    executablePath: chromiumPath,
    args: ['--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
           '--disable-background-networking', '--disable-component-update', '--disable-sync'],
  });
}
