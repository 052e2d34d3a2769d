// The language the teachers' page opens in, alone in Node: the one the game's page names, else the
// browser's first that the page speaks, else Russian, as the game starts.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { classLinkWords, firstLanguage } from '../../../web/page/script/class_link_words.js';

test('the teachers page opens in the game\'s language, else the browser\'s, else Russian', () => {
  const cases = [
    ['named by the game\'s page', 'en', ['uk-UA'], 'en'],
    ['named, but not one the page speaks', 'de', ['uk-UA'], 'uk'],
    ['the browser\'s first the page speaks, its region aside', null, ['de-DE', 'UK-ua', 'en'], 'uk'],
    ['none the page speaks', null, ['de', 'fr-FR'], 'ru'],
    ['no browser language at all', null, [], 'ru'],
  ];
  for (const [what, named, browser, expected] of cases) assert.equal(firstLanguage(named, browser), expected, what);
  // Every language says every word the page shows.
  const keys = Object.keys(classLinkWords('ru')).sort();
  for (const lang of ['uk', 'en']) assert.deepEqual(Object.keys(classLinkWords(lang)).sort(), keys, lang);
});
