// Query speed of the client query script publicsql.js against alasql and sql.js (SQLite in
// WebAssembly), in Node, on the tables and statements of bench/sql (sql_bench): three tables
// a, b, c of 100, 1,000 and 5,000 rows made by the same generator with the same seeds.
//
//   npm install && node sql_js_bench.mjs [--quick] [--cpp PATH_TO_sql_bench]
//
// Query time only: every engine has its tables loaded beforehand; ours runs the statement text
// the SQL builder writes (its plan and tests kept after the first run) and builds the answer
// rows a page receives; alasql runs a compiled statement; sql.js steps a prepared statement
// over all rows reading every column. Times are CPU milliseconds, best of rounds, each round
// repeating the query for at least 20 ms, after one of 200 ms that is not counted. The three
// answers are checked against each other (same rows as a multiset over the selected columns).
// With --cpp, sql_bench runs too and its "ours" column (the editor's evaluation, query time
// only) is set beside ours.
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import vm from 'node:vm';
import alasql from 'alasql';
import initSqlJs from 'sql.js';

const args = process.argv.slice(2);
const quick = args.includes('--quick');
const cppIndex = args.indexOf('--cpp');
const cppBench = cppIndex >= 0 ? args[cppIndex + 1] : null;

// publicsql.js as a page loads it: a classic script that sets the global publicSQL.
vm.runInThisContext(fs.readFileSync(new URL('../../web/publicsql.js', import.meta.url), 'utf8'), { filename: 'publicsql.js' });
const { publicSQL } = globalThis;

// --- The generator of sql_bench: std::mt19937 and libstdc++'s uniform_int_distribution.
function mt19937(seed) {
  const mt = new Uint32Array(624);
  mt[0] = seed >>> 0;
  for (let i = 1; i < 624; i++) {
    const prev = mt[i - 1] ^ (mt[i - 1] >>> 30);
    mt[i] = (Math.imul(1812433253, prev) + i) >>> 0;
  }
  let index = 624;
  return () => {
    if (index >= 624) {
      for (let i = 0; i < 624; i++) {
        const y = (mt[i] & 0x80000000) | (mt[(i + 1) % 624] & 0x7fffffff);
        mt[i] = mt[(i + 397) % 624] ^ (y >>> 1) ^ (y & 1 ? 0x9908b0df : 0);
      }
      index = 0;
    }
    let y = mt[index++];
    y ^= y >>> 11;
    y ^= (y << 7) & 0x9d2c5680;
    y ^= (y << 15) & 0xefc60000;
    y ^= y >>> 18;
    return y >>> 0;
  };
}

// uniform_int_distribution<int>(lo, hi) over a 32-bit engine: Lemire's multiply-and-shift.
function uniform(rng, lo, hi) {
  const range = BigInt(hi - lo + 1);
  let product = BigInt(rng()) * range;
  let low = product & 0xffffffffn;
  if (low < range) {
    const threshold = ((1n << 32n) - range) % range;
    while (low < threshold) {
      product = BigInt(rng()) * range;
      low = product & 0xffffffffn;
    }
  }
  return lo + Number(product >> 32n);
}

const cities = ['Aachen', 'Bonn', 'Celle', 'Dortmund', 'Essen', 'Fulda', 'Gera', 'Hagen', 'Jena', 'Kiel', 'Lahr',
                'Mainz', 'Neuss', 'Olpe', 'Passau', 'Rheine', 'Siegen', 'Trier', 'Ulm', 'Verden'];

function makeRows(n, seed) {
  const rng = mt19937(seed);
  const rows = [];
  for (let i = 0; i < n; i++) {
    const ref = uniform(rng, 0, n - 1);
    const name = 'Name' + uniform(rng, 0, Math.trunc(n / 2));
    const city = cities[uniform(rng, 0, 19)];
    const amount = uniform(rng, 0, 10000) / 10;
    const active = uniform(rng, 0, 1) === 1;
    const noteNull = uniform(rng, 0, 9) === 0;
    rows.push({ id: i, ref, name, city, amount, active, note: noteNull ? null : 'Bemerkung ' + (i % 37) });
  }
  return rows;
}

function tableFileText(rows) {
  const q = (v) => (v === null ? 'null' : '"' + v + '"');
  let text = 'var t = new Array("id", "ref", "name", "city", "amount", "active", "note",\n';
  for (const r of rows) text += `${r.id}, ${r.ref}, ${q(r.name)}, ${q(r.city)}, ${r.amount}, ${r.active}, ${q(r.note)},\n`;
  return text + '7);\n';
}

