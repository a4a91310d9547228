// The statements of the shared corpus, read from their SQL text: the same columns, records and
// order as the editor's evaluation of their SQL description (tests/data/sql_corpus, also run by
// the editor's tests), both for table files read as text (a page served over HTTP) and for
// table files run as scripts (a page opened from the file system).
import { describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { arrayArgumentsOf, corpus, loadPublicSQL } from '../support/publicsql_loader.mjs';

const errors = [];
const { publicSQL } = loadPublicSQL({ console: { error: (m) => errors.push(m), log() {} } });

// Table files whose script reading differs from the text reading, and why.
const scriptDiffers = {
  'sonderfaelle/sonderfaelle': 'escapes, blanks inside a number and written forms exist for the text reader only',
  'sonderfaelle/kaputt': 'does not load either way',
};

function tablesOf(db, read) {
  const tables = {};
  for (const [name, text] of Object.entries(db.tables)) {
    try {
      tables[name.toLowerCase()] = read(text);
    } catch {
      tables[name.toLowerCase()] = null;
    }
  }
  return (name) => tables[name.toLowerCase()] ?? null;
}

for (const db of corpus()) {
  describe(`corpus ${db.name}`, () => {
    const fromText = tablesOf(db, (t) => publicSQL.tableFromText(t));
    const fromScript = tablesOf(db, (t) => {
      const args = arrayArgumentsOf(t);
      if (!args) throw new Error('does not run');
      return publicSQL.tableFromValues(args);
    });

    for (const c of db.cases) {
      test(c.name, () => {
        errors.length = 0;
        const t = publicSQL.evaluate(c.sql, fromText);
        assert.deepEqual(JSON.parse(JSON.stringify(t)), c.rows, c.sql);
        const broken = c.sql.includes('kaputt');
        assert.equal(errors.length, 0, errors.join('\n'));
        if (!broken && !c.sql.includes('sonderfaelle')) {
          assert.deepEqual(JSON.parse(JSON.stringify(publicSQL.evaluate(c.sql, fromScript))), c.rows, 'run as scripts: ' + c.sql);
        }
      });
    }

    test('table files read the same when they run as scripts', () => {
      for (const [name, text] of Object.entries(db.tables)) {
        if (scriptDiffers[`${db.name}/${name}`]) continue;
        const args = arrayArgumentsOf(text);
        assert.ok(args, `${name} runs`);
        assert.deepEqual(JSON.parse(JSON.stringify(publicSQL.tableFromValues(args))),
                         JSON.parse(JSON.stringify(publicSQL.tableFromText(text))), name);
      }
    });
  });
}
