// The session's own checks in Node alone, on a small window: the stored report finds the first step
// a session parts from it, and a step that does not do what it is meant to fails.
import assert from 'node:assert/strict';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { test } from 'node:test';

import { missedIntent } from './conform.mjs';
import { partingFromStored, writeStored } from './stored_report.mjs';

// A window of one panel and one tile: its problem, its right answers, the colour the panel's text
// was drawn in.
const windowWith = ({ caption = '4 : 2 = ', rights = 0, tile = 1, drawnText = 'ffffff' } = {}) => ({
  caption: 'Kelmora',
  rightCount: rights,
  controls: [
    { name: 'Panel1', visible: 1, caption, font: { color: 'ffffff' }, drawn: { visible: 1, text: drawnText } },
    { name: 'xpButton2', visible: tile, caption: '2', font: { color: '1d1d1d' } },
  ],
  menu: [{ name: 'EN1', caption: 'English', default: 0 }],
  timers: [{ name: 'Timer1', enabled: 0, interval: 120 }],
});
const session = (...windows) => windows.map((state, i) => ({ step: i === 0 ? 'the start' : 'answer', state }));
const stored = session(windowWith(), windowWith({ caption: '12 : 2 = ', rights: 1, tile: 0 }));

test('the stored report finds the first step a session parts from it, and the lines that differ', async (t) => {
  const folder = mkdtempSync(path.join(os.tmpdir(), 'kelmora-stored-'));
  t.after(() => rmSync(folder, { recursive: true, force: true }));
  const file = path.join(folder, 'expected.txt');
  writeStored(file, stored);
  const cases = [
    { what: 'the same session', played: stored, parting: null },
    {
      what: 'an answer that counts nothing',
      played: session(windowWith(), windowWith({ caption: '12 : 2 = ', tile: 0 })),
      parting: 'step 1 answer\n  - form.rightCount: 0 → 1',
    },
    {
      what: 'a text drawn in another colour than the form says, from the start',
      played: session(windowWith({ drawnText: '000000' }), stored[1].state),
      parting: /^step 0 the start\n {2}- Panel1: .*drawn\.text="ffffff".*\n {2}\+ Panel1: .*drawn\.text="000000"/,
    },
    { what: 'a session cut short', played: stored.slice(0, 1), parting: /has 2 steps, the session played 1; .*== 1 answer/ },
  ];
  for (const { what, played, parting } of cases) {
    const found = partingFromStored(file, played);
    if (parting instanceof RegExp) assert.match(found ?? '', parting, what);
    else assert.equal(found, parting, what);
  }
});

test('the stored report is written the same, byte for byte, from the same session', async (t) => {
  const folder = mkdtempSync(path.join(os.tmpdir(), 'kelmora-stored-'));
  t.after(() => rmSync(folder, { recursive: true, force: true }));
  const [a, b] = [path.join(folder, 'a.txt'), path.join(folder, 'b.txt')];
  writeStored(a, stored);
  // The same window with its fields listed in another order, as another view may list them.
  const reordered = stored.map(({ step, state }) => ({ step, state: Object.fromEntries(Object.entries(state).reverse()) }));
  writeStored(b, reordered);
  assert.equal(readFileSync(b, 'utf8'), readFileSync(a, 'utf8'));
});

test('a step that changes the window where it should not, or not where it should, fails', () => {
  const [before, after] = [windowWith(), windowWith({ rights: 1 })];
  const cases = [
    { step: ['answer'], after, missed: null },
    { step: ['answer'], after: before, missed: /meant to change the window, and changed nothing/ },
    { step: ['unchanged', 'menu', '0'], after: before, missed: null },
    { step: ['unchanged', 'menu', '0'], after, missed: /meant to change nothing, and changed \.rightCount: 0 ≠ 1/ },
  ];
  for (const { step, after: now, missed } of cases) {
    const found = missedIntent(step, before, now);
    if (missed === null) assert.equal(found, null, step.join(' '));
    else assert.match(found ?? '', missed, step.join(' '));
  }
});
