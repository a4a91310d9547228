// The data pages of the example website in Chromium, opened from the file system and served
// over HTTP from 127.0.0.1: the views show the rows of their table files, choosing an entry
// refilters the views that follow it, a data menu link opens the member page filtered to its
// record, and no page reports a script or console error.
//
//   node browser/data_pages_check.mjs WEBSITE_DIR SCREENSHOT_DIR
//
// Writes screenshots of both pages after a choice into SCREENSHOT_DIR; exits 1 on any
// difference.
import { chromium } from 'playwright-core';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import { serveFolder } from './static_server.mjs';

const [websiteDir, screenshotDir] = process.argv.slice(2);
if (!websiteDir || !screenshotDir) {
  console.error('usage: node data_pages_check.mjs WEBSITE_DIR SCREENSHOT_DIR');
  process.exit(2);
}
const chromiumPath = process.env.CHROMIUM_PATH || '/usr/bin/chromium';
if (!fs.existsSync(chromiumPath)) {
  console.error(`Chromium not found at ${chromiumPath} (Debian package "chromium").`);
  process.exit(1);
}
fs.mkdirSync(screenshotDir, { recursive: true });
const site = path.resolve(websiteDir);
const server = await serveFolder(site);
const browser = await chromium.launch({
  executablePath: chromiumPath,
  args: ['--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
         '--disable-background-networking', '--disable-component-update', '--disable-sync'],
});

const failures = [];
try {
  const context = await browser.newContext({ viewport: { width: 900, height: 700 } });
  for (const [how, base] of [['file', pathToFileURL(site).href + '/'], ['http', server.base]]) {
    for (const [name, check] of [['Spielplan', checkMatchPlan], ['Mitgliederliste', checkMembers]]) {
      const errors = [];
      const page = await context.newPage();
      page.on('pageerror', (e) => errors.push(`script error: ${e.message}`));
      page.on('console', (m) => { if (m.type() === 'error') errors.push(`console error: ${m.text()}`); });
      page.on('requestfailed', (r) => errors.push(`missing file: ${r.url()}`));
      try {
        await check(page, base, path.join(screenshotDir, `${name}-${how}.png`));
      } catch (e) {
        failures.push(`${how} ${name}: ${e.message}`);
      }
      for (const e of errors) failures.push(`${how} ${name}: ${e}`);
      await page.close();
    }
    console.log(`${how}: data pages checked`);
  }
} finally {
  await browser.close();
  server.close();
}
if (failures.length) {
  for (const f of failures) console.error(f);
  process.exit(1);
}
console.log('The data pages fill, refilter and follow their data menu links, from file:// and from http://127.0.0.1');

// Every view has filled itself once the last query has answered.
async function loaded(page) {
  await page.waitForFunction(() => typeof afterLoad !== 'undefined' && afterLoad === false, null, { timeout: 10000 });
}

async function texts(page, selector) {
  return page.$$eval(selector, (els) => els.map((e) => e.innerText.trim()));
}

