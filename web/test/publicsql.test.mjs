// The client query script outside the corpus: reading table files, the order and number of
// answers, and what happens with statements and table files that cannot be used.
import { describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { loadPublicSQL } from '../support/publicsql_loader.mjs';

const plain = (v) => JSON.parse(JSON.stringify(v));

describe('table files', () => {
  const { publicSQL } = loadPublicSQL();
  const read = (text) => plain(publicSQL.tableFromText(text));
  const rows = (t) => {
    const out = [];
    for (let r = 0; r < t.length; r++) out.push(t.columns.map((c) => c[r]));
    return out;
  };

  test('columns take the kind of their values', () => {
    const cases = [
      ['var t = new Array("Name", "Ort", "Meier", "Bonn", 2);', ['text', 'text'], [['Meier', 'Bonn']]],
      ['x = new Array("a", "b", 2); // header only', ['text', 'text'], []],
      ['Array("m", 1.5, "x", 2, 1)', ['text'], [['1.5'], ['x'], ['2']]],
      ['Array("n", null, "null", 1)', ['text'], [[null], [null]]],
      ['Array("b", true, false, null, 1)', ['boolean'], [[true], [false], [null]]],
      ['Array("z", -1e3, 1 000, .5, 1)', ['number'], [[-1000], [1000], [0.5]]],
      ['Array("t", "a\\"b", \'c"d\', "e\\\\f", "g\\nh", 1)', ['text'], [['a"b'], ['c"d'], ['e\\f'], ['gnh']]],
      ['text before; var t = new Array("a", 1, 1); text after', ['number'], [[1]]],
    ];
    for (const [text, types, expected] of cases) {
      const t = read(text);
      assert.deepEqual(t.fields.map((f) => f.type), types, text);
      assert.deepEqual(rows(t), expected, text);
    }
  });

  test('a file that does not fit the format is refused', () => {
    for (const text of [
      'var t = ("a", 1);',                       // no Array
      'Array("a", True, 1)',                     // True is no value
      'Array("a", 1,, 2, 1)',                    // two commas
      'Array(, "a", 1)',                         // comma right after "("
      'Array(1, "a", 2)',                        // a header that is a number
      'Array("a", "b", 1, 2)',                   // values do not fill the rows
      'Array("a", "A", 2)',                      // one name twice
      'Array("a", 0)',                           // no columns
      'Array("a", 1, x)',                        // the count is no number
    ]) {
      assert.throws(() => publicSQL.tableFromText(text), /./, text);
    }
  });

  test('the values of a table file run as a script make the same table', () => {
    const text = 'var t = new Array("a", "b", "c", 1, "x", true, 2.5, null, false, 3);';
    const values = ['a', 'b', 'c', 1, 'x', true, 2.5, null, false, 3];
    assert.deepEqual(plain(publicSQL.tableFromValues(values)), read(text));
    assert.throws(() => publicSQL.tableFromValues(['a', undefined, 1]));
  });
});

describe('statements', () => {
  const { publicSQL } = loadPublicSQL({ console: { error() {} } });
  const t = publicSQL.tableFromText('Array("Name", "Ort", "Nr", "Meier", "Bonn", 1, "Abel", "Köln", 2, 3)');
  const run = (sql) => plain(publicSQL.evaluate(sql, (n) => (n.toLowerCase() === 'k' ? t : null)));

  test('the table form without fields gives all fields', () => {
    assert.deepEqual(run('SELECT FROM k'), [['Name', 'Ort', 'Nr'], ['Meier', 'Bonn', 1], ['Abel', 'Köln', 2]]);
  });

  test('keywords in any case and more blanks read the same', () => {
    assert.deepEqual(run('select  k.Name   from k  where k.Nr >= 2 order by k.Name desc'), [['Name'], ['Abel']]);
  });

  // Quotes inside a text value: the builder writes them twice; statements saved before it did
  // hold them as typed and are still read.
  test('a doubled quote inside a text value is one quote', () => {
    const q = publicSQL.tableFromText('Array("Zitat", "N", \'er sagte "ja"\', 1, \'""\', 2, \'"\', 3, 2)');
    const ask = (sql) => plain(publicSQL.evaluate(sql, (n) => (n.toLowerCase() === 'q' ? q : null)));
    assert.deepEqual(ask('SELECT q.N FROM q WHERE q.Zitat = "er sagte ""ja"""'), [['N'], [1]]);
    assert.deepEqual(ask('SELECT q.N FROM q WHERE q.Zitat = """"""'), [['N'], [2]]);
    assert.deepEqual(ask('SELECT q.N FROM q WHERE q.Zitat = """" OR q.N = 1'), [['N'], [1], [3]]);
    assert.deepEqual(ask('SELECT q.N FROM q WHERE q.Zitat = "er sagte "ja""'), [['N'], [1]]);
  });

  test('what cannot be read gives the column row only', () => {
    assert.deepEqual(run('DELETE FROM k'), [[]]);
    assert.deepEqual(run('SELECT k.Name FROM k WHERE ( k.Nr = 1'), [[]]);
    assert.deepEqual(run('SELECT k.Name, x.y FROM k, x'), [['Name']]);
    assert.deepEqual(run('SELECT Name, Fehlt FROM k'), [['Name', 'Fehlt']]);
    assert.deepEqual(run(42), [[]]);
  });
});

describe('queries', () => {
  const text = {
    k: 'var k = new Array("Name", "Nr", "Meier", 1, "Abel", 2, 2);',
    kaputt: 'var kaputt = new Array("a", True, 1);',
  };
  function page() {
    const errors = [];
    const calls = [];
    const reads = [];
    const { publicSQL, context } = loadPublicSQL({ console: { error: (m) => errors.push(m) } });
    publicSQL.readTable = (name, done) => {
      reads.push(publicSQL.tablePath + name);
      setTimeout(() => {
        let table = null;
        try {
          table = publicSQL.tableFromText(text[name]);
        } catch (e) {
          context.console.error(e.message);
        }
        done(table);
      }, 1);
    };
    return { publicSQL, context, errors, calls, reads };
  }
  // Waits until `done()` holds (the machine may be busy), then a little longer for stray calls.
  const settle = async (done) => {
    for (let i = 0; i < 500 && !done(); i++) await new Promise((r) => setTimeout(r, 10));
    await new Promise((r) => setTimeout(r, 20));
  };

  test('each query calls its global function once, in the order asked', async () => {
    const p = page();
    p.context.first = (t) => {
      p.calls.push(['first', plain(t)]);
      p.publicSQL.query('SELECT k.Name FROM k WHERE k.Nr = 3', 'third');
    };
    p.context.second = (t) => p.calls.push(['second', plain(t)]);
    p.context.third = (t) => p.calls.push(['third', plain(t)]);
    p.publicSQL.setTableCache(false);
    p.publicSQL.tablePath = 'ptf/';
    p.publicSQL.query('SELECT Name FROM k', 'first');
    p.publicSQL.query('SELECT Nr FROM k', 'second');
    await settle(() => p.calls.length >= 3);
    assert.deepEqual(p.calls, [
      ['first', [['Name'], ['Meier'], ['Abel']]],
      ['second', [['Nr'], [1], [2]]],
      ['third', [['Name']]],
    ]);
    assert.deepEqual(p.reads, ['ptf/k', 'ptf/k', 'ptf/k']);  // read anew for every query
    assert.deepEqual(p.errors, []);
  });

  test('with the table cache a table file is read once', async () => {
    const p = page();
    p.context.done = (t) => p.calls.push(plain(t).length);
    p.publicSQL.setTableCache(true);
    p.publicSQL.query('SELECT Name FROM k', 'done');
    p.publicSQL.query('SELECT * FROM k', 'done');
    await settle(() => p.calls.length >= 2);
    assert.deepEqual(p.calls, [3, 3]);
    assert.deepEqual(p.reads, ['ptf/k']);
  });

  test('faults are reported and never leave the page waiting', async () => {
    const p = page();
    p.context.answer = (t) => p.calls.push(plain(t));
    p.publicSQL.query('SELECT Name FROM kaputt', 'answer');
    p.publicSQL.query('SELECT k.Name, kaputt.a FROM k, kaputt', 'answer');
    p.publicSQL.query('SELECT * FROM', 'answer');
    p.publicSQL.query('SELECT Name FROM k', 'nichtDa');
    p.publicSQL.query('SELECT Nr FROM k', 'answer');
    await settle(() => p.calls.length >= 4);
    assert.deepEqual(p.calls, [[['Name']], [['Name']], [[]], [['Nr'], [1], [2]]]);
    assert.equal(p.errors.length, 4, p.errors.join('\n'));  // kaputt twice, FROM, nichtDa
    assert.match(p.errors.join('\n'), /nichtDa/);
  });
});
