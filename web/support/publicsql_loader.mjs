// Runs publicsql.js as a browser runs it, a classic script in a global of its own, and gives
// its publicSQL object; the corpus of statements shared with the editor's tests.
import fs from 'node:fs';
import path from 'node:path';
import vm from 'node:vm';
import { fileURLToPath } from 'node:url';

export const scriptPath = fileURLToPath(new URL('../publicsql.js', import.meta.url));
export const corpusDir = fileURLToPath(new URL('../../tests/data/sql_corpus/', import.meta.url));

// A fresh global with publicsql.js loaded; `extra` adds globals (console, setTimeout, …).
export function loadPublicSQL(extra = {}) {
  const context = vm.createContext({ console, setTimeout, ...extra });
  vm.runInContext(fs.readFileSync(scriptPath, 'utf8'), context, { filename: 'publicsql.js' });
  return { publicSQL: context.publicSQL, context };
}

// The values a table file hands to "new Array(…)" when it runs as a script, taken in a global
// of its own; null when the file does not run.
export function arrayArgumentsOf(text) {
  let captured = null;
  const context = vm.createContext({});
  const NativeArray = vm.runInContext('Array', context);
  context.Array = function (...args) {
    if (captured === null) captured = args;
    return NativeArray(...args);
  };
  try {
    vm.runInContext(text, context);
  } catch {
    return null;
  }
  return captured;
}

// The corpus: per database folder its table file texts and its cases.
export function corpus() {
  return fs.readdirSync(corpusDir, { withFileTypes: true })
    .filter((d) => d.isDirectory())
    .map((d) => {
      const dir = path.join(corpusDir, d.name);
      const tables = {};
      for (const f of fs.readdirSync(dir)) {
        if (f.endsWith('.ptf')) tables[f.slice(0, -4)] = fs.readFileSync(path.join(dir, f), 'utf8');
      }
      const cases = JSON.parse(fs.readFileSync(path.join(dir, 'cases.json'), 'utf8'));
      return { name: d.name, tables, cases };
    });
}
