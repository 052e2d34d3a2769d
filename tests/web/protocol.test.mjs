// The page reads the game's looks by the names the protocol's definition gives, and by no other.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { describe, test } from 'node:test';
import { fileURLToPath, pathToFileURL } from 'node:url';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const definition = JSON.parse(readFileSync(path.join(root, 'web/protocol.json'), 'utf8'));
const drawing = readFileSync(path.join(root, 'web/page/script/drawing.js'), 'utf8');
const names = (fields) => fields.map(([name]) => name);

// The text of the member `name` of the object literal that starts at `object` in drawing.js.
function member(object, name) {
  const start = drawing.indexOf(object);
  const indent = ' '.repeat(start - drawing.lastIndexOf('\n', start) - 1);
  const end = drawing.indexOf(`\n${indent}};`, start);
  const body = drawing.slice(start, end);
  const at = body.search(new RegExp(`\\n${indent}  ${name}(\\(|: )`));
  if (at < 0) return null;
  const next = body.slice(at + 1).search(new RegExp(`\\n${indent}  [a-zA-Z]+(\\(|: )`));
  return next < 0 ? body.slice(at) : body.slice(at, at + 1 + next);
}

const used = (text, variable) => [...text.matchAll(new RegExp(`\\b${variable}\\.(\\w+)`, 'g'))].map((m) => m[1]);

