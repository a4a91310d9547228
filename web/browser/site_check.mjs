// Opens every page of a built website in Chromium from the file system and checks what a visitor
// would notice first: script errors, missing files, components away from where the style sheet
// puts them, menu links to pages that were not built, and bar charts that stayed blank.
//
//   node browser/site_check.mjs WEBSITE_DIR SCREENSHOT_DIR
//
// Writes one full-page screenshot per page into SCREENSHOT_DIR and a summary line per page to
// standard output; exits 1 when any page fails a check.
import fs from 'node:fs';
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import { absoluteRules } from './css_rules.mjs';
import { launchChromium } from './chromium.mjs';

const [websiteDir, screenshotDir] = process.argv.slice(2);
if (!websiteDir || !screenshotDir) {
  console.error('usage: node site_check.mjs WEBSITE_DIR SCREENSHOT_DIR');
  process.exit(2);
}

const pageFiles = fs.readdirSync(websiteDir).filter((f) => f.endsWith('.htm')).sort();
if (pageFiles.length === 0) {
  console.error(`No pages in ${websiteDir}`);
  process.exit(1);
}
const builtPages = new Set(pageFiles);
fs.mkdirSync(screenshotDir, { recursive: true });

const browser = await launchChromium();

const failures = [];
const totals = { boxes: 0, menuLinks: 0, canvases: 0, grownTables: [] };
try {
  const context = await browser.newContext({ viewport: { width: 1024, height: 768 } });
  for (const file of pageFiles) {
    const name = file.replace(/\.htm$/, '');
    const problems = await checkPage(context, file, name);
    for (const p of problems) failures.push(`${file}: ${p}`);
  }
} finally {
  await browser.close();
}

console.log(`${pageFiles.length} pages, ${totals.boxes} positioned boxes, ${totals.menuLinks} menu links, ` +
            `${totals.canvases} chart canvases checked`);
for (const g of totals.grownTables) console.log(`table larger than its box (content needs the room): ${g}`);
if (failures.length) {
  for (const f of failures) console.error(f);
  process.exit(1);
}

async function checkPage(context, file, name) {
  const problems = [];
  const page = await context.newPage();
  page.on('pageerror', (e) => problems.push(`script error: ${e.message}`));
  page.on('console', (m) => { if (m.type() === 'error') problems.push(`console error: ${m.text()}`); });
  page.on('requestfailed', (r) => problems.push(`missing file: ${r.url()}`));
  await page.goto(pathToFileURL(path.resolve(websiteDir, file)).href, { waitUntil: 'load' });

  const cssFile = path.join(websiteDir, 'css', `${name}.css`);
  const rules = fs.existsSync(cssFile) ? absoluteRules(fs.readFileSync(cssFile, 'utf8')) : [];
  if (!fs.existsSync(cssFile)) problems.push('style sheet missing');

  const measured = await page.evaluate((ids) => ids.map((id) => {
    const el = document.getElementById(id);
    if (!el) return null;
    const cs = getComputedStyle(el);
    const r = el.getBoundingClientRect();
    // Positions count from the padding edge of the containing block (a form for its fields).
    const parent = el.offsetParent;
    let originX = 0, originY = 0;
    if (parent && parent !== document.body) {
      const pr = parent.getBoundingClientRect();
      const ps = getComputedStyle(parent);
      originX = pr.left + parseFloat(ps.borderLeftWidth);
      originY = pr.top + parseFloat(ps.borderTopWidth);
    }
    // Buttons, list boxes and tables size their border box; everything else its content box.
    const table = cs.display === 'table';
    const borderBox = table || cs.boxSizing === 'border-box';
    const sum = (keys) => (borderBox ? 0 : keys.reduce((s, k) => s + parseFloat(cs[k]), 0));
    const extraX = sum(['paddingLeft', 'paddingRight', 'borderLeftWidth', 'borderRightWidth']);
    const extraY = sum(['paddingTop', 'paddingBottom', 'borderTopWidth', 'borderBottomWidth']);
    return {
      left: r.left + window.scrollX - originX,
      top: r.top + window.scrollY - originY,
      width: r.width - extraX,
      // A table's caption sits outside the table's own box but inside the element's rectangle.
      height: r.height - extraY - (table && el.caption ? el.caption.getBoundingClientRect().height : 0),
      grows: table,
    };
  }), rules.map((r) => r.id));

  rules.forEach((rule, i) => {
    const box = measured[i];
    if (!box) { problems.push(`#${rule.id}: no element with this id`); return; }
    totals.boxes++;
    for (const key of ['left', 'top', 'width', 'height']) {
      if (rule[key] === undefined) continue;
      const off = box[key] - rule[key];
      // A table's size is a minimum: rows that need more room make it larger, as in every browser.
      if (box.grows && (key === 'width' || key === 'height') && off > 1) {
        totals.grownTables.push(`${file}: #${rule.id} ${key} ${box[key].toFixed(0)}px for ${rule[key]}px`);
        continue;
      }
      if (Math.abs(off) > 1) {
        problems.push(`#${rule.id}: ${key} ${box[key].toFixed(1)}px in the browser, ${rule[key]}px in the style sheet`);
      }
    }
  });

  // Menus are lists of links; each must lead to a page of this website.
  const menuLinks = await page.$$eval('ul a[href]', (as) => as.map((a) => a.getAttribute('href')));
  for (const href of menuLinks) {
    totals.menuLinks++;
    // A data menu's links pass the chosen record in the query part of the address.
    if (!builtPages.has(decodeURIComponent(href.split('?')[0]))) problems.push(`menu link to ${href}, which was not built`);
  }

  // A drawn chart leaves more than one colour on its canvas.
  const canvases = await page.$$eval('canvas', (cs) => cs.map((c) => {
    const ctx = c.getContext('2d');
    if (!ctx || c.width === 0 || c.height === 0) return { id: c.id, colours: 0 };
    const data = ctx.getImageData(0, 0, c.width, c.height).data;
    const seen = new Set();
    for (let i = 0; i < data.length && seen.size < 3; i += 4) {
      seen.add((data[i] << 24) | (data[i + 1] << 16) | (data[i + 2] << 8) | data[i + 3]);
    }
    return { id: c.id, colours: seen.size };
  }));
  for (const c of canvases) {
    totals.canvases++;
    if (c.colours < 2) problems.push(`chart canvas ${c.id || '(no id)'} is blank`);
  }

  await page.screenshot({ path: path.join(screenshotDir, `${name}.png`), fullPage: true });
  console.log(`${file}: ${rules.length} boxes, ${menuLinks.length} menu links, ${canvases.length} canvases` +
              (problems.length ? `, ${problems.length} problems` : ', ok'));
  await page.close();
  return problems;
}