// --- The statements: the builder's text (ours), SQLite's (as in sql_bench) and alasql's.
const queries = [
  { name: 'filter', tables: 1, columns: 2,
    ours: 'SELECT a.name, a.amount FROM a WHERE a.amount > 500 AND a.city = "Bonn"',
    sqlite: "SELECT a.name, a.amount FROM a WHERE a.amount > 500 AND a.city = 'Bonn'" },
  { name: 'join 2', tables: 2, columns: 2,
    ours: 'SELECT a.name, b.name FROM a, b WHERE a.ref = b.id',
    sqlite: 'SELECT a.name, b.name FROM a, b WHERE a.ref = b.id',
    alasql: 'SELECT a.name AS an, b.name AS bn FROM a, b WHERE a.ref = b.id' },
  { name: 'join 3', tables: 3, columns: 3,
    ours: 'SELECT a.name, b.name, c.note FROM a, b, c WHERE a.ref = b.id AND b.ref = c.id',
    sqlite: 'SELECT a.name, b.name, c.note FROM a, b, c WHERE a.ref = b.id AND b.ref = c.id',
    alasql: 'SELECT a.name AS an, b.name AS bn, c.note FROM a, b, c WHERE a.ref = b.id AND b.ref = c.id' },
  { name: 'less join', tables: 2, columns: 1, maxRows: 1000,
    ours: 'SELECT a.id FROM a, b WHERE a.id < b.id',
    sqlite: 'SELECT a.id FROM a, b WHERE a.id < b.id' },
  { name: 'not/or/()', tables: 2, columns: 2,
    ours: 'SELECT a.name, b.amount FROM a, b WHERE a.ref = b.id AND NOT ( a.city = "Bonn" OR ( b.amount > 900 AND a.active IS true ) )',
    sqlite: "SELECT a.name, b.amount FROM a, b WHERE a.ref = b.id AND NOT ( a.city = 'Bonn' OR ( b.amount > 900 AND a.active IS TRUE ) )",
    alasql: "SELECT a.name, b.amount FROM a, b WHERE a.ref = b.id AND NOT ( a.city = 'Bonn' OR ( b.amount > 900 AND a.active = true ) )" },
  { name: 'distinct', tables: 2, columns: 2,
    ours: 'SELECT DISTINCT a.city, b.city FROM a, b WHERE a.ref = b.id',
    sqlite: 'SELECT DISTINCT a.city, b.city FROM a, b WHERE a.ref = b.id',
    alasql: 'SELECT DISTINCT a.city AS ac, b.city AS bc FROM a, b WHERE a.ref = b.id' },
  { name: 'asc/desc', tables: 2, columns: 2,
    ours: 'SELECT a.name, b.amount FROM a, b WHERE a.ref = b.id ORDER BY a.city ASC, b.amount DESC',
    sqlite: 'SELECT a.name, b.amount FROM a, b WHERE a.ref = b.id ORDER BY a.city ASC, b.amount DESC' },
];

// CPU milliseconds of one run of `work`: best of `rounds`, each repeating it for 20 ms or more,
// after a round of 200 ms or more that is not counted (so that every engine's code is compiled
// when the timing starts, also on a busy machine where compiling takes long).
function bestMs(rounds, work) {
  let best = Infinity;
  for (let r = -1; r < rounds; r++) {
    let runs = 0;
    const start = process.cpuUsage();
    let elapsed = 0;
    do {
      work();
      runs++;
      const u = process.cpuUsage(start);
      elapsed = (u.user + u.system) / 1000;
    } while (elapsed < (r < 0 ? 200 : 20));
    if (r >= 0) best = Math.min(best, elapsed / runs);
  }
  return best;
}

// Rows as a multiset of texts over the first `columns` values.
function checksum(rows, columns) {
  const keys = rows.map((r) => r.slice(0, columns).map((v) => (v === null ? 'N' : typeof v === 'boolean' ? (v ? '1' : '0') : String(v))).join('|'));
  return keys.sort().join('\n');
}

// sql_bench's "ours" column (query time of the editor's evaluation) per query and size.
function cppTimes() {
  if (!cppBench) return null;
  const r = spawnSync(cppBench, quick ? ['--quick'] : [], { encoding: 'utf8' });
  if (r.status !== 0) {
    console.error(`sql_bench failed: ${r.stderr}`);
    return null;
  }
  const times = new Map();
  for (const line of r.stdout.split('\n')) {
    const m = /^(\S+(?: \S+)?)\s+(\d+)\s+\d+\s+([\d.]+)\s/.exec(line);
    if (m) times.set(`${m[1]}@${m[2]}`, Number(m[3]));
  }
  return times;
}

