#!/usr/bin/env node
// Checks every statement text the test run collected (files of JSON strings, one a line, in the folder given)
// with an independent T-SQL parser, so that what runs on the embedded database is also what the server accepts.
// A text that does not parse fails the check, unless it parses once a known gap of the parser (known-gaps.json)
// is written around.
'use strict';

const fs = require('fs');
const path = require('path');
const { Parser } = require('node-sql-parser/build/transactsql');

const folder = process.argv[2];
if (!folder || !fs.existsSync(folder)) {
  console.error(`T-SQL check: no folder of collected statements (${folder || 'none given'})`);
  process.exit(2);
}

const texts = new Set();
for (const file of fs.readdirSync(folder).filter((f) => f.endsWith('.jsonl')).sort()) {
  for (const line of fs.readFileSync(path.join(folder, file), 'utf8').split('\n')) {
    if (line.trim() !== '') texts.add(JSON.parse(line)[0]);
  }
}
if (texts.size === 0) {
  console.error('T-SQL check: the test run collected no statement texts');
  process.exit(2);
}

// Outside literals, quoted names and comments: '?' placeholders become the server's @P1, @P2 ... and "DB..name"
// becomes the equivalent "DB.dbo.name", which the parser reads.
function normalized(text) {
  let out = '';
  let n = 0;
  for (let i = 0; i < text.length; ) {
    const c = text[i];
    const rest = text.slice(i);
    let m;
    if ((m = /^(N?'(?:[^']|'')*'|"(?:[^"]|"")*"|\[(?:[^\]]|\]\])*\]|--[^\n]*|\/\*[\s\S]*?\*\/)/.exec(rest))) {
      out += m[0];
      i += m[0].length;
    } else if (c === '?') {
      out += `@P${++n}`;
      i += 1;
    } else if (c === '.' && text[i + 1] === '.') {
      out += '.dbo.';
      i += 2;
    } else {
      out += c;
      i += 1;
    }
  }
  return out;
}

const parser = new Parser();
function parses(text) {
  try {
    parser.astify(text, { database: 'transactsql' });
    return null;
  } catch (e) {
    return e.message || String(e);
  }
}

const gaps = JSON.parse(fs.readFileSync(path.join(__dirname, 'known-gaps.json'), 'utf8')).map((g) => ({
  ...g,
  regex: new RegExp(g.pattern, 'gi'),
  count: 0,
}));

let parsed = 0;
const failures = [];
for (const text of texts) {
  let sql = normalized(text);
  const error = parses(sql);
  if (!error) {
    parsed += 1;
    continue;
  }
  // Write around every known gap the text holds, then parse again.
  const used = [];
  for (const gap of gaps) {
    const rewritten = sql.replace(gap.regex, gap.replace);
    if (rewritten !== sql) {
      used.push(gap);
      sql = rewritten;
    }
  }
  if (used.length > 0 && !parses(sql)) {
    for (const gap of used) gap.count += 1;
    continue;
  }
  failures.push({ text, error });
}

for (const f of failures) {
  console.error('--- does not parse as T-SQL:');
  console.error(f.text.length > 2000 ? `${f.text.slice(0, 2000)} ...` : f.text);
  console.error(`    ${f.error.split('\n')[0].slice(0, 300)}`);
}
const gapCount = texts.size - parsed - failures.length;
console.log(`T-SQL check: ${texts.size} statement texts, ${parsed} parse, ${gapCount} parse around a known gap of the ` +
  `parser, ${failures.length} do not parse`);
for (const gap of gaps) {
  if (gap.count > 0) console.log(`  known gap "${gap.gap}": ${gap.count}`);
}
process.exit(failures.length > 0 ? 1 : 0);
