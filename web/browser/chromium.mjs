// Chromium for the browser checks: the Debian package's program (or CHROMIUM_PATH), headless,
// with the switches that keep it from calling home on a closed network. Exits the check with
// a message when the program is missing.
import { chromium } from 'playwright-core';
import fs from 'node:fs';

export async function launchChromium() {
  const executablePath = process.env.CHROMIUM_PATH || '/usr/bin/chromium';
  if (!fs.existsSync(executablePath)) {
    console.error(`Chromium not found at ${executablePath} (Debian package "chromium").`);
    process.exit(1);
  }
  return chromium.launch({
    executablePath,
    args: ['--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
           '--disable-background-networking', '--disable-component-update', '--disable-sync'],
  });
}
