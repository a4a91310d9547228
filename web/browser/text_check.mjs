// Shows the pages of a website built from typed text areas in Chromium and checks that each
// area shows what was typed: the text, the bold word in bold, the link with its address in the
// link colour, all inside the area's box.
//
//   node browser/text_check.mjs SITE_DIR
//
// SITE_DIR holds website/ and texts.json: [{page, id, text, bold, link?: {text, href, color}}].
// Writes one screenshot per page into SITE_DIR/screenshots; exits 1 when a check fails.
import fs from 'node:fs';
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import { launchChromium } from './chromium.mjs';

const [siteDir] = process.argv.slice(2);
if (!siteDir) {
  console.error('usage: node text_check.mjs SITE_DIR');
  process.exit(2);
}
const texts = JSON.parse(fs.readFileSync(path.join(siteDir, 'texts.json'), 'utf8'));
const screenshotDir = path.join(siteDir, 'screenshots');
fs.mkdirSync(screenshotDir, { recursive: true });

const browser = await launchChromium();
const failures = [];
try {
  const context = await browser.newContext({ viewport: { width: 1024, height: 768 } });
  for (const expected of texts) {
    const page = await context.newPage();
    page.on('pageerror', (e) => failures.push(`${expected.page}: script error: ${e.message}`));
    await page.goto(pathToFileURL(path.resolve(siteDir, 'website', expected.page)).href, { waitUntil: 'load' });
    const found = await page.evaluate((e) => {
      const area = document.getElementById(e.id);
      if (!area) return { problems: [`no element #${e.id}`] };
      const problems = [];
      const box = area.getBoundingClientRect();
      const inside = (r) => r.width > 0 && r.height > 0 && r.left >= box.left - 1 && r.right <= box.right + 1 &&
                            r.top >= box.top - 1 && r.bottom <= box.bottom + 1;
      if (!area.innerText.includes(e.text)) problems.push(`#${e.id} does not show "${e.text}"`);
      // The innermost element that holds the bold word.
      const holders = [...area.querySelectorAll('*')].filter((el) => el.textContent.includes(e.bold));
      const bold = holders[holders.length - 1];
      if (!bold) problems.push(`#${e.id}: "${e.bold}" not found`);
      else {
        if (Number(getComputedStyle(bold).fontWeight) < 700) problems.push(`#${e.id}: "${e.bold}" is not bold`);
        if (!inside(bold.getBoundingClientRect())) problems.push(`#${e.id}: "${e.bold}" lies outside the area`);
      }
      if (e.link) {
        const a = [...area.querySelectorAll('a')].find((x) => x.textContent === e.link.text);
        if (!a) problems.push(`#${e.id}: no link "${e.link.text}"`);
        else {
          if (a.getAttribute('href') !== e.link.href) problems.push(`#${e.id}: link goes to ${a.getAttribute('href')}`);
          if (getComputedStyle(a).color !== e.link.color) {
            problems.push(`#${e.id}: link colour ${getComputedStyle(a).color}, expected ${e.link.color}`);
          }
          if (!inside(a.getBoundingClientRect())) problems.push(`#${e.id}: the link lies outside the area`);
        }
      }
      return { problems };
    }, expected);
    for (const p of found.problems) failures.push(`${expected.page}: ${p}`);
    await page.screenshot({ path: path.join(screenshotDir, expected.page.replace(/\.htm$/, '.png')), fullPage: true });
    await page.close();
  }
} finally {
  await browser.close();
}
console.log(`${texts.length} text areas checked`);
if (failures.length) {
  for (const f of failures) console.error(f);
  process.exit(1);
}
