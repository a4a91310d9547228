// Opens one page of a built website in Chromium from the file system, waits until the data
// table of that id has received its query's answer, and prints the table's rows as JSON (an
// array of rows, each an array of cell texts). Exits 1 on a script error or when no answer comes.
//
//   node browser/table_rows.mjs PAGE_FILE TABLE_ID
import { pathToFileURL } from 'node:url';
import { launchChromium } from './chromium.mjs';

const [pageFile, tableId] = process.argv.slice(2);
if (!pageFile || !tableId) {
  console.error('usage: node table_rows.mjs PAGE_FILE TABLE_ID');
  process.exit(2);
}

const browser = await launchChromium();
let status = 0;
try {
  const page = await browser.newPage();
  const errors = [];
  page.on('pageerror', (e) => errors.push(`script error: ${e.message}`));
  page.on('console', (m) => { if (m.type() === 'error') errors.push(m.text()); });
  await page.goto(pathToFileURL(pageFile).href, { waitUntil: 'load' });
  // The answer replaces the table's rows: the header row of field names comes first.
  await page.waitForFunction((id) => {
    const table = document.getElementById(id);
    return table && table.rows.length > 0 && table.rows[0].cells.length > 0;
  }, tableId, { timeout: 30000 });
  await page.waitForTimeout(200);
  const rows = await page.evaluate((id) => [...document.getElementById(id).rows]
    .map((r) => [...r.cells].map((c) => c.textContent)), tableId);
  if (errors.length) {
    console.error(errors.join('\n'));
    status = 1;
  }
  console.log(JSON.stringify(rows));
} catch (e) {
  console.error(String(e));
  status = 1;
} finally {
  await browser.close();
}
process.exit(status);