const SQL = await initSqlJs();
const cpp = cppTimes();
const sizes = quick ? [100, 1000] : [100, 1000, 5000];
const pad = (s, n) => String(s).padStart(n);
const fmt = (v) => (v === null ? '-' : v < 1 ? v.toFixed(3) : v.toFixed(1));
console.log('Query time of publicsql.js against alasql ' + (alasql.version || '') + ' and sql.js (CPU ms, best of rounds)');
console.log('Goal: ours faster than both on every statement class, and within 3x of the editor\'s evaluation (C++)\n');
console.log(`${'query'.padEnd(10)} ${pad('rows', 6)} ${pad('result', 8)} ${pad('ours', 9)} ${pad('alasql', 9)} ${pad('sql.js', 9)} ` +
            `${pad('alasql/ours', 11)} ${pad('sql.js/ours', 11)}${cpp ? ` ${pad('C++', 9)} ${pad('ours/C++', 9)}` : ''}`);
let allSame = true;
for (const n of sizes) {
  const tables = {};
  const db = new SQL.Database();
  for (const [t, name] of ['a', 'b', 'c'].entries()) {
    const rows = makeRows(n, n * 10 + t);
    tables[name] = publicSQL.tableFromText(tableFileText(rows));
    alasql(`DROP TABLE IF EXISTS ${name}`);
    alasql(`CREATE TABLE ${name} (id NUMBER, ref NUMBER, name STRING, city STRING, amount NUMBER, active BOOLEAN, note STRING)`);
    alasql.tables[name].data = rows.map((r) => ({ ...r }));
    db.run(`CREATE TABLE ${name} (id REAL, ref REAL, name TEXT, city TEXT, amount REAL, active INTEGER, note TEXT)`);
    const insert = db.prepare(`INSERT INTO ${name} VALUES (?, ?, ?, ?, ?, ?, ?)`);
    db.run('BEGIN');
    for (const r of rows) insert.run([r.id, r.ref, r.name, r.city, r.amount, r.active ? 1 : 0, r.note]);
    db.run('COMMIT');
    insert.free();
  }
  const tableFor = (name) => tables[name] || null;
  if (n === sizes[0]) {
    // Every engine runs every statement once uncounted first: process CPU time also holds the
    // compiling that goes on in the background (of sql.js's WebAssembly after the tables were
    // filled, say), which would otherwise be billed to whichever query is timed first.
    for (const q of queries) {
      bestMs(0, () => publicSQL.evaluate(q.ours, tableFor));
      const compiled = alasql.compile(q.alasql || q.sqlite);
      bestMs(0, () => compiled());
      const stmt = db.prepare(q.sqlite);
      bestMs(0, () => {
        while (stmt.step()) stmt.get();
        stmt.reset();
      });
      stmt.free();
    }
  }
  for (const q of queries) {
    if (q.maxRows && n > q.maxRows) continue;
    const combinations = n ** q.tables;
    const rounds = combinations > 1e7 ? 1 : combinations > 1e5 ? 3 : 5;

    let ours = publicSQL.evaluate(q.ours, tableFor);
    const oursRows = ours.slice(1);
    const oursMs = bestMs(rounds, () => { ours = publicSQL.evaluate(q.ours, tableFor); });

    const compiled = alasql.compile(q.alasql || q.sqlite);
    let alaRows = compiled();
    const alaMs = bestMs(rounds, () => { alaRows = compiled(); });
    alaRows = alaRows.map((o) => Object.values(o));

    const stmt = db.prepare(q.sqlite);
    const readAll = () => {
      const rows = [];
      while (stmt.step()) rows.push(stmt.get());
      stmt.reset();
      return rows;
    };
    let liteRows = readAll();
    const liteMs = bestMs(rounds, () => { liteRows = readAll(); });
    stmt.free();

    const sum = checksum(oursRows, q.columns);
    const same = sum === checksum(alaRows.map((r) => r.map((v) => (v === undefined ? null : v))), q.columns) &&
      sum === checksum(liteRows.map((r) => r.map((v, i) => (typeof oursRows[0]?.[i] === 'boolean' ? v === 1 : v))), q.columns);
    allSame = allSame && same;
    const cppMs = cpp ? cpp.get(`${q.name}@${n}`) ?? null : null;
    console.log(`${q.name.padEnd(10)} ${pad(n, 6)} ${pad(oursRows.length, 8)} ${pad(fmt(oursMs), 9)} ${pad(fmt(alaMs), 9)} ` +
                `${pad(fmt(liteMs), 9)} ${pad((alaMs / oursMs).toFixed(2), 11)} ${pad((liteMs / oursMs).toFixed(2), 11)}` +
                (cpp ? ` ${pad(fmt(cppMs), 9)} ${pad(cppMs ? (oursMs / cppMs).toFixed(2) : '-', 9)}` : '') +
                (same ? '' : '  ROWS DIFFER'));
  }
  db.close();
}
console.log(allSame ? '\nAll three engines gave the same rows.' : '\nSome rows differ (marked above).');
process.exit(allSame ? 0 : 1);