async function checkMatchPlan(page, base, screenshot) {
  await page.goto(`${base}Spielplan.htm`, { waitUntil: 'load' });
  await loaded(page);
  // The list box starts on its first entry (sorted, each team once).
  assert.deepEqual(await texts(page, '#Mannschaftswahl option'), ['A-Jugend', 'Damen', 'Erste', 'Zweite']);
  assert.equal(await page.$eval('#Mannschaftswahl', (e) => e.value), 'A-Jugend');
  // The radio group follows the list box, the date and kick-off follow both.
  assert.deepEqual(await texts(page, '#Gegnerwahl label'), ['JSG Oberdorf']);
  assert.equal(await page.$eval('#Termin', (e) => e.innerText), '19.09.2026');
  assert.equal(await page.$eval('#Anstoss', (e) => e.innerText), '10:30');
  // The data table holds the column names and every team.
  const rows = await page.$$eval('#Ligatabelle tr', (trs) => trs.map((tr) => [...tr.cells].map((c) => c.innerText)));
  assert.deepEqual(rows, [['Mannschaft', 'Liga', 'Punkte'], ['Erste', 'Kreisliga A', '34'], ['Zweite', 'Kreisliga C', '21'],
                          ['Damen', 'Landesliga', '30'], ['A-Jugend', 'Bezirksliga', '27.5']]);
  // The chart drew its four bars in their colours.
  const colours = await page.$eval('#Punktediagramm', (c) => {
    const data = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
    const seen = new Set();
    for (let i = 0; i < data.length; i += 4) seen.add(`${data[i]},${data[i + 1]},${data[i + 2]}`);
    return ['48,112,48', '144,96,48', '48,96,160', '160,48,96'].filter((rgb) => seen.has(rgb)).length;
  });
  assert.equal(colours, 4, 'bar colours on the chart');

  // Another team: its opponents, the first chosen, and its date.
  await page.selectOption('#Mannschaftswahl', 'Damen');
  assert.deepEqual(await texts(page, '#Gegnerwahl label'), ['FC Weststadt', 'TuS Südstadt']);
  assert.equal(await page.$eval('#Gegnerwahl input:checked', (e) => e.value), 'FC Weststadt');
  assert.equal(await page.$eval('#Termin', (e) => e.innerText), '20.09.2026');
  // Another opponent: the views after the radio group follow it, within the chosen team.
  await page.check('#Gegnerwahl input[value="TuS Südstadt"]');
  assert.equal(await page.$eval('#Termin', (e) => e.innerText), '27.09.2026');
  assert.equal(await page.$eval('#Anstoss', (e) => e.innerText), '11:00');
  await page.screenshot({ path: screenshot });
}

async function checkMembers(page, base, screenshot) {
  await page.goto(`${base}Mitgliederliste.htm`, { waitUntil: 'load' });
  await loaded(page);
  // The data menu lists every member, each link passing the member's number.
  const links = await page.$$eval('#Mitgliederauswahl a', (as) => as.map((a) => [a.innerText, a.getAttribute('href')]));
  assert.deepEqual(links, [['Anna Berger', 'Mitgliederliste.htm?field0=1'], ['Ben Krüger', 'Mitgliederliste.htm?field0=2'],
                           ['Carla Öztürk', 'Mitgliederliste.htm?field0=3'], ['David Maier', 'Mitgliederliste.htm?field0=4'],
                           ['Emil Roth', 'Mitgliederliste.htm?field0=5']]);
  // Without a parameter the page shows the member chosen in the editor.
  assert.equal(await page.$eval('#Mitgliedsname', (e) => e.innerText), 'Anna Berger');
  assert.equal(await page.$eval('#Mitgliedsnotiz', (e) => e.value), 'Kapitänin seit 2019');

  // A link opens the page filtered to its member.
  await page.click('#Mitgliederauswahl a >> text=Carla Öztürk');
  await page.waitForURL(/field0=3$/);
  await loaded(page);
  assert.equal(await page.$eval('#Mitgliedsname', (e) => e.innerText), 'Carla Öztürk');
  assert.equal(await page.$eval('#Mitgliedsteam', (e) => e.innerText), 'Damen');
  assert.equal(await page.$eval('#Mitgliedsnotiz', (e) => e.value), 'Jugendtrainerin der U13');
  await page.screenshot({ path: screenshot });

  await page.click('#Mitgliederauswahl a >> text=Emil Roth');
  await page.waitForURL(/field0=5$/);
  await loaded(page);
  assert.equal(await page.$eval('#Mitgliedsname', (e) => e.innerText), 'Emil Roth');
  assert.equal(await page.$eval('#Mitgliedsteam', (e) => e.innerText), 'A-Jugend');

  // A parameter that is not a member's number leaves the views empty rather than wrong.
  await page.goto(`${base}Mitgliederliste.htm?field0=99`, { waitUntil: 'load' });
  await loaded(page);
  assert.equal(await page.$eval('#Mitgliedsname', (e) => e.innerText), '');
}