describe('the page and the protocol', () => {
  test('each kind is drawn, and its painter reads only fields the definition gives it', () => {
    for (const [kind, fields] of Object.entries(definition.kinds)) {
      const painter = member('const painters = {', kind);
      assert.ok(painter, `no painter for ${kind}`);
      assert.ok(member('const elements = {', kind), `no element for ${kind}`);
      const known = [...names(definition.every), ...names(fields)];
      for (const field of used(painter, 'v')) assert.ok(known.includes(field), `${kind} reads ${field}`);
    }
    const painters = drawing.indexOf('const painters = {');
    const indent = painters - drawing.lastIndexOf('\n', painters) - 1 + 2;
    const painted = [...drawing.slice(painters).matchAll(new RegExp(`^ {${indent}}(\\w+)\\(`, 'gm'))];
    const kinds = Object.keys(definition.kinds);
    for (const [, kind] of painted.slice(0, kinds.length)) assert.ok(kinds.includes(kind), `painter of ${kind}`);
  });

  test('the window and its menu items read only fields the definition gives them', () => {
    const cases = [
      [member('const view = {', 'look'), 'look', names(definition.every)],
      [member('const view = {', 'window'), 'look', [...names(definition.window), 'items']],
      [member('const view = {', 'window'), 'item', names(definition.menuItem)],
    ];
    for (const [text, variable, known] of cases) {
      assert.ok(text, `no reader of ${variable}`);
      const fields = used(text, variable);
      assert.ok(fields.length > 0, `${variable} is read by name`);
      for (const field of fields) assert.ok(known.includes(field), `${variable}.${field} is not in the protocol`);
    }
  });

  test('a look is read by name past a font, and the window with each of its items', async () => {
    const folder = mkdtempSync(path.join(tmpdir(), 'kelmora-protocol-'));
    try {
      const module = path.join(folder, 'protocol.mjs');
      execFileSync('python3', [path.join(root, 'tools/protocol.py'), 'script', path.join(root, 'web/protocol.json'), module]);
      const protocol = await import(pathToFileURL(module));
      const label = '4\x1f5\x1f60\x1f70\x1f1\x1f0\x1flink\x1fTen\x1fhint\x1f1\x1f0\x1f0\x1f0\x1f0\x1f' +
        'Ten\x1fLiberation Sans\x1f13\x1f1\x1f0\x1f#ff0000\x1f1\x1f0\x1f';
      const look = protocol.readLook('label', protocol.splitLook(label));
      assert.deepEqual(look, {
        left: 4, top: 5, width: 60, height: 70, visible: true, hand: false,
        role: 'link', name: 'Ten', description: 'hint', readOut: true, live: false, value: 0, minimum: 0, maximum: 0,
        caption: 'Ten', font: ['Liberation Sans', '13', '1', '0', '#ff0000'], centred: true, autoSize: false,
      });
      assert.equal(protocol.everyWidth, 14);
      assert.deepEqual(protocol.kinds, Object.keys(definition.kinds));
      const window = protocol.readWindow('Game\x1f#c0c0c0\x1fRU\x1f1\x1fru\x1fEN\x1f0\x1fen\x1f');
      assert.deepEqual(window, {
        caption: 'Game', colour: '#c0c0c0',
        items: [{ caption: 'RU', isDefault: true, lang: 'ru' }, { caption: 'EN', isDefault: false, lang: 'en' }],
      });
    } finally {
      rmSync(folder, { recursive: true, force: true });
    }
  });

  test('the page calls the game only by the calls the definition names', async () => {
    const folder = mkdtempSync(path.join(tmpdir(), 'kelmora-protocol-'));
    try {
      const module = path.join(folder, 'protocol.mjs');
      execFileSync('python3', [path.join(root, 'tools/protocol.py'), 'script', path.join(root, 'web/protocol.json'), module]);
      const { calls, callGame } = await import(pathToFileURL(module));
      // Each call as made, with what the game's memory holds where the bytes were copied to.
      const made = [];
      const freed = [];
      const game = {
        HEAPU8: new Uint8Array(32),
        _malloc: () => 8,
        _free: (at) => freed.push(at),
        ccall: (...args) => made.push([...args, [...game.HEAPU8.subarray(8, 11)]]),
      };
      callGame(game, calls.judgeBinFile, ['Bin/Image/1.jpg', new Uint8Array([7, 8, 9]), 3]);
      assert.deepEqual(freed, [8], 'the bytes are let go of once the call is over');
      callGame(game, calls.start, [2], { async: true });
      assert.deepEqual(made, [
        ['kelmoraJudgeBinFile', 'string', ['string', 'number', 'number'], ['Bin/Image/1.jpg', 8, 3], undefined, [7, 8, 9]],
        ['kelmoraStart', null, ['number'], [2], { async: true }, [7, 8, 9]],
      ]);
      const exported = execFileSync('python3', [path.join(root, 'tools/protocol.py'), 'exports', path.join(root, 'web/protocol.json')], { encoding: 'utf8' });
      assert.deepEqual(exported.trim().split(','), Object.values(calls).map((call) => `_${call.name}`));
    } finally {
      rmSync(folder, { recursive: true, force: true });
    }
    // No module of the page names an entry point by a string of its own.
    const scripts = path.join(root, 'web/page/script');
    for (const file of readdirSync(scripts)) {
      const named = readFileSync(path.join(scripts, file), 'utf8').match(/['"`]_?kelmora[A-Z]\w*['"`]/);
      assert.equal(named, null, `${file} names ${named}`);
    }
  });

  test('each side handles every message the other sends it, and names each by the definition', () => {
    const scripts = path.join(root, 'web/page/script');
    // The module that hears each side's messages, and the ones that send the other side's: the
    // page's side is the game's page and the teachers' page, which asks only about courses.
    const sides = [
      [['from_game.js', 'course_asking.js'], ['start.js', 'course_asking.js'], 'toPage', 'toGame'],
      [['worker_start.js'], ['worker_start.js'], 'toGame', 'toPage'],
    ];
    const read = (files) => files.map((name) => readFileSync(path.join(scripts, name), 'utf8')).join('\n');
    for (const [hearing, sending, hears, sends] of sides) {
      const heard = read(hearing);
      const handled = [...heard.matchAll(new RegExp(`\\[${hears}\\.(\\w+)\\]`, 'g'))].map((m) => m[1]);
      assert.deepEqual(handled.sort(), Object.keys(definition.messages[hears]).sort(), `${hearing.join(' and ')} hear ${hears}`);
      const sent = [...read(sending).matchAll(/kind: (\S+?)[,\s}]/g)].map((m) => m[1]);
      assert.ok(sent.length > 0, `${sending.join(' and ')} send nothing`);
      for (const kind of sent) {
        assert.ok(kind.startsWith(`${sends}.`) && kind.slice(sends.length + 1) in definition.messages[sends], `${sending.join(' and ')} send ${kind}`);
      }
    }
  });

  test('a definition that names a field twice or gives an unknown type is refused', () => {
    const cases = [
      ['twice', { ...definition, window: [['caption', 'text'], ['caption', 'text']] }, /names a field twice/],
      ['unknown type', { ...definition, window: [['caption', 'words']] }, /unknown type words/],
      ['a kind repeating a field every control has', { ...definition, kinds: { image: [['left', 'int']] } }, /every control has/],
      ['a call taking an unknown type', { ...definition, calls: { press: { takes: [['control', 'tile']] } } }, /call press: an argument/],
      ['a call giving an unknown type', { ...definition, calls: { press: { takes: [], gives: 'tile' } } }, /call press: bad name/],
    ];
    const folder = mkdtempSync(path.join(tmpdir(), 'kelmora-protocol-'));
    try {
      for (const [what, wrong, message] of cases) {
        const file = path.join(folder, 'protocol.json');
        writeFileSync(file, JSON.stringify(wrong));
        assert.throws(
          () => execFileSync('python3', [path.join(root, 'tools/protocol.py'), 'header', file, path.join(folder, 'out.h')], { stdio: 'pipe' }),
          (error) => message.test(String(error.stderr)), what);
      }
    } finally {
      rmSync(folder, { recursive: true, force: true });
    }
  });
});
