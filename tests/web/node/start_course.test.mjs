// The course a start of the page plays, alone in Node: the link's, and from the home screen the last
// one a link named on this device.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { startCourse } from '../../../web/page/script/start_course.js';

const kSite = 'https://school.example/kelmora/';

// A window whose storage holds `kept` (by key), or one whose storage throws.
function windowWith(kept = {}, { throws = false } = {}) {
  const items = new Map(Object.entries(kept));
  const localStorage = {
    getItem: (key) => (items.has(key) ? items.get(key) : null),
    setItem: (key, value) => items.set(key, value),
  };
  return { items, view: throws ? { get localStorage() { throw new DOMException('denied', 'SecurityError'); } } : { localStorage } };
}
const start = (address, view) => startCourse(new URL(address, kSite), view);
const kKey = 'kelmora-course /kelmora/';

test('a link\'s course is played and kept; the home screen plays the last one kept, a plain visit none', () => {
  const { items, view } = windowWith();
  const cases = [
    ['the home screen before any class link', './?home', ''],
    ['a class link', './#divisors=6,7', 'divisors=6,7'],
    ['the home screen', './?home', 'divisors=6,7'],
    ['a plain visit in the browser', './', ''],
    ['the home screen after the plain visit', './?home', 'divisors=6,7'],
    ['another class link', './#divisors=8%2C9', 'divisors=8%2C9'],
    ['the home screen, once more', './?home', 'divisors=8%2C9'],
    ['a link on the home screen\'s address', './?home#rounds=mixed', 'rounds=mixed'],
  ];
  for (const [what, address, course] of cases) assert.equal(start(address, view), course, what);
  assert.deepEqual([...items], [[kKey, 'rounds=mixed']]);
});

test('each copy of the site on one origin keeps its own; a browser that keeps nothing plays the link\'s', () => {
  const { view } = windowWith({ 'kelmora-course /other/': 'divisors=2' });
  assert.equal(start('./?home', view), '');
  assert.equal(start('./#divisors=3', windowWith({}, { throws: true }).view), 'divisors=3');
  assert.equal(start('./?home', windowWith({}, { throws: true }).view), '');
});
