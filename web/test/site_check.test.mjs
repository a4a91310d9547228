// The browser check must notice each kind of fault it exists for; a sound page passes it.
import { after, test } from 'node:test';
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { absoluteRules } from '../browser/css_rules.mjs';

const checker = fileURLToPath(new URL('../browser/site_check.mjs', import.meta.url));

const made = [];
after(() => { for (const dir of made) fs.rmSync(dir, { recursive: true, force: true }); });

function website(pages) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'site-check-'));
  made.push(dir);
  fs.mkdirSync(path.join(dir, 'css'));
  for (const [name, { html, css }] of Object.entries(pages)) {
    fs.writeFileSync(path.join(dir, `${name}.htm`),
      `<!DOCTYPE html>\n<html><head><link rel="stylesheet" href="css/${name}.css"></head>\n<body>\n${html}\n</body></html>\n`);
    fs.writeFileSync(path.join(dir, 'css', `${name}.css`), css);
  }
  return dir;
}

function runChecker(dir) {
  const shots = path.join(dir, 'shots');
  const r = spawnSync(process.execPath, [checker, dir, shots], { encoding: 'utf8' });
  return { status: r.status, out: r.stdout, err: r.stderr, shots };
}

const box = '#Box {\nposition:absolute;\ntop:10px;\nleft:20px;\nwidth:100px;\nheight:30px;\nborder:1px solid #000;\n}\n';

test('reads the boxes of single-id absolute rules only', () => {
  const rules = absoluteRules('\uFEFFbody {\ncolor:#000;\n}\n' + box +
    '#Box span {\nposition:absolute;\n}\n#Menu {\nposition:absolute;\ntop:5px;\nleft:1.5em;\nwidth:50%;\nheight:20px;\n}\n');
  assert.deepEqual(rules, [{ id: 'Box', left: 20, top: 10, width: 100, height: 30 },
                           { id: 'Menu', top: 5, height: 20 }]);
});

test('a sound page passes and leaves a screenshot', () => {
  const dir = website({
    Start: { html: '<div id="Box">Hallo</div>\n<ul><li><a href="Zwei.htm">Zwei</a></li></ul>\n' +
                   '<canvas id="Bild" width="20" height="20"></canvas>\n' +
                   '<script>const c=document.getElementById("Bild").getContext("2d");c.fillStyle="#F00";c.fillRect(0,0,5,5);</script>',
             css: box },
    Zwei: { html: '<p>Zwei</p>', css: '' },
  });
  const r = runChecker(dir);
  assert.equal(r.status, 0, r.err);
  assert.match(r.out, /2 pages, 1 positioned boxes, 1 menu links, 1 chart canvases checked/);
  assert.ok(fs.existsSync(path.join(r.shots, 'Start.png')));
});

test('script errors, misplaced boxes, dead menu links and blank charts fail the page', () => {
  const dir = website({
    Start: { html: '<div id="Box" style="left:25px">Hallo</div>\n<ul><li><a href="Fehlt.htm">Fehlt</a></li></ul>\n' +
                   '<canvas id="Leer" width="20" height="20"></canvas>\n<script>nichtDa();</script>\n' +
                   '<img src="images/fehlt.png">',
             css: box + '#Weg {\nposition:absolute;\ntop:0px;\n}\n' },
  });
  const r = runChecker(dir);
  assert.equal(r.status, 1);
  for (const expected of ['script error: nichtDa is not defined',
                          '#Box: left 25.0px in the browser, 20px in the style sheet',
                          '#Weg: no element with this id',
                          'menu link to Fehlt.htm, which was not built',
                          'chart canvas Leer is blank',
                          'missing file: ']) {
    assert.ok(r.err.includes(expected), `expected "${expected}" in:\n${r.err}`);
  }
});
