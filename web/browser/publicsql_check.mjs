// The client query script in Chromium, with the page opened from the file system (where the
// table files run as scripts) and served over HTTP from 127.0.0.1 (where they are fetched).
//
//   node browser/publicsql_check.mjs [SCREENSHOT_DIR]
//
// Puts the hand-written page tests/browser/publicsql_site together with publicsql.js and the
// table files of the statement corpus (tests/data/sql_corpus) into a scratch website, runs
// every statement of the corpus in it and compares the answers with the corpus' rows; checks
// the page's data table, that table files leave no globals behind, and that the only console
// errors are those of the broken table file. Exits 1 on any difference.
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { isDeepStrictEqual } from 'node:util';
import { launchChromium } from './chromium.mjs';
import { serveFolder } from './static_server.mjs';

const web = fileURLToPath(new URL('..', import.meta.url));
const source = path.join(web, '..');
const corpusDir = path.join(source, 'tests', 'data', 'sql_corpus');
const screenshotDir = process.argv[2];

// Table files whose reading as a script differs from the text reader's by design.
const textReaderOnly = ['sonderfaelle.ptf'];
const brokenFile = 'kaputt.ptf';

// The scratch website.
const site = fs.mkdtempSync(path.join(os.tmpdir(), 'publicsql-site-'));
fs.cpSync(path.join(source, 'tests', 'browser', 'publicsql_site'), site, { recursive: true });
fs.copyFileSync(path.join(web, 'publicsql.js'), path.join(site, 'javascript', 'publicsql.js'));
const allCases = [];
for (const db of fs.readdirSync(corpusDir).sort()) {
  const dir = path.join(corpusDir, db);
  if (!fs.statSync(dir).isDirectory()) continue;
  fs.mkdirSync(path.join(site, 'ptf', db), { recursive: true });
  for (const f of fs.readdirSync(dir)) {
    if (f.endsWith('.ptf')) fs.copyFileSync(path.join(dir, f), path.join(site, 'ptf', db, f));
  }
  for (const c of JSON.parse(fs.readFileSync(path.join(dir, 'cases.json'), 'utf8'))) {
    allCases.push({ database: db, name: c.name, sql: c.sql, rows: c.rows });
  }
}
const usesFile = (c, file) => c.sql.includes(` ${file.replace(/\.ptf$/, '')}`);

const server = await serveFolder(site);
const httpBase = server.base;

const browser = await launchChromium();

const failures = [];
try {
  const context = await browser.newContext({ viewport: { width: 800, height: 600 } });
  await checkPage(context, 'file', pathToFileURL(path.join(site, 'Abfragen.htm')).href,
                  allCases.filter((c) => !textReaderOnly.some((f) => usesFile(c, f))));
  await checkPage(context, 'http', `${httpBase}Abfragen.htm`, allCases);
} finally {
  await browser.close();
  server.close();
  fs.rmSync(site, { recursive: true, force: true });
}

if (failures.length) {
  for (const f of failures) console.error(f);
  process.exit(1);
}
console.log('publicsql.js answers every corpus statement in Chromium, from file:// and from http://127.0.0.1');

async function checkPage(context, mode, url, cases) {
  fs.writeFileSync(path.join(site, 'javascript', 'cases.js'),
                   `var cases = ${JSON.stringify(cases.map(({ database, sql }) => ({ database, sql })))};\n`);
  const page = await context.newPage();
  const problems = [];
  const consoleErrors = [];
  page.on('pageerror', (e) => consoleErrors.push(`script error: ${e.message}`));
  page.on('console', (m) => { if (m.type() === 'error') consoleErrors.push(m.text()); });
  page.on('requestfailed', (r) => problems.push(`request failed: ${r.url()}`));
  page.on('response', (r) => { if (r.status() >= 400) problems.push(`HTTP ${r.status()}: ${r.url()}`); });
  await page.goto(url, { waitUntil: 'load' });
  try {
    await page.waitForFunction(() => window.finished === true, null, { timeout: 60000 });
  } catch {
    problems.push('the page is still waiting for an answer');
  }
  const state = await page.evaluate(() => ({
    answers: window.answers,
    source: dataSourceList.Datenquelle1.Data,
    table: [...document.getElementById('Tabelle1').rows].map((r) => [...r.cells].map((c) => c.textContent)),
    caption: document.querySelector('#Tabelle1 caption')?.textContent,
    termine: window.termine,
    leftBehind: ['mitglieder', 'mannschaften', 'a', 'b', 'd', 'leer', 'namen', 'zahlen', 'kaputt']
      .filter((n) => window[n] !== undefined),
  }));
  if (screenshotDir) {
    fs.mkdirSync(screenshotDir, { recursive: true });
    await page.screenshot({ path: path.join(screenshotDir, `publicsql_${mode}.png`), fullPage: true });
  }
  await page.close();

  const expectedSource = [['Name', 'Liga'], ['Schmidt', 'Kreisliga C'], ['Becker', 'Kreisliga C'],
                          ['Becker', 'Kreisliga A'], ['Neumann', 'Kreisliga A'], ['Özdemir', 'Jugendliga']];
  if (!isDeepStrictEqual(state.source, expectedSource)) problems.push(`data source: ${JSON.stringify(state.source)}`);
  const expectedTable = [['Name', 'Ort', 'Beitrag', 'Aktiv'], ['Becker', 'Bonn', '60', 'Ja'],
                         ['Schmidt', 'Köln', '45.5', 'Ja'], ['Neumann', 'bonn', '', 'Nein'],
                         ['Özdemir', 'Siegburg', '30', 'Ja'], ['Albers', 'Bonn', '12.5', 'Nein'],
                         ['Becker', 'Köln', '45.5', 'Ja']];
  if (!isDeepStrictEqual(state.table, expectedTable)) problems.push(`data table: ${JSON.stringify(state.table)}`);
  if (state.caption !== 'Mitglieder') problems.push(`the data table lost its caption: ${state.caption}`);
  if (state.termine !== 'bleibt') problems.push(`a table file changed the page's global "termine": ${state.termine}`);
  if (state.leftBehind.length) problems.push(`globals left by table files: ${state.leftBehind.join(', ')}`);

  const answers = state.answers || [];
  cases.forEach((c, i) => {
    if (!isDeepStrictEqual(answers[i], c.rows)) {
      problems.push(`${c.database}: ${c.name}\n  ${c.sql}\n  got      ${JSON.stringify(answers[i])}\n  expected ${JSON.stringify(c.rows)}`);
    }
  });
  // The broken table file is reported (once per query that reads it); nothing else is.
  const brokenQueries = cases.filter((c) => usesFile(c, brokenFile)).length;
  const unexpected = consoleErrors.filter((e) => !e.includes(brokenFile.replace('.ptf', '')) && !/True is not defined/.test(e));
  for (const e of unexpected) problems.push(`console: ${e}`);
  if (consoleErrors.filter((e) => e.includes('publicsql.js')).length !== brokenQueries) {
    problems.push(`expected ${brokenQueries} report(s) of the broken table file, got: ${consoleErrors.join(' | ')}`);
  }
  for (const p of problems) failures.push(`${mode}: ${p}`);
  console.log(`${mode}: ${cases.length} statements, ${problems.length} problem(s)`);
}
