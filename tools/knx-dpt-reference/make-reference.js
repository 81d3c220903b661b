#!/usr/bin/env node
// Writes tests/db/data/knx_dpt_reference.json: the datapoint facts (bit
// lengths, subtypes, value ranges) of the public KNX library "knx" on npm, so
// that the vocabulary tests compare our tables with an independent source
// without needing npm themselves.
//
// Usage: node tools/knx-dpt-reference/make-reference.js [output.json]
'use strict';

const childProcess = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');

const PACKAGE = 'knx';
const VERSION = '2.5.4';
const repoRoot = path.resolve(__dirname, '..', '..');
const output = path.resolve(process.argv[2] || path.join(repoRoot, 'tests', 'db', 'data', 'knx_dpt_reference.json'));

// The library writes undefined where a range is unknown ("[undefined]");
// only a pair of numbers is a range worth comparing against.
function numericRange(value) {
  return Array.isArray(value) && value.length === 2 && value.every((n) => typeof n === 'number') ? value : undefined;
}

function pick(source, keys) {
  const result = {};
  for (const key of keys) {
    if (source[key] === undefined)
      continue;
    result[key] = key.endsWith('range') ? numericRange(source[key]) : source[key];
  }
  return result;
}

function readDpt(file) {
  const mod = require(file);
  if (!mod.basetype || typeof mod.basetype.bitlength !== 'number')
    throw new Error(`${file}: no basetype with a bit length`);
  const dpt = pick(mod.basetype, ['bitlength', 'signedness', 'valuetype', 'desc', 'range']);
  dpt.subtypes = {};
  for (const id of Object.keys(mod.subtypes || {}).sort())
    dpt.subtypes[id] = pick(mod.subtypes[id], ['name', 'desc', 'unit', 'range', 'scalar_range']);
  return dpt;
}

function main() {
  const work = fs.mkdtempSync(path.join(os.tmpdir(), 'knx-dpt-reference-'));
  try {
    const wanted = `${PACKAGE}@${VERSION}`;
    childProcess.execFileSync('npm',
      ['install', '--prefix', work, '--no-save', '--ignore-scripts', '--no-audit', '--no-fund', wanted],
      { stdio: ['ignore', 'inherit', 'inherit'] });

    const packageDir = path.join(work, 'node_modules', PACKAGE);
    const manifest = JSON.parse(fs.readFileSync(path.join(packageDir, 'package.json'), 'utf8'));
    if (manifest.version !== VERSION)
      throw new Error(`npm installed ${PACKAGE} ${manifest.version}, not ${VERSION}`);
    const lock = JSON.parse(fs.readFileSync(path.join(work, 'node_modules', '.package-lock.json'), 'utf8'));
    const locked = lock.packages[`node_modules/${PACKAGE}`] || {};

    const libDir = path.join(packageDir, 'src', 'dptlib');
    const files = fs.readdirSync(libDir)
      .filter((name) => /^dpt\d+\.js$/.test(name))
      .sort((a, b) => parseInt(a.slice(3), 10) - parseInt(b.slice(3), 10));
    const dpts = {};
    for (const name of files)
      dpts[name.slice(3, -3)] = readDpt(path.join(libDir, name));

    const reference = {
      provenance: {
        package: PACKAGE,
        version: manifest.version,
        license: manifest.license,
        repository: manifest.repository && manifest.repository.url,
        integrity: locked.integrity,
        files: files.map((name) => `src/dptlib/${name}`),
        fields: 'basetype: bitlength, signedness, valuetype, desc, range; subtypes: name, desc, unit, range, scalar_range (ranges only when both ends are numbers)',
        date: new Date().toISOString().slice(0, 10),
        command: 'node tools/knx-dpt-reference/make-reference.js',
      },
      dpts,
    };
    fs.mkdirSync(path.dirname(output), { recursive: true });
    fs.writeFileSync(output, JSON.stringify(reference, null, 2) + '\n');
    console.log(`wrote ${Object.keys(dpts).length} datapoint types to ${output}`);
  } finally {
    fs.rmSync(work, { recursive: true, force: true });
  }
}

main();
