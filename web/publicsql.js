// publicsql.js — the client query script of websites built by Zindora.
//
// The pages of a website ask it to run the SELECT statements of their data sources over the
// table files in the folder "ptf/" beside them:
//
//   publicSQL.setTableCache(false);
//   publicSQL.tablePath = "ptf/";
//   publicSQL.query("SELECT Name, Ort FROM kunden", "Datenquelle1Init");
//
// and it calls the named global function once with the answer t: t[0] the column names, then
// one array per record (null, Boolean, number or text). Statements are either the table form
// above or a statement of the editor's SQL builder (DISTINCT, *, table.field AS alias, FROM with
// several tables, WHERE with NOT, brackets, AND, OR, the comparisons and their values, ORDER BY
// with ASC and DESC). The answer has the columns, records and order that the editor's preview
// shows for the same statement.
//
// Table files are read with fetch when the page is served over HTTP. A page opened from the file
// system may not read files, but it may run them: there a table file is run as a script, and the
// arguments of its "new Array(…)" are taken while it runs. The values are then the ones
// JavaScript reads (escapes such as \n, numbers with leading zeros, the written form of a
// number in a column of mixed kinds: 1.50 reads as 1.5), and a file that is no valid script
// (one with blanks inside a number, say) does not load.
//
// A statement or table file that cannot be used never leaves the page waiting: the answer
// function is still called once, with the column row only, and the reason goes to the console.
(function (global) {
  'use strict';

  const NativeArray = global.Array;
  const consoleOf = () => global.console;

  function report(text) {
    const c = consoleOf();
    if (c && c.error) c.error('publicsql.js: ' + text);
  }

  // ---------------------------------------------------------------------------------------
  // Table files

  const TEXT = 0;
  const BOOLEAN = 1;
  const NULL = 2;
  const NUMBER = 3;

  // Tab, line feed, vertical tab, form feed, carriage return, blank, U+0085, U+00A0 and the
  // Unicode space, line and paragraph separators.
  function isWhiteSpace(c) {
    return (c >= 0x09 && c <= 0x0d) || c === 0x20 || c === 0x85 || c === 0xa0 || c === 0x1680 ||
      (c >= 0x2000 && c <= 0x200a) || c === 0x2028 || c === 0x2029 || c === 0x202f || c === 0x205f ||
      c === 0x3000;
  }

  const numberPattern = /^[+-]?(?:\d+(?:\.\d*)?|\.\d+)(?:[eE][+-]?\d+)?$/;

  // The kind of an unquoted token, or -1 when it is none of true, false, null and a number.
  function classify(token) {
    const t = token.text;
    if (t === 'true' || t === 'false') token.kind = BOOLEAN;
    else if (t === 'null') token.kind = NULL;
    else if (numberPattern.test(t)) {
      const n = Number(t);
      if (!Number.isFinite(n)) return false;
      token.kind = NUMBER;
      token.number = n;
    } else return false;
    return true;
  }

  // The tokens of the stretch between the first "(" after "Array" and the last ")".
  function readTokens(text) {
    const arrayPos = text.indexOf('Array');
    if (arrayPos < 0) throw new Error('kein "Array" in der Tabellendatei');
    const open = text.indexOf('(', arrayPos + 5);
    if (open < 0) throw new Error('keine "(" nach "Array"');
    const close = text.lastIndexOf(')');
    if (close <= open) throw new Error('keine ")" am Ende');
    const tokens = [];
    let running = '';
    let inQuote = false;
    let quote = 0;
    let escape = false;
    let justClosed = false;
    for (let i = open + 1; i < close; i++) {
      const c = text.charCodeAt(i);
      if (c === 0x22 || c === 0x27) {
        if (inQuote) {
          if (!escape && c === quote) {
            tokens.push({ text: running, kind: TEXT });
            running = '';
            justClosed = true;
            inQuote = false;
          } else running += text[i];
        } else {
          inQuote = true;
          quote = c;
        }
        escape = false;
      } else if (c === 0x2c) {
        if (inQuote) running += ',';
        else if (justClosed) justClosed = false;
        else {
          const token = { text: running, kind: -1 };
          if (!classify(token)) throw new Error('unbekannter Wert "' + running + '"');
          tokens.push(token);
          running = '';
        }
        escape = false;
      } else if (c === 0x5c) {
        if (inQuote) {
          if (escape) {
            running += '\\';
            escape = false;
          } else escape = true;
        }
      } else {
        if (inQuote || !isWhiteSpace(c)) running += text[i];
        escape = false;
      }
    }
    tokens.push({ text: running, kind: -1 });
    return tokens;
  }

  // A table: fields [{name, type}] with type "text", "number" or "boolean", the values by
  // column (null, text, number or Boolean) and the number of records.
  function buildTable(tokens) {
    const countText = tokens[tokens.length - 1].text;
    if (!/^[+-]?\d+$/.test(countText)) throw new Error('die Spaltenzahl "' + countText + '" ist keine ganze Zahl');
    const n = Number(countText);
    if (!(n > 0) || n > 2147483647) throw new Error('die Spaltenzahl ' + countText + ' ist zu klein oder zu groß');
    const values = tokens.length - 1;
    if (values < n || values % n !== 0) throw new Error('die Zahl der Werte passt nicht zu ' + n + ' Spalten');
    const fields = [];
    const seen = new Set();
    for (let i = 0; i < n; i++) {
      if (tokens[i].kind !== TEXT) throw new Error('der Spaltenname "' + tokens[i].text + '" steht nicht in Anführungszeichen');
      const key = foldAscii(tokens[i].text);
      if (tokens[i].text === '' || seen.has(key)) throw new Error('der Spaltenname "' + tokens[i].text + '" ist leer oder doppelt');
      seen.add(key);
      fields.push({ name: tokens[i].text, type: 'text' });
    }
    // A column takes the kind of its first value that is not null; another kind makes it text.
    const kinds = new NativeArray(n).fill(-1);
    for (let k = n; k < values; k++) {
      const column = k % n;
      const kind = tokens[k].kind;
      if (kind === NULL) continue;
      if (kinds[column] === -1) kinds[column] = kind;
      else if (kinds[column] !== kind) kinds[column] = TEXT;
    }
    const columns = [];
    for (let f = 0; f < n; f++) {
      fields[f].type = kinds[f] === NUMBER ? 'number' : kinds[f] === BOOLEAN ? 'boolean' : 'text';
      columns.push([]);
    }
    for (let k = n; k < values; k++) {
      const f = k % n;
      const token = tokens[k];
      let value = null;
      if (token.text !== 'null') {
        const type = fields[f].type;
        if (type === 'boolean') value = token.text === 'true';
        else if (type === 'number') value = token.number;
        else value = token.text;
      }
      columns[f].push(value);
    }
    const namesByLength = fields.map((f) => f.name).sort((a, b) => b.length - a.length);
    const signature = fields.map((f) => f.type + ':' + f.name).join('\u0002');
    return { fields, columns, length: (values - n) / n, namesByLength, signature };
  }

  // A table from the text of a table file.
  function tableFromText(text) {
    if (text.charCodeAt(0) === 0xfeff) text = text.slice(1);
    return buildTable(readTokens(text));
  }

  // A table from the arguments that a table file hands to "new Array(…)" when it runs as a
  // script: texts are text tokens, numbers, Booleans and null keep their kinds, a number in a
  // text column reads as JavaScript writes it.
  function tableFromValues(args) {
    const tokens = [];
    for (let i = 0; i < args.length; i++) {
      const v = args[i];
      if (typeof v === 'string') tokens.push({ text: v, kind: TEXT });
      else if (typeof v === 'boolean') tokens.push({ text: v ? 'true' : 'false', kind: BOOLEAN });
      else if (v === null) tokens.push({ text: 'null', kind: NULL });
      else if (typeof v === 'number' && Number.isFinite(v)) {
        tokens.push({ text: String(v), kind: NUMBER, number: v });
      } else throw new Error('unbekannter Wert ' + String(v));
    }
    if (tokens.length === 0) throw new Error('keine Werte');
    const last = tokens[tokens.length - 1];
    last.kind = -1;
    return buildTable(tokens);
  }

  // ---------------------------------------------------------------------------------------
  // Texts: ASCII letters fold to lower case for names and text conditions; texts order by
  // their code points, as the editor orders their UTF-8 bytes.

  function foldAscii(s) {
    for (let i = 0; i < s.length; i++) {
      const c = s.charCodeAt(i);
      if (c >= 0x41 && c <= 0x5a) return s.replace(/[A-Z]+/g, (m) => m.toLowerCase());
    }
    return s;
  }

  function sameName(a, b) {
    return a.length === b.length && foldAscii(a) === foldAscii(b);
  }

  function codeUnitRank(u) {
    if (u >= 0xd800 && u <= 0xdfff) return u + 0x2000;
    if (u >= 0xe000) return u - 0x800;
    return u;
  }

  function compareText(a, b) {
    if (a === b) return 0;
    const n = Math.min(a.length, b.length);
    for (let i = 0; i < n; i++) {
      const x = a.charCodeAt(i);
      const y = b.charCodeAt(i);
      if (x !== y) {
        if (x < 0xd800 && y < 0xd800) return x < y ? -1 : 1;
        return codeUnitRank(x) < codeUnitRank(y) ? -1 : 1;
      }
    }
    return a.length < b.length ? -1 : a.length > b.length ? 1 : 0;
  }

  // ---------------------------------------------------------------------------------------
  // Statements

  // Entries of a WHERE clause, as the editor keeps them: "0" NOT, "1" "(", "2" ")",
  // "3=" table.field, "4=" operator, "5=" condition type, "6=" right operand, "7" AND, "8" OR.
  const OPERATORS = ['=', '>', '>=', '<', '<=', '<>', 'IS'];
  const CT_FIELD = 0;
  const CT_STRING = 1;
  const CT_NUMBER = 2;
  const CT_BOOLEAN = 7;

  class StatementError extends Error {}

  function isSpaceAt(s, p) {
    return p < s.length && isWhiteSpace(s.charCodeAt(p));
  }

  function skipSpace(s, p) {
    while (isSpaceAt(s, p)) p++;
    return p;
  }

  // The names of the tables a statement reads from its FROM list, so that they can be loaded
  // before the statement is taken apart (field names may hold blanks, so the fields are only
  // recognised against the tables' own fields).
  function fromTableNames(sql) {
    const m = /\sFROM\s/i.exec(sql);
    if (!m) throw new StatementError('kein FROM in "' + sql + '"');
    let rest = sql.slice(m.index + m[0].length);
    const end = /\s(WHERE|ORDER\s+BY)(\s|$)/i.exec(rest);
    if (end) rest = rest.slice(0, end.index);
    return rest.split(',').map((t) => t.trim()).filter((t) => t !== '');
  }

  // Takes a statement apart. `tableOf(name)` gives a loaded table or null. The answer is
  //   {tableMode: true, table, fields: [names]}                 for "SELECT a, b FROM t"
  //   {distinct, all, select: ["t=f"], from: [names], where: [entries], order: [entries]}
  // Throws a StatementError when the text is no statement of either kind.
  function parseStatement(sql, tableOf) {
    const s = sql;
    let p = skipSpace(s, 0);
    if (!/^SELECT(\s|$)/i.test(s.slice(p))) throw new StatementError('kein SELECT am Anfang von "' + sql + '"');
    p += 6;
    const builder = parseBuilderStatement(s, p, tableOf);
    if (builder && builder.resolved) return builder.statement;
    const table = parseTableStatement(s, p, tableOf);
    if (table && table.resolved) return table.statement;
    if (builder) return builder.statement;
    if (table) return table.statement;
    throw new StatementError('die Anweisung "' + sql + '" ist nicht lesbar');
  }

  // "SELECT " + field names separated by ", " + " FROM " + table.
  function parseTableStatement(s, p, tableOf) {
    const m = /\sFROM\s+(.+?)\s*$/i.exec(s.slice(p - 1));
    if (!m) return null;
    const tableName = m[1];
    if (/[,()]|\s(WHERE|ORDER)\s/i.test(tableName)) return null;
    const listEnd = p - 1 + m.index;
    const list = s.slice(p, listEnd).trim();
    const table = tableOf(tableName);
    let names = list === '' ? [] : table ? splitFieldNames(list, table) : null;
    const resolved = !!table && names !== null;
    if (!names) names = list.split(',').map((x) => x.trim());
    return { statement: { tableMode: true, table: tableName, fields: names }, resolved };
  }

  // The list split into the table's field names (a name may hold ", "); null when it is not
  // such a list.
  function splitFieldNames(list, table) {
    const byLength = table.namesByLength;
    const names = [];
    let p = 0;
    while (p <= list.length) {
      let found = null;
      for (const name of byLength) {
        if (!sameName(list.substr(p, name.length), name)) continue;
        const after = p + name.length;
        if (after === list.length || /^\s*,\s*/.test(list.slice(after))) {
          found = name;
          break;
        }
      }
      if (found === null) return null;
      names.push(found);
      p += found.length;
      if (p === list.length) return names;
      const sep = /^\s*,\s*/.exec(list.slice(p));
      p += sep[0].length;
    }
    return null;
  }

  // A statement of the SQL builder, taken apart by trying the readings of each piece in turn
  // (a field name may hold blanks, a text value the quote itself); null when none fits.
  // `resolved` tells whether every selected field is a field of a loaded table.
  function parseBuilderStatement(s, start, tableOf) {
    const st = { distinct: false, all: false, select: [], from: [], where: [], order: [] };
    let budget = 200000;
    let resolved = true;

    const keyword = (p, word) => {
      const q = skipSpace(s, p);
      if (q === p && p > 0 && !isSpaceAt(s, p - 1) && /\w/.test(word[0])) return -1;
      const piece = s.substr(q, word.length);
      if (piece.toUpperCase() !== word) return -1;
      const after = q + word.length;
      if (/\w$/.test(word) && after < s.length && /[\w.]/.test(s[after])) return -1;
      return after;
    };
    const symbol = (p, sym) => {
      const q = skipSpace(s, p);
      return s.startsWith(sym, q) ? q + sym.length : -1;
    };

    // Readings of "table.field" at p: [end, table, field, known], the table's own fields
    // longest first, then every stretch up to a blank or comma.
    const operands = function* (p) {
      const q = skipSpace(s, p);
      if (q === p && p > 0 && !isSpaceAt(s, p - 1) && s[p - 1] !== '(' && s[p - 1] !== ',') return;
      const dot = s.indexOf('.', q);
      if (dot <= q) return;
      const tableName = s.slice(q, dot);
      const table = tableOf(tableName);
      if (!table && /[\s,()]/.test(tableName)) return;
      if (table) {
        for (const name of table.namesByLength) {
          const piece = s.substr(dot + 1, name.length);
          if (sameName(piece, name)) yield [dot + 1 + name.length, tableName, piece, true];
        }
      }
      for (let e = dot + 2; e <= s.length; e++) {
        if (e === s.length || isSpaceAt(s, e) || s[e] === ',') {
          yield [e, tableName, s.slice(dot + 1, e), false];
          if (s[e] === ',') return;
        }
      }
    };

    const tryEach = (list, f) => {
      for (const item of list) {
        if (--budget < 0) return false;
        if (f(item)) return true;
      }
      return false;
    };

    const atEnd = (p) => skipSpace(s, p) === s.length;

    // ORDER BY t.f [ASC|DESC] {, t.f [ASC|DESC]}
    const orderList = (p) => tryEach(operands(p), ([e, t, f]) => {
      st.order.push('0=' + t + '.' + f);
      const after = (q) => {
        if (atEnd(q)) return true;
        const c = symbol(q, ',');
        return c >= 0 && orderList(c);
      };
      for (const [word, entry] of [['ASC', '1'], ['DESC', '2']]) {
        const q = keyword(e, word);
        if (q >= 0) {
          st.order.push(entry);
          if (after(q)) return true;
          st.order.pop();
        }
      }
      if (after(e)) return true;
      st.order.pop();
      return false;
    });

    const tail = (p) => {
      if (atEnd(p)) return true;
      const o = keyword(p, 'ORDER');
      const b = o >= 0 ? keyword(o, 'BY') : -1;
      return b >= 0 && orderList(b);
    };

    // The WHERE clause: a sequence of "(", NOT, conditions, ")", AND, OR.
    const whereItem = (p, open) => {
      let q = symbol(p, '(');
      if (q >= 0) {
        st.where.push('1');
        if (whereItem(q, open + 1)) return true;
        st.where.pop();
      }
      q = keyword(p, 'NOT');
      if (q >= 0) {
        st.where.push('0');
        if (whereItem(q, open)) return true;
        st.where.pop();
      }
      return condition(p, open);
    };
    const afterItem = (p, open) => {
      if (open > 0) {
        const q = symbol(p, ')');
        if (q >= 0) {
          st.where.push('2');
          if (afterItem(q, open - 1)) return true;
          st.where.pop();
        }
      }
      for (const [word, entry] of [['AND', '7'], ['OR', '8']]) {
        const q = keyword(p, word);
        if (q >= 0) {
          st.where.push(entry);
          if (whereItem(q, open)) return true;
          st.where.pop();
        }
      }
      return open === 0 && tail(p);
    };
    const rightOperands = function* (p, op) {
      const q = skipSpace(s, p);
      if (op === 6) {
        for (const word of ['true', 'false']) {
          if (s.substr(q, word.length).toLowerCase() === word) yield [q + word.length, CT_BOOLEAN, word];
        }
        return;
      }
      const quote = s[q];
      if (quote === '"' || quote === '\'') {
        // The builder writes a quote inside a value twice: that reading comes first.
        let value = '';
        let e = q + 1;
        for (;;) {
          const next = s.indexOf(quote, e);
          if (next < 0) break;
          value += s.slice(e, next);
          if (s[next + 1] !== quote) {
            yield [next + 1, CT_STRING, value];
            break;
          }
          value += quote;
          e = next + 2;
        }
        // Statements written before quotes were doubled hold them as they are.
        for (let e = s.indexOf(quote, q + 1); e >= 0; e = s.indexOf(quote, e + 1)) {
          yield [e + 1, CT_STRING, s.slice(q + 1, e)];
        }
        return;
      }
      let e = q;
      while (e < s.length && '-+0123456789.,'.includes(s[e])) e++;
      if (e > q) yield [e, CT_NUMBER, s.slice(q, e)];
      for (const [end, t, f] of operands(p)) yield [end, CT_FIELD, t + '.' + f];
      if (e === q) yield [p, CT_NUMBER, ''];
    };
    const condition = (p, open) => tryEach(operands(p), ([e, t, f]) => {
      for (let op = OPERATORS.length - 1; op >= 0; op--) {
        const q = op === 6 ? keyword(e, 'IS') : symbol(e, OPERATORS[op]);
        if (q < 0) continue;
        if (op === 1 || op === 3) {
          const next = s[q];
          if (next === '=' || (op === 3 && next === '>')) continue;
        }
        const ok = tryEach(rightOperands(q, op), ([r, type, value]) => {
          st.where.push('3=' + t + '.' + f, '4=' + op, '5=' + type, '6=' + value);
          if (afterItem(r, open)) return true;
          st.where.length -= 4;
          return false;
        });
        if (ok) return true;
      }
      return false;
    });

    // FROM t1, t2, …: the table names up to WHERE, ORDER BY or the end.
    const fromEnds = function* (q) {
      for (let e = q + 1; e <= s.length; e++) {
        if (e === s.length || s[e] === ',' || isSpaceAt(s, e)) yield e;
      }
    };
    const fromList = (p) => {
      const q = skipSpace(s, p);
      return tryEach(fromEnds(q), (e) => {
        const name = s.slice(q, e).trim();
        if (name === '' || /[,()]|\s(WHERE|ORDER)\s/i.test(name)) return false;
        st.from.push(name);
        const c = symbol(e, ',');
        if (c >= 0 && fromList(c)) return true;
        if (atEnd(e) || (tail(e))) return true;
        const w = keyword(e, 'WHERE');
        if (w >= 0 && whereItem(w, 0)) return true;
        st.from.pop();
        return false;
      });
    };

    // Selected fields: t.f [AS alias] {, t.f [AS alias]} FROM
    const fieldList = (p) => tryEach(operands(p), ([e, t, f, known]) => {
      st.select.push({ entry: t + '=' + f, known });
      const next = (q) => {
        const c = symbol(q, ',');
        if (c >= 0 && fieldList(c)) return true;
        const from = keyword(q, 'FROM');
        return from >= 0 && fromList(from);
      };
      if (next(e)) return true;
      const as = keyword(e, 'AS');
      if (as >= 0) {
        // The alias runs up to a comma or FROM that lets the rest be read.
        for (let q = as; q <= s.length; q++) {
          if (--budget < 0) break;
          if (q === s.length || s[q] === ',' || isSpaceAt(s, q)) {
            if (next(q)) return true;
          }
        }
      }
      st.select.pop();
      return false;
    });

    let p = start;
    let q = keyword(p, 'DISTINCT');
    if (q >= 0) {
      st.distinct = true;
      p = q;
    }
    q = symbol(p, '*');
    let ok = false;
    if (q >= 0) {
      const from = keyword(q, 'FROM');
      st.all = true;
      ok = from >= 0 && fromList(from);
    } else {
      ok = fieldList(p);
    }
    if (!ok) return null;
    for (const f of st.select) resolved = resolved && f.known;
    st.select = st.select.map((f) => f.entry);
    return { statement: st, resolved };
  }

  // ---------------------------------------------------------------------------------------
  // WHERE normalisation: AND binds before OR, NOT is pushed through brackets and into the
  // conditions, redundant brackets go.

  const NOT = 0;
  const OPEN = 1;
  const CLOSE = 2;
  const OPERAND1 = 3;
  const OPERATOR = 4;
  const CONDITION_TYPE = 5;
  const OPERAND2 = 6;
  const AND = 7;
  const OR = 8;
  const MAX_NESTING = 256;

  function sectionNumber(entry) {
    if (entry === undefined || entry.length === 0) return -1;
    let n = 0;
    for (let i = 0; i < entry.length; i++) {
      const c = entry.charCodeAt(i);
      if (c === 0x3d) return i === 0 ? -1 : n;
      if (c < 0x30 || c > 0x39 || n > 1e8) return -1;
      n = n * 10 + (c - 0x30);
    }
    return n;
  }
  function sectionValue(entry) {
    const eq = entry.indexOf('=');
    return eq < 0 ? '' : entry.slice(eq + 1);
  }
  function sectionIntValue(entry) {
    const v = sectionValue(entry);
    return /^-?\d+$/.test(v) ? Number(v) : -1;
  }

  function matchingBracket(s, open) {
    let depth = 0;
    for (let j = open; j < s.length; j++) {
      const n = sectionNumber(s[j]);
      if (n === OPEN) depth++;
      else if (n === CLOSE && --depth === 0) return j;
    }
    return s.length;
  }

  function nesting(s) {
    let depth = 0;
    let deepest = 0;
    for (const entry of s) {
      const n = sectionNumber(entry);
      if (n === OPEN) deepest = Math.max(deepest, ++depth);
      else if (n === CLOSE && depth > 0) depth--;
    }
    return deepest;
  }

  function bracketsToAndLevel(s, p) {
    const items = [];
    const operators = [];
    let itemStart = s.length;
    let i = p;
    while (i < s.length) {
      const n = sectionNumber(s[i]);
      if (n === CLOSE) break;
      if (n === AND || n === OR) {
        items.push({ first: itemStart, last: i === 0 ? 0 : i - 1, empty: itemStart === s.length });
        operators.push(n);
        itemStart = s.length;
        i++;
        continue;
      }
      if (itemStart === s.length) itemStart = i;
      i = n === OPEN ? Math.min(matchingBracket(s, i) + 1, s.length) : i + 1;
    }
    items.push({ first: itemStart, last: i === 0 ? 0 : i - 1, empty: itemStart === s.length });
    if (operators.includes(AND) && operators.includes(OR)) {
      const runs = [];
      let first = 0;
      for (let k = 0; k <= operators.length; k++) {
        if (k < operators.length && operators[k] === AND) continue;
        if (k > first) runs.push([first, k]);
        first = k + 1;
      }
      for (let r = runs.length - 1; r >= 0; r--) {
        const [a, b] = runs[r];
        let complete = true;
        for (let k = a; k <= b; k++) complete = complete && !items[k].empty;
        if (!complete) continue;
        s.splice(Math.min(items[b].last + 1, s.length), 0, '2');
        s.splice(items[a].first, 0, '1');
      }
    }
    for (let j = p; j < s.length; j++) {
      const n = sectionNumber(s[j]);
      if (n === CLOSE) return j;
      if (n === OPEN) j = bracketsToAndLevel(s, j + 1);
    }
    return s.length;
  }

  function bracketsToAnd(s) {
    if (nesting(s) > MAX_NESTING) return;
    bracketsToAndLevel(s, 0);
  }

  function removeNotBeforeBracket(s) {
    for (let i = 0; i + 1 < s.length; i++) {
      if (sectionNumber(s[i]) !== NOT || sectionNumber(s[i + 1]) !== OPEN) continue;
      s.splice(i, 1);
      let depth = 0;
      for (let j = i + 1; j < s.length; j++) {
        const n = sectionNumber(s[j]);
        if (n === CLOSE) {
          if (depth === 0) break;
          depth--;
          continue;
        }
        if (depth === 0) {
          if (n === OPERAND1 || n === OPEN) {
            if (sectionNumber(s[j - 1]) === NOT) {
              s.splice(j - 1, 1);
              j--;
            } else {
              s.splice(j, 0, '0');
              j++;
            }
          } else if (n === AND) s[j] = '8';
          else if (n === OR) s[j] = '7';
        }
        if (n === OPEN) depth++;
      }
    }
  }

  function removeNotBeforeOperand(s) {
    const complement = [5, 4, 3, 2, 1, 0];
    for (let i = 0; i + 2 < s.length; i++) {
      if (sectionNumber(s[i]) !== NOT || sectionNumber(s[i + 1]) !== OPERAND1 || sectionNumber(s[i + 2]) !== OPERATOR) continue;
      s.splice(i, 1);
      const op = sectionIntValue(s[i + 1]);
      if (op === 6) {
        if (sectionNumber(s[i + 3]) === OPERAND2) {
          const value = sectionValue(s[i + 3]);
          if (value === 'true') s[i + 3] = '6=false';
          else if (value === 'false') s[i + 3] = '6=true';
        }
      } else if (op >= 0 && op < 6) {
        s[i + 1] = '4=' + complement[op];
      }
    }
  }

  function removeUselessBrackets(s) {
    let i = 0;
    while (i + 1 < s.length) {
      if (sectionNumber(s[i]) === OPEN && sectionNumber(s[i + 1]) === OPEN) {
        const inner = matchingBracket(s, i + 1);
        if (inner + 1 < s.length && sectionNumber(s[inner + 1]) === CLOSE) {
          s.splice(inner + 1, 1);
          s.splice(i, 1);
          continue;
        }
      }
      i++;
    }
    if (s.length >= 2 && sectionNumber(s[0]) === OPEN && matchingBracket(s, 0) === s.length - 1) {
      s.pop();
      s.shift();
    }
  }

  function normaliseWhere(s) {
    if (s.length === 0) return;
    bracketsToAnd(s);
    removeNotBeforeBracket(s);
    removeNotBeforeOperand(s);
    removeUselessBrackets(s);
    bracketsToAnd(s);
  }

  // ---------------------------------------------------------------------------------------
  // Evaluation

  // A typed number as the editor reads the number of a condition: blanks around it, an
  // optional sign, digits with "," or "." as decimal separator, an optional exponent.
  function conditionNumber(text, separator) {
    const t = text.replace(/^[\t\n\v\f\r ]+|[\t\n\v\f\r ]+$/g, '');
    const m = /^([+-]?)(\d*)(?:([.,])(\d*))?(?:[eE]([+-]?\d+))?$/.exec(t);
    if (!m) return null;
    if (m[3] !== undefined && m[3] !== separator) return null;
    if ((m[2] + (m[4] || '')).length === 0) return null;
    const plain = (m[1] === '-' ? '-' : '') + (m[2] || '0') + '.' + (m[4] || '0') + (m[5] !== undefined ? 'e' + m[5] : '');
    const v = Number(plain);
    return Number.isFinite(v) ? v : null;
  }

  function holds(op, c) {
    switch (op) {
      case 0: case 6: return c === 0;
      case 1: return c > 0;
      case 2: return c >= 0;
      case 3: return c < 0;
      case 4: return c <= 0;
      case 5: return c !== 0;
      default: return false;
    }
  }

  function order(a, b) {
    return a < b ? -1 : b < a ? 1 : 0;
  }

  // Order of two values of one column: null first, then texts by code points, numbers by
  // value, false before true.
  function compareValues(a, b) {
    if (a === null || b === null) return a === b ? 0 : a === null ? -1 : 1;
    if (typeof a === 'string') return compareText(a, b);
    return order(a, b);
  }

  // A condition prepared as a test on the current records (one record number per table).
  function conditionTest(c, tables, where) {
    const never = { level: 0, t1: -1, t2: -1, mode: 'never', test: () => false };
    const op = c.operator;
    if (op < 0 || op > 6 || c.type < 0 || c.type > 7) return never;
    const left = columnOf(tables, c.table1, c.field1);
    if (!left) return never;
    const leftType = tables[c.table1].fields[c.field1].type;
    const t1 = c.table1;
    // The operator's outcome for a left side less than, equal to and greater than the right.
    const lt = holds(op, -1);
    const eq = holds(op, 0);
    const gt = holds(op, 1);
    const make = (mode, test, t2 = -1) => ({ level: Math.max(t1, t2), t1, t2, mode, op, test });
    if (c.type === CT_FIELD) {
      const right = columnOf(tables, c.table2, c.field2);
      if (!right) return never;
      const t2 = c.table2;
      const rightType = tables[t2].fields[c.field2].type;
      let t;
      if (leftType !== rightType) {
        t = make('field', (r) => {
          const a = left[r[t1]];
          const b = right[r[t2]];
          if (a === null || b === null) return a === b ? eq : a === null ? lt : gt;
          return false;
        }, t2);
      } else if (leftType === 'text') {
        t = make('field', (r) => {
          const a = left[r[t1]];
          const b = right[r[t2]];
          if (a === null || b === null) return a === b ? eq : a === null ? lt : gt;
          const o = compareText(a, b);
          return o < 0 ? lt : o > 0 ? gt : eq;
        }, t2);
      } else {
        t = make('field', (r) => {
          const a = left[r[t1]];
          const b = right[r[t2]];
          if (a === null || b === null) return a === b ? eq : a === null ? lt : gt;
          return a < b ? lt : a > b ? gt : eq;
        }, t2);
        // Numbers and Booleans compare with < and >: the search may compare them in place.
        t.ordered = { lt, eq, gt };
      }
      t.leftColumn = left;
      t.rightColumn = right;
      return t;
    }
    if (c.type === CT_NUMBER || c.type === CT_BOOLEAN) {
      // Null is less than every value; a value of another type never compares.
      if (c.type === CT_NUMBER && c.number === null) return never;
      const v = c.type === CT_NUMBER ? c.number : c.boolean;
      if (leftType !== (c.type === CT_NUMBER ? 'number' : 'boolean')) {
        return make('typed', (r) => (left[r[t1]] === null ? lt : false));
      }
      const t = make('typed', (r) => {
        const a = left[r[t1]];
        if (a === null) return lt;
        return a < v ? lt : a > v ? gt : eq;
      });
      // The thinning out compares the column with the value in place.
      t.constant = { column: left, value: v, lt, eq, gt, equality: false };
      return t;
    }
    if (c.stringIndex < 0 || c.stringIndex >= where.length) return never;
    const text = sectionValue(where[c.stringIndex]);
    if (leftType === 'text') {
      // Letter case of ASCII letters does not count; null reads as an empty text.
      const folded = foldAscii(text);
      const column = foldedColumn(left);
      if (op === 0 || op === 6 || op === 5) {
        const equal = op !== 5;
        const t = make('text', equal ? (r) => column[r[t1]] === folded : (r) => column[r[t1]] !== folded);
        // Equal or not is all these ask: the thinning out may compare the texts in place.
        t.constant = { column, value: folded, lt: !equal, eq: equal, gt: !equal, equality: true };
        return t;
      }
      return make('text', (r) => {
        const o = compareText(column[r[t1]], folded);
        return o < 0 ? lt : o > 0 ? gt : eq;
      });
    }
    return make('typed', (r) => (left[r[t1]] === null ? lt : false));
  }

  // A text column with its ASCII letters in lower case and null as an empty text, made once
  // per loaded column.
  const foldedColumns = new WeakMap();
  function foldedColumn(column) {
    let folded = foldedColumns.get(column);
    if (!folded) {
      folded = column.map((v) => (v === null ? '' : foldAscii(v)));
      foldedColumns.set(column, folded);
    }
    return folded;
  }

  function columnOf(tables, table, field) {
    if (table < 0 || table >= tables.length) return null;
    const t = tables[table];
    if (field < 0 || field >= t.fields.length) return null;
    return t.columns[field];
  }

  // The lookups of equality joins: per column the records of each value. Values are the keys
  // as they are, since a Map tells null, texts, numbers and Booleans apart and takes -0 for 0,
  // just as a field condition compares them.
  const joinLookups = new WeakMap();
  function lookupOf(column, records, whole) {
    let matches = whole ? joinLookups.get(column) : undefined;
    if (matches) return matches;
    matches = new Map();
    for (let i = 0; i < records.length; i++) {
      const record = records[i];
      const list = matches.get(column[record]);
      if (list) list.push(record);
      else matches.set(column[record], [record]);
    }
    if (whole) joinLookups.set(column, matches);
    return matches;
  }

  // The record numbers 0 … n−1, shared (never changed).
  const allRecords = [];
  function recordsUpTo(n) {
    for (let i = allRecords.length; i < n; i++) allRecords.push(i);
    return n === allRecords.length ? allRecords : allRecords.slice(0, n);
  }

  // The records of `records` for which `test` holds with that record as table t's.
  function keepPassing(records, t, test, current) {
    const kept = [];
    for (let i = 0; i < records.length; i++) {
      current[t] = records[i];
      if (test(current)) kept.push(records[i]);
    }
    return kept;
  }

  // The records whose value in c.column compares with c.value as lt, eq and gt say (only
  // equal or not with c.equality).
  function keepCompared(records, c) {
    const { column, value, lt, eq, gt } = c;
    const kept = [];
    if (c.equality) {
      for (let i = 0; i < records.length; i++) if ((column[records[i]] === value) === eq) kept.push(records[i]);
      return kept;
    }
    for (let i = 0; i < records.length; i++) {
      const a = column[records[i]];
      if (a === null ? lt : a < value ? lt : a > value ? gt : eq) kept.push(records[i]);
    }
    return kept;
  }

  const always = () => true;
  const never = () => false;

  // The tests of a WHERE part that must all hold, each as a function of the current records
  // with the table it waits for (its level): the items of AND parts one by one, every other
  // part as one function. Tests that `skip` marks are already answered by the candidates.
  function conjuncts(parts, tests, part, guard, skip, out) {
    if (part < 0 || part >= parts.length || guard > 1000) {
      out.push({ level: 0, test: never });
      return;
    }
    const p = parts[part];
    const n = p.items.length;
    if (n === 0) return;
    if (p.boolOp !== AND && p.boolOp !== OR) {
      conjunctOfItem(parts, tests, p.items[n - 1], guard, skip, out);
      return;
    }
    if (p.boolOp === OR && n !== 1) {
      out.push(compiledPart(parts, tests, part, guard));
      return;
    }
    for (let i = 0; i < n; i++) conjunctOfItem(parts, tests, p.items[i], guard, skip, out);
  }

  function conjunctOfItem(parts, tests, item, guard, skip, out) {
    const [type, index] = item;
    if (type === 0) {
      conjuncts(parts, tests, index, guard + 1, skip, out);
      return;
    }
    const c = tests[index];
    if (c === undefined) out.push({ level: 0, test: never });
    else if (!skip[index]) out.push({ level: c.level, test: c.test, condition: c });
  }

  // The comparison that lastLevelCompared makes for the tests of a level, or null.
  function comparedAt(list, level) {
    if (list.length !== 1 || !list[0].condition) return null;
    const c = list[0].condition;
    if (!c.ordered || c.t1 === c.t2 || c.level !== level) return null;
    const ownIsLeft = c.t1 === level;
    const { lt, eq, gt } = c.ordered;
    return { test: c.test, other: ownIsLeft ? c.t2 : c.t1, otherColumn: ownIsLeft ? c.rightColumn : c.leftColumn,
      ownColumn: ownIsLeft ? c.leftColumn : c.rightColumn,
      lt: ownIsLeft ? lt : gt, eq, gt: ownIsLeft ? gt : lt };
  }

  // A WHERE part as one function of the current records, and its level.
  function compiledPart(parts, tests, part, guard) {
    if (part < 0 || part >= parts.length || guard > 1000) return { level: 0, test: never };
    const p = parts[part];
    const n = p.items.length;
    if (n === 0) return { level: 0, test: always };
    const compiledItem = ([type, index]) => {
      if (type === 0) return compiledPart(parts, tests, index, guard + 1);
      const c = tests[index];
      return c === undefined ? { level: 0, test: never } : { level: c.level, test: c.test };
    };
    if (p.boolOp !== AND && p.boolOp !== OR) return compiledItem(p.items[n - 1]);
    const items = p.items.map(compiledItem);
    const level = Math.max(...items.map((x) => x.level));
    const fs = items.map((x) => x.test);
    if (fs.length === 1) return { level, test: fs[0] };
    let test;
    if (p.boolOp === AND) {
      if (fs.length === 2) {
        const [a, b] = fs;
        test = (r) => a(r) && b(r);
      } else test = (r) => {
        for (let i = 0; i < fs.length; i++) if (!fs[i](r)) return false;
        return true;
      };
    } else if (fs.length === 2) {
      const [a, b] = fs;
      test = (r) => a(r) || b(r);
    } else test = (r) => {
      for (let i = 0; i < fs.length; i++) if (fs[i](r)) return true;
      return false;
    };
    return { level, test };
  }

  // The tests of one level as one function (null when there are none).
  function levelTest(list) {
    if (list.length === 0) return null;
    if (list.length === 1) return list[0];
    if (list.length === 2) {
      const [a, b] = list;
      return (r) => a(r) && b(r);
    }
    return (r) => {
      for (let i = 0; i < list.length; i++) if (!list[i](r)) return false;
      return true;
    };
  }

  // The records of `table` to try with the earlier tables' records fixed: the lookup's
  // matches for a joined table, else all its (thinned out) records; null for none.
  function candidatesOf(s, table) {
    const join = s.joins[table];
    if (join === null) return s.records[table];
    return join.matches.get(join.outerColumn[s.current[join.outer]]) || null;
  }

  // Notes the current combination (one record number per table) at the end of s.out.
  function note(s) {
    const count = s.count;
    if (s.used + count > s.out.length) grow(s);
    for (let t = 0; t < count; t++) s.out[s.used++] = s.current[t];
  }

  function grow(s) {
    const larger = new Int32Array(s.out.length * 2);
    larger.set(s.out);
    s.out = larger;
  }

  // The buffer of noted combinations, kept for the next search (searches run one at a time
  // and their rows are made before the next one starts); a very large one is let go.
  let scratch = new Int32Array(1024);
  function keepScratch(buffer) {
    scratch = buffer.length <= 1 << 20 ? buffer : new Int32Array(1024);
  }

  // The nested loop with every test at the level of the last table it reads.
  function searchFlat(s, table) {
    const candidates = candidatesOf(s, table);
    if (candidates === null) return;
    const current = s.current;
    const test = s.flat[table];
    const n = candidates.length;
    if (table === s.last) {
      const compare = s.compare[table];
      if (compare !== null) {
        lastLevelCompared(s, table, candidates, compare);
        return;
      }
      for (let i = 0; i < n; i++) {
        current[table] = candidates[i];
        if (test === null || test(current)) note(s);
      }
      return;
    }
    for (let i = 0; i < n; i++) {
      current[table] = candidates[i];
      if (test === null || test(current)) searchFlat(s, table + 1);
    }
  }

  // The last table's loop when its only test compares a number or Boolean field of its own
  // with one of an earlier table: the earlier value is read once, the comparison made here.
  function lastLevelCompared(s, table, candidates, compare) {
    const current = s.current;
    const n = candidates.length;
    const fixed = compare.otherColumn[current[compare.other]];
    const own = compare.ownColumn;
    const { lt, eq, gt } = compare;
    if (fixed === null) {
      for (let i = 0; i < n; i++) {
        current[table] = candidates[i];
        if (compare.test(current)) note(s);
      }
      return;
    }
    // lt, eq and gt tell the outcome for own value less than, equal to and greater than the
    // earlier one. The combinations are noted here, table is the last one.
    let out = s.out;
    let used = s.used;
    for (let i = 0; i < n; i++) {
      const record = candidates[i];
      const v = own[record];
      if (v === null ? lt : v < fixed ? lt : v > fixed ? gt : eq) {
        if (used + table + 1 > out.length) {
          s.used = used;
          grow(s);
          out = s.out;
        }
        for (let t = 0; t < table; t++) out[used++] = current[t];
        out[used++] = record;
      }
    }
    s.used = used;
  }

  // What a search over given tables does, worked out once per statement and tables: which
  // conditions the whole tree needs (`never`: one of them never holds), which of them thin
  // a table out beforehand, which equalities become lookups, and the tests of each level
  // (`flat`, null for a tree that is an OR of several items and is tried three-valued).
  function prepareSearch(tables, tests, parts) {
    const count = tables.length;
    const prepared = { count, tests, parts, never: false, thin: [], joins: [], flat: null, compare: null, levelHasTest: new NativeArray(count).fill(false) };
    if (parts.length === 0) {
      prepared.flat = new NativeArray(count).fill(null);
      prepared.compare = new NativeArray(count).fill(null);
      return prepared;
    }
    const required = new NativeArray(tests.length).fill(false);
    const markRequired = (part, guard) => {
      if (part < 0 || part >= parts.length || guard > 1000) return;
      const p = parts[part];
      const n = p.items.length;
      if (n === 0) return;
      let first = 0;
      if (p.boolOp === OR) {
        if (n !== 1) return;
      } else if (p.boolOp !== AND) first = n - 1;
      for (let i = first; i < n; i++) {
        const [type, index] = p.items[i];
        if (type === 0) markRequired(index, guard + 1);
        else if (index >= 0 && index < tests.length) required[index] = true;
      }
    };
    markRequired(0, 0);
    for (const c of tests) prepared.levelHasTest[c.level] = true;
    const answered = new NativeArray(tests.length).fill(false);
    const thinning = tables.map(() => []);
    for (let i = 0; i < tests.length; i++) {
      if (!required[i]) continue;
      const c = tests[i];
      if (c.mode === 'never') {
        prepared.never = true;
        return prepared;
      }
      if (c.t2 >= 0 && c.t2 !== c.t1) continue;
      thinning[c.t1].push(c);
      answered[i] = true;
    }
    // The tests that compare a column with a value first, each in its own tight loop, then
    // all others in one pass.
    thinning.forEach((list, t) => {
      for (const c of list) if (c.constant) prepared.thin.push({ table: t, constant: c.constant, test: null });
      const others = list.filter((c) => !c.constant).map((c) => c.test);
      if (others.length > 0) prepared.thin.push({ table: t, constant: null, test: levelTest(others) });
    });
    const joined = new NativeArray(count).fill(false);
    for (let i = 0; i < tests.length; i++) {
      const c = tests[i];
      if (!required[i] || c.mode !== 'field' || c.t1 === c.t2) continue;
      if (c.op !== 0 && c.op !== 6) continue;
      const leftInner = c.t1 > c.t2;
      const inner = leftInner ? c.t1 : c.t2;
      if (joined[inner]) continue;
      joined[inner] = true;
      prepared.joins.push({ inner, innerColumn: leftInner ? c.leftColumn : c.rightColumn,
        outer: leftInner ? c.t2 : c.t1, outerColumn: leftInner ? c.rightColumn : c.leftColumn });
      answered[i] = true;
    }
    // A tree that is a conjunction (an OR of several items only at the root is not) is tried
    // level by level; the answered tests are left out, as the candidates meet them.
    const root = parts[0];
    if (!(root.boolOp === OR && root.items.length > 1)) {
      const out = [];
      conjuncts(parts, tests, 0, 0, answered, out);
      const byLevel = [];
      for (let t = 0; t < count; t++) byLevel.push([]);
      for (const c of out) byLevel[Math.min(Math.max(c.level, 0), count - 1)].push(c);
      prepared.flat = byLevel.map((list) => levelTest(list.map((c) => c.test)));
      prepared.compare = byLevel.map((list, level) => comparedAt(list, level));
    }
    return prepared;
  }

  // Finds the combinations of records, one of each table, that satisfy the WHERE tree, in the
  // order of the nested loop over all of them (first table slowest), without visiting every
  // combination: the tree is tried as soon as a table's record is fixed; conditions that the
  // whole tree needs and that read one table thin that table out beforehand; one required
  // equality per table with an earlier table becomes a lookup.
  function searchCombinations(tables, prepared) {
    const { count, tests, parts } = prepared;
    const current = new NativeArray(count).fill(0);
    const joins = new NativeArray(count).fill(null);
    const s = { records: null, joins, current, flat: prepared.flat, compare: prepared.compare, last: count - 1, count,
      out: scratch, used: 0 };
    if (count === 0 || prepared.never) return s;
    const records = tables.map((t) => recordsUpTo(t.length));
    s.records = records;
    const whole = tables.map(() => true);
    for (const r of records) if (r.length === 0) return s;
    for (const { table: t, constant, test } of prepared.thin) {
      const kept = constant ? keepCompared(records[t], constant) : keepPassing(records[t], t, test, current);
      if (kept.length === 0) return s;
      records[t] = kept;
      whole[t] = false;
    }
    for (const j of prepared.joins) {
      joins[j.inner] = { outer: j.outer, outerColumn: j.outerColumn, matches: lookupOf(j.innerColumn, records[j.inner], whole[j.inner]) };
    }
    if (s.flat) {
      searchFlat(s, 0);
      return s;
    }

    let depth = 0;
    const UNKNOWN = 2;
    // A part's truth with the records fixed up to table `depth`: 1, 0 or UNKNOWN. A part
    // without operator takes the value of its last item.
    const evaluatePart = (part, guard) => {
      if (part < 0 || part >= parts.length || guard > 1000) return 0;
      const p = parts[part];
      const items = p.items;
      const n = items.length;
      if (n === 0) return 1;
      const isAnd = p.boolOp === AND;
      const isOr = p.boolOp === OR;
      let result = isOr ? 0 : 1;
      for (let i = isAnd || isOr ? 0 : n - 1; i < n; i++) {
        const item = items[i];
        let t;
        if (item[0] === 0) t = evaluatePart(item[1], guard + 1);
        else {
          const c = tests[item[1]];
          t = c === undefined ? 0 : c.level > depth ? UNKNOWN : c.test(current) ? 1 : 0;
        }
        if (!isAnd && !isOr) return t;
        if (isAnd && t === 0) return 0;
        if (isOr && t === 1) return 1;
        if (t === UNKNOWN) result = UNKNOWN;
      }
      return result;
    };
    const levelHasTest = prepared.levelHasTest;
    const last = count - 1;
    const search = (table, before) => {
      const candidates = candidatesOf(s, table);
      if (!candidates) return;
      const test = before === UNKNOWN && (levelHasTest[table] || table === last);
      for (let i = 0; i < candidates.length; i++) {
        current[table] = candidates[i];
        let truth = before;
        if (test) {
          depth = table;
          truth = evaluatePart(0, 0);
          if (truth === 0) continue;
        }
        if (table === last) {
          if (truth === 1) note(s);
        } else search(table + 1, truth);
      }
    };
    search(0, UNKNOWN);
    return s;
  }

  // The tables of a statement in the order they are first needed: with "*" the FROM list,
  // otherwise the tables of the selected fields; then those of the WHERE operands and of the
  // sort fields.
  function tableNamesOfStatement(st) {
    const names = [];
    const add = (name) => {
      if (!names.some((n) => sameName(n, name))) names.push(name);
    };
    if (st.all) st.from.forEach(add);
    else st.select.forEach((e) => add(e.slice(0, e.indexOf('='))));
    for (let i = 0; i < st.where.length; i++) {
      const n = sectionNumber(st.where[i]);
      const fieldOperand = n === OPERAND2 && i > 0 && sectionNumber(st.where[i - 1]) === CONDITION_TYPE &&
        sectionIntValue(st.where[i - 1]) === CT_FIELD;
      if (n === OPERAND1 || fieldOperand) add(operandTable(sectionValue(st.where[i])));
    }
    for (const entry of st.order) if (sectionNumber(entry) === 0) add(operandTable(sectionValue(entry)));
    return names;
  }

  function operandTable(operand) {
    const dot = operand.indexOf('.');
    return dot < 0 ? operand : operand.slice(0, dot);
  }
  function operandField(operand) {
    const dot = operand.indexOf('.');
    return dot < 0 ? '' : operand.slice(dot + 1);
  }

  function fieldIndex(table, name) {
    for (let i = 0; i < table.fields.length; i++) if (sameName(table.fields[i].name, name)) return i;
    return -1;
  }

  const EMPTY_TABLE = { fields: [], columns: [], length: 0, namesByLength: [], signature: '' };

  // What a builder statement does over tables of given fields (names → table, or null for a
  // table that could not be loaded: it has no fields and no records): the tables in load
  // order, the WHERE tree, the result fields and the sort keys. It depends on the tables'
  // fields only, so it serves again for tables read anew.
  function planBuilder(st, tableOf) {
    const names = tableNamesOfStatement(st);
    const tables = names.map((n) => tableOf(n) || EMPTY_TABLE);
    const tableIndex = (name) => names.findIndex((n) => sameName(n, name));
    const resolve = (operand) => {
      const t = tableIndex(operandTable(operand));
      return [t, t >= 0 ? fieldIndex(tables[t], operandField(operand)) : -1];
    };

    // WHERE: normalised entries, then the tree of parts.
    const where = st.where.slice();
    const parts = [];
    const conditions = [];
    let usable = true;
    if (where.length > 0) {
      normaliseWhere(where);
      if (nesting(where) > MAX_NESTING) usable = false;
      else buildPart(0);
    }
    function buildPart(start) {
      const partIndex = parts.length;
      parts.push({ boolOp: 0, items: [] });
      for (let i = start; i < where.length; i++) {
        const entry = where[i];
        const value = sectionValue(entry);
        switch (sectionNumber(entry)) {
          case OPERAND1: {
            const [t, f] = resolve(value);
            conditions.push({ table1: t, field1: f, operator: 0, type: 0, table2: -1, field2: -1, stringIndex: -1, number: null, boolean: false });
            parts[partIndex].items.push([1, conditions.length - 1]);
            break;
          }
          case OPERATOR:
            if (conditions.length) conditions[conditions.length - 1].operator = sectionIntValue(entry);
            break;
          case CONDITION_TYPE:
            if (conditions.length) conditions[conditions.length - 1].type = sectionIntValue(entry);
            break;
          case OPERAND2: {
            if (!conditions.length) break;
            const c = conditions[conditions.length - 1];
            if (c.type === CT_FIELD) [c.table2, c.field2] = resolve(value);
            else if (c.type === CT_NUMBER) {
              c.number = conditionNumber(value, ',');
              if (c.number === null) c.number = conditionNumber(value, '.');
            } else if (c.type === CT_BOOLEAN) c.boolean = value === 'true';
            else c.stringIndex = i;
            break;
          }
          case OPEN:
            parts[partIndex].items.push([0, parts.length]);
            i = buildPart(i + 1);
            break;
          case CLOSE:
            return i;
          case AND:
          case OR:
            parts[partIndex].boolOp = sectionNumber(entry);
            break;
          default:
            break;
        }
      }
      return where.length;
    }

    // Result fields: with "*" every field of every table (a name that several tables have is
    // written with its table's name and "_" in front), otherwise the selected fields (a name
    // selected more than once likewise); a later field of the same name gets "_2", "_3", ….
    const fields = [];
    const uniqueName = (name) => {
      const taken = (c) => fields.some((f) => sameName(f.name, c));
      if (!taken(name)) return name;
      for (let n = 2; ; n++) if (!taken(name + '_' + n)) return name + '_' + n;
    };
    const addField = (name, t, f) => fields.push({ name: uniqueName(name), table: t, field: f });
    if (st.all) {
      tables.forEach((table, t) => {
        table.fields.forEach((field, f) => {
          const owners = tables.filter((other) => fieldIndex(other, field.name) >= 0).length;
          addField(owners > 1 ? names[t] + '_' + field.name : field.name, t, f);
        });
      });
    } else {
      const selected = [];
      for (const entry of st.select) {
        const eq = entry.indexOf('=');
        const t = tableIndex(entry.slice(0, eq));
        const f = t >= 0 ? fieldIndex(tables[t], entry.slice(eq + 1)) : -1;
        if (f >= 0) selected.push([t, f]);
      }
      const nameOf = ([t, f]) => tables[t].fields[f].name;
      for (const s of selected) {
        const occurrences = selected.filter((o) => sameName(nameOf(o), nameOf(s))).length;
        addField(occurrences > 1 ? names[s[0]] + '_' + nameOf(s) : nameOf(s), s[0], s[1]);
      }
    }
    const keys = [];
    let lastKeyValid = false;
    for (const entry of st.order) {
      const n = sectionNumber(entry);
      if (n === 1 || n === 2) {
        if (lastKeyValid) keys[keys.length - 1].descending = n === 2;
        continue;
      }
      if (n !== 0) continue;
      lastKeyValid = false;
      const [t, f] = resolve(sectionValue(entry));
      if (f < 0) continue;
      let position = fields.findIndex((x) => x.table === t && x.field === f);
      if (position < 0) {
        if (st.all) continue;
        position = fields.length;
        addField(names[t] + '_' + tables[t].fields[f].name, t, f);
      }
      keys.push({ position, descending: false });
      lastKeyValid = true;
    }
    // The sort is an index over the fields by name: a field named twice takes the direction
    // of every mention; a name with ";" cannot be named in an index, and the result stays
    // unsorted.
    const descNames = keys.filter((k) => k.descending).map((k) => fields[k.position].name);
    const sortKeys = keys.map((k) => ({
      position: k.position,
      descending: descNames.some((d) => sameName(d, fields[k.position].name)),
    }));
    const sortable = !keys.some((k) => fields[k.position].name.includes(';'));

    return { st, names, where, parts, conditions, usable, fields, sortKeys: sortable ? sortKeys : [] };
  }

  // The answer t of a planned statement over the tables.
  function runPlan(plan, tableOf) {
    const { st, where, parts, conditions, fields, sortKeys } = plan;
    const tables = plan.names.map((n) => tableOf(n) || EMPTY_TABLE);
    const header = fields.map((f) => f.name);
    if (!plan.usable) return [header];
    // The tests, the search and the row maker serve again while the tables stay the same.
    let prepared = plan.prepared;
    if (!prepared || prepared.tables.length !== tables.length || prepared.tables.some((t, i) => t !== tables[i])) {
      const tests = conditions.map((c) => conditionTest(c, tables, where));
      const columns = fields.map((f) => tables[f.table].columns[f.field]);
      const sourceTables = fields.map((f) => f.table);
      const makeRow = rowMaker(columns, sourceTables);
      prepared = { tables, columns, sourceTables, search: prepareSearch(tables, tests, parts), makeRow, fillRows: rowFiller(makeRow, tables.length, sourceTables, tables) };
      plan.prepared = prepared;
    }
    const makeRow = prepared.makeRow;
    // The combinations are noted during the search and the rows made afterwards in one go:
    // that costs far less than making them one by one during it.
    const { out, used, count } = searchCombinations(tables, prepared.search);
    keepScratch(out);
    const found = count === 0 ? 0 : used / count;
    let rows;
    if (st.distinct) {
      rows = distinctRows(prepared, out, used, count);
    } else if (sortKeys.length === 0) {
      const result = new NativeArray(found + 1);
      result[0] = header;
      prepared.fillRows(out, used, result, 1);
      return result;
    } else {
      rows = new NativeArray(found);
      prepared.fillRows(out, used, rows, 0);
    }
    if (sortKeys.length > 0 && rows.length > 1) {
      rows.sort((a, b) => {
        for (const k of sortKeys) {
          let r = compareValues(a[k.position], b[k.position]);
          if (k.descending) r = -r;
          if (r !== 0) return r;
        }
        return 0;
      });
    }
    const result = new NativeArray(rows.length + 1);
    result[0] = header;
    for (let i = 0; i < rows.length; i++) result[i + 1] = rows[i];
    return result;
  }

  // A function that makes the answer row of the records r[at …] (one per table), each row an
  // array of exactly its width (answers of many rows are most of a query's memory).
  function rowMaker(columns, sourceTables) {
    const width = columns.length;
    const [c0, c1, c2, c3] = columns;
    const [t0, t1, t2, t3] = sourceTables;
    switch (width) {
      case 0: return () => [];
      case 1: return (r, at) => [c0[r[at + t0]]];
      case 2: return (r, at) => [c0[r[at + t0]], c1[r[at + t1]]];
      case 3: return (r, at) => [c0[r[at + t0]], c1[r[at + t1]], c2[r[at + t2]]];
      case 4: return (r, at) => [c0[r[at + t0]], c1[r[at + t1]], c2[r[at + t2]], c3[r[at + t3]]];
      default: return (r, at) => {
        const row = new NativeArray(width);
        for (let f = 0; f < width; f++) row[f] = columns[f][r[at + sourceTables[f]]];
        return row;
      };
    }
  }

  // Fills target[first …] with the rows of the combinations out[0 … used) of `count` records.
  // When every field comes from one of several tables, the combinations that share that
  // table's record share its row: one array per record, not per combination (a join of two
  // tables of 1,000 records can have half a million combinations, and the page copies each
  // row it keeps anyway).
  function rowFiller(make, count, sourceTables, tables) {
    const single = count > 1 && sourceTables.length > 0 && sourceTables.every((t) => t === sourceTables[0]);
    if (!single) {
      return (out, used, target, first) => {
        for (let at = 0, i = first; at < used; at += count, i++) target[i] = make(out, at);
      };
    }
    const t = sourceTables[0];
    return (out, used, target, first) => {
      const made = new NativeArray(tables[t].length);
      for (let at = 0, i = first; at < used; at += count, i++) {
        const record = out[at + t];
        target[i] = made[record] || (made[record] = make(out, at));
      }
    };
  }

  // The rows of the different combinations of values, each at its first place. Every value
  // gets a number per field (a Map tells null, texts, numbers and Booleans apart and takes -0
  // for 0, as the editor compares them), and rows are told apart by those numbers.
  function distinctRows(prepared, out, used, count) {
    const { columns, sourceTables, makeRow } = prepared;
    const width = columns.length;
    const ids = columns.map(() => new Map());
    const idOf = (f, at) => {
      const map = ids[f];
      const v = columns[f][out[at + sourceTables[f]]];
      let id = map.get(v);
      if (id === undefined) {
        id = map.size;
        map.set(v, id);
      }
      return id;
    };
    const numeric = width <= 2 && used / Math.max(count, 1) < 1 << 26;
    const seen = new Set();
    const rows = [];
    for (let at = 0; at < used; at += count) {
      let key;
      if (width === 0) key = 0;
      else if (numeric) key = width === 1 ? idOf(0, at) : idOf(0, at) * 67108864 + idOf(1, at);
      else {
        key = '';
        for (let f = 0; f < width; f++) key += idOf(f, at) + ',';
      }
      if (seen.has(key)) continue;
      seen.add(key);
      rows.push(makeRow(out, at));
    }
    return rows;
  }

  // The answer of the table form: the named fields of the table, its records in file order.
  function evaluateTableMode(st, tableOf) {
    const table = tableOf(st.table);
    const names = st.fields.length > 0 ? st.fields : table ? table.fields.map((f) => f.name) : [];
    if (!table) return [names.slice()];
    const indexes = names.map((n) => fieldIndex(table, n));
    const missing = names.filter((n, i) => indexes[i] < 0);
    if (missing.length > 0) {
      report('die Tabelle "' + st.table + '" hat kein Feld "' + missing.join('", "') + '"');
      return [names.slice()];
    }
    const result = [indexes.map((i) => table.fields[i].name)];
    const columns = indexes.map((i) => table.columns[i]);
    for (let r = 0; r < table.length; r++) {
      const row = new NativeArray(columns.length);
      for (let f = 0; f < columns.length; f++) row[f] = columns[f][r];
      result.push(row);
    }
    return result;
  }

  // Plans of statements read before, by statement text and the fields of their tables.
  const plans = new Map();
  // The table names of statements and the plan each last ran with over which tables: asked
  // again over the same tables, a statement needs neither be read nor its plan looked up.
  const recentFrom = new Map();
  const recentPlans = new Map();
  function recentPlan(sql, loaded) {
    const recent = recentPlans.get(sql);
    if (!recent || recent.names.length !== loaded.size) return null;
    let i = 0;
    for (const [name, table] of loaded) {
      if (recent.names[i] !== name || recent.tables[i] !== table) return null;
      i++;
    }
    return recent.plan;
  }

  // Runs a statement. `loadTables(names, done)` loads the named tables (done(map) with a
  // table, or null for one that could not be loaded, per lower-case name; it may call done
  // at once). `answer(t)` is called exactly once.
  function runStatement(sql, loadTables, answer) {
    let names;
    try {
      if (typeof sql !== 'string') throw new StatementError('die Anweisung ist kein Text');
      names = recentFrom.get(sql);
      if (!names) {
        names = fromTableNames(sql);
        if (recentFrom.size >= 200) recentFrom.clear();
        recentFrom.set(sql, names);
      }
    } catch (e) {
      report(e.message);
      answer([[]]);
      return;
    }
    const loaded = new Map();
    const tableOf = (name) => loaded.get(foldAscii(name)) || null;
    const finish = () => {
      let t;
      try {
        let plan = recentPlan(sql, loaded);
        let signature = null;
        if (!plan) {
          signature = sql;
          for (const [name, table] of loaded) signature += '\u0000' + name + '\u0001' + (table ? table.signature : '');
          plan = plans.get(signature);
        }
        if (!plan) {
          const st = parseStatement(sql, tableOf);
          const missing = st.tableMode ? [] : tableNamesOfStatement(st).filter((n) => !loaded.has(foldAscii(n)));
          if (missing.length > 0) {
            // A table named in WHERE or ORDER BY only: load it too, then read the statement again.
            step(missing, finish);
            return;
          }
          plan = st.tableMode ? st : planBuilder(st, tableOf);
          if (plans.size >= 200) plans.clear();
          plans.set(signature, plan);
        }
        if (signature !== null) {
          if (recentPlans.size >= 200) recentPlans.clear();
          recentPlans.set(sql, { names: [...loaded.keys()], tables: [...loaded.values()], plan });
        }
        t = plan.tableMode ? evaluateTableMode(plan, tableOf) : runPlan(plan, tableOf);
      } catch (e) {
        if (!(e instanceof StatementError)) report('Fehler bei "' + sql + '": ' + (e && e.message));
        else report(e.message);
        t = [[]];
      }
      answer(t);
    };
    const step = (list, then) => {
      loadTables(list, (map) => {
        for (const name of list) loaded.set(foldAscii(name), map.get(foldAscii(name)) || null);
        then();
      });
    };
    step(names, finish);
  }

  // Runs a statement over tables given synchronously by `tableFor(name)` (a table or null);
  // returns the answer t.
  function evaluate(sql, tableFor) {
    let result = null;
    runStatement(sql, (names, done) => {
      const map = new Map();
      for (const n of names) map.set(foldAscii(n), tableFor(n) || null);
      done(map);
    }, (t) => { result = t; });
    return result;
  }

  // ---------------------------------------------------------------------------------------
  // The browser: reading table files and answering the page's queries in order.

  const state = { cache: true, tables: new Map(), queue: [], running: false };

  function tableUrl(path, name) {
    return path + encodeURIComponent(name).replace(/%2F/gi, '/') + '.ptf';
  }

  function readByFetch(url, done) {
    global.fetch(url, state.cache ? undefined : { cache: 'no-cache' }).then((response) => {
      if (!response.ok) throw new Error(url + ': HTTP ' + response.status);
      return response.arrayBuffer();
    }).then((bytes) => {
      const text = new global.TextDecoder('utf-8').decode(bytes);
      done(null, tableFromText(text));
    }).catch((e) => done(e));
  }

  // The table file runs as a script; its "new Array(…)" is answered by a stand-in that keeps
  // the arguments. Whatever global the file assigns keeps its earlier value.
  function readByScript(url, done) {
    const doc = global.document;
    const element = doc.createElement('script');
    let captured = null;
    function TableArray() {
      const args = NativeArray.prototype.slice.call(arguments);
      if (doc.currentScript === element && captured === null) captured = args;
      return NativeArray.apply(null, args);
    }
    TableArray.prototype = NativeArray.prototype;
    Object.setPrototypeOf(TableArray, NativeArray);
    const before = new Map();
    for (const name of Object.getOwnPropertyNames(global)) {
      const d = Object.getOwnPropertyDescriptor(global, name);
      if (d && 'value' in d) before.set(name, d.value);
    }
    global.Array = TableArray;
    const finish = (error) => {
      global.Array = NativeArray;
      element.onload = element.onerror = null;
      if (element.parentNode) element.parentNode.removeChild(element);
      if (captured) {
        for (const name of Object.getOwnPropertyNames(global)) {
          const d = Object.getOwnPropertyDescriptor(global, name);
          if (!d || !('value' in d) || !d.writable) continue;
          // The stand-in's array itself is a fresh one; a global holding an array that was made
          // from the captured values was assigned by the file.
          if (NativeArray.isArray(d.value) && d.value.length === captured.length && sameElements(d.value, captured) && before.get(name) !== d.value) {
            global[name] = before.has(name) ? before.get(name) : undefined;
          }
        }
      }
      if (error) done(error);
      else if (!captured) done(new Error(url + ': die Datei ruft kein "new Array(…)" auf'));
      else {
        try {
          done(null, tableFromValues(captured));
        } catch (e) {
          done(e);
        }
      }
    };
    element.onload = () => finish(null);
    element.onerror = () => finish(new Error(url + ' ist nicht lesbar'));
    element.src = url;
    (doc.head || doc.documentElement).appendChild(element);
  }

  function sameElements(a, b) {
    for (let i = 0; i < a.length; i++) if (a[i] !== b[i]) return false;
    return true;
  }

  function readTable(name, done) {
    const url = tableUrl(publicSQL.tablePath, name);
    const protocol = global.location ? global.location.protocol : '';
    const read = (protocol === 'http:' || protocol === 'https:') && global.fetch ? readByFetch : readByScript;
    read(url, (error, table) => {
      if (error) report('Tabelle "' + name + '" (' + url + '): ' + (error.message || error));
      done(error ? null : table);
    });
  }

  // Loads the named tables one after the other (a table file run as a script must be the
  // only one running).
  function loadTables(names, done) {
    const map = new Map();
    let i = 0;
    const next = () => {
      if (i === names.length) {
        done(map);
        return;
      }
      const name = names[i++];
      const key = foldAscii(name);
      const cacheKey = publicSQL.tablePath + '\n' + key;
      if (map.has(key)) {
        next();
        return;
      }
      if (state.cache && state.tables.has(cacheKey)) {
        map.set(key, state.tables.get(cacheKey));
        next();
        return;
      }
      let answered = false;
      const read = (table) => {
        if (answered) return;
        answered = true;
        map.set(key, table || null);
        if (state.cache && table) state.tables.set(cacheKey, table);
        next();
      };
      try {
        publicSQL.readTable(name, read);
      } catch (e) {
        report('Tabelle "' + name + '": ' + (e && e.message));
        read(null);
      }
    };
    next();
  }

  function pump() {
    if (state.running || state.queue.length === 0) return;
    state.running = true;
    const { sql, answer } = state.queue.shift();
    runStatement(sql, loadTables, (t) => {
      state.running = false;
      const callback = typeof answer === 'function' ? answer : global[answer];
      try {
        if (typeof callback === 'function') callback(t);
        else report('die Antwortfunktion "' + answer + '" gibt es nicht');
      } finally {
        pump();
      }
    });
  }

  const publicSQL = {
    // Where the table files lie, relative to the page.
    tablePath: 'ptf/',
    // What a data table shows for a null value.
    nullValue: '',

    // With false, table files are read anew for every query.
    setTableCache(on) {
      state.cache = !!on;
      if (!state.cache) state.tables.clear();
    },

    // Runs `sql` and then calls the global function named `answer` (or the function itself)
    // once with the answer. Queries are answered one after the other, in the order asked.
    query(sql, answer) {
      state.queue.push({ sql, answer });
      if (state.queue.length === 1 && !state.running) {
        if (global.setTimeout) global.setTimeout(pump, 0);
        else pump();
      }
    },

    // Removes every row of the HTML table with this id.
    htmlTableDelete(id) {
      const table = global.document && global.document.getElementById(id);
      if (!table || !table.rows) return;
      while (table.rows.length > 0) table.deleteRow(0);
    },

    // Reads one table file: done(table) or done(null) after a report. Replaceable, so that
    // the script can be run outside a browser.
    readTable,

    // The parts, for tests and other hosts.
    tableFromText,
    tableFromValues,
    evaluate,
  };

  global.publicSQL = publicSQL;
})(typeof window !== 'undefined' ? window : globalThis);
