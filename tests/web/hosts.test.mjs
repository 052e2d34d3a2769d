// Hosts as they are: the ways ordinary web hosts answer for a missing file, and passing failures,
// met by the right answer's sound, which the game opens at every right answer. A missing file is
// silent as on the desktop; a failure that passes is asked again, and the game never shows it.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import { kSiteFolder, openGame, servedDuringTest } from './game_page.mjs';

const kFile = '/Bin/Melody/03.wav';

// Each host answers the file's n-th request (from 1) itself, or leaves it to the site (false).
const kHosts = [
  { name: '404', missing: true, answer: (n, request, response) => response.writeHead(404).end() },
  {
    name: 'a folder of that name: 301 to it, then 403',
    missing: true,
    folder: true,
    answer: (n, request, response) =>
      request.url.endsWith('/')
        ? response.writeHead(403, { 'Content-Type': 'text/html' }).end('<h1>Forbidden</h1>')
        : response.writeHead(301, { Location: './03.wav/' }).end(),
  },
  {
    name: 'its index page, 200 text/html, as app hosting does',
    missing: true,
    answer: (n, request, response) =>
      response.writeHead(200, { 'Content-Type': 'text/html; charset=utf-8' }).end('<!doctype html><title>App</title>'),
  },
  { name: 'an S3-style 403', missing: true, answer: (n, request, response) => response.writeHead(403).end() },
  {
    name: 'one 503, then the file',
    answer: (n, request, response) => n === 1 && response.writeHead(503, { 'Retry-After': '1' }).end(),
  },
  { name: 'a connection dropped once, then the file', answer: (n, request, response) => n === 1 && request.socket.destroy() },
];

// Answers right, and waits until the answer is counted.
async function answerRight(game) {
  const counted = await game.value('Gauge2');
  await game.answer();
  await game.waitFor((was) => Number(document.getElementById('Gauge2').getAttribute('aria-valuenow')) > was, counted);
}

describe('hosts as they are', () => {
  for (const host of kHosts) {
    test(`${host.name}: the right answers are judged without the error box`, async (t) => {
      const asked = [];
      const site = await servedDuringTest(t, kSiteFolder, {
        host(request, response) {
          const url = new URL(request.url, 'http://host');
          if (url.pathname !== kFile && url.pathname !== `${kFile}/`) return false;
          asked.push(url.pathname);
          return host.answer(asked.length, request, response) !== false;
        },
      });
      const game = await openGame(t, site.url);
      await answerRight(game);
      await answerRight(game);
      assert.equal(await game.page.$eval('#errorBox', (e) => e.open), false,
        `the error box shows ${await game.text('errorMessage')}`);
      if (host.folder) assert.ok(asked.includes(`${kFile}/`), 'the folder was never asked for');
      // A passing failure is asked again; what is missing stays missing for the visit.
      if (host.missing) assert.equal(asked.filter((p) => p === kFile).length, 1, `asked ${asked.length} times`);
      else assert.ok(asked.length >= 2, 'the file was not asked again after the failure');
    });
  }
});
