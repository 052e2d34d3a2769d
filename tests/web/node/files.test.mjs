// The page's Bin files alone in Node: what a host's answer means (absent, bytes, or a reason, kept or
// asked again), and what the page holds for the game and fetches ahead.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import { askServer, createFiles } from '../../../web/page/script/files.js';
import { meansAbsent } from '../../../web/page/script/hosts.js';

// An answer as fetch gives it: status, type, and where a redirect ended.
function answer({ status = 200, type = 'image/jpeg', redirectedTo = null, body = 'JPEG' } = {}) {
  return {
    status, ok: status >= 200 && status < 300, statusText: { 200: 'OK', 500: 'Internal Server Error', 401: 'Unauthorized' }[status] ?? '',
    redirected: redirectedTo !== null, url: redirectedTo ?? 'https://school.example/kelmora/Bin/Image/3.jpg',
    headers: new Headers(type ? { 'Content-Type': type } : {}),
    arrayBuffer: async () => {
      if (body === null) throw new TypeError('network error');
      return new TextEncoder().encode(body).buffer;
    },
  };
}

describe('what a host\'s answer means', () => {
  test('hosts tell a missing file in more ways than 404', () => {
    const cases = [
      ['404', { status: 404 }, true],
      ['410', { status: 410 }, true],
      ['a 403 for any missing file', { status: 403 }, true],
      ['a redirect to a folder\'s listing', { redirectedTo: 'https://school.example/kelmora/Bin/Image/3.jpg/', type: 'text/html' }, true],
      ['a page of the host\'s own', { type: 'text/html; charset=utf-8' }, true],
      ['a page in capitals', { type: 'TEXT/HTML' }, true],
      ['the picture', {}, false],
      ['a picture under no type', { type: null }, false],
      ['a picture redirected to another file', { redirectedTo: 'https://cdn.example/3.jpg' }, false],
      ['a server error', { status: 500, type: 'text/html' }, false],
      ['a type that only starts like a page\'s', { type: 'text/htmlx' }, false],
    ];
    for (const [what, given, absent] of cases) assert.equal(meansAbsent(answer(given)), absent, what);
  });

  test('the answer the game is given, and whether it is asked again at the next use', async () => {
    const fails = () => Promise.reject(new TypeError('Failed to fetch'));
    const cases = [
      ['absent', async () => answer({ status: 404 }), { absent: true }],
      ['no network', fails, { absent: true, again: true }],
      ['a server error', async () => answer({ status: 500 }), { reason: '500 Internal Server Error', again: true }],
      ['a refusal', async () => answer({ status: 401 }), { reason: '401 Unauthorized', again: false }],
      ['a connection lost halfway', async () => answer({ body: null }), { reason: 'Read error', again: true }],
      ['the bytes', async () => answer({ body: 'JPEG' }), { bytes: new TextEncoder().encode('JPEG') }],
    ];
    for (const [what, fetch, expected] of cases) assert.deepEqual(await askServer('Bin/Image/3.jpg', fetch), expected, what);
  });
});

const kBin = { rounds: [['Bin/Image/1.jpg', 'Bin/Melody/1.wav'], ['Bin/Image/2.jpg', 'Bin/Melody/2.wav']],
  final: ['Bin/Image/26.jpg', 'Bin/Melody/26.wav'] };

// The files over a server of `answers` by path (an answer, or a function giving one per ask); what
// was asked, and what was posted to the service worker, in order.
function filesOver(answers, { worker = false, decoded } = {}) {
  const asked = [];
  const posted = [];
  const ask = async (path) => {
    asked.push(path);
    const given = answers[path] ?? { absent: true };
    return typeof given === 'function' ? given() : given;
  };
  const serviceWorker = () => (worker ? { postMessage: (message) => posted.push(message) } : undefined);
  const files = createFiles({ ask, teacherSet: { inUse: null }, binFiles: kBin, serviceWorker, draw: async () => {}, decoded });
  return { files, asked, posted };
}

const bytes = (n) => ({ bytes: new Uint8Array(n) });

describe('the files the page holds for the game', () => {
  test('a file is absent only when the server says so; one on its way is said to be coming', async () => {
    const never = new Promise(() => {});
    const { files } = filesOver({ 'Bin/Image/1.jpg': bytes(4), 'Bin/Image/2.jpg': () => never, 'Bin/Melody/1.wav': { absent: true, again: true } });
    assert.equal(await files.exists('Bin/Image/1.jpg'), 1);
    assert.equal(await files.exists('Bin/Image/9.jpg'), 0);
    assert.equal(await files.exists('Bin/Image/2.jpg'), 2, 'on its way');
    assert.equal(files.settled('Bin/Image/2.jpg'), null);
    assert.equal(await files.exists('Bin/Melody/1.wav'), 0, 'no network');
  });

  test('a file used is let go of and asked again at its next use, but for one the server said is absent', async () => {
    const { files, asked } = filesOver({ 'Bin/Image/1.jpg': bytes(4) });
    for (const path of ['Bin/Image/1.jpg', 'Bin/Image/9.jpg']) {
      await files.exists(path);
      files.used(path);
      await files.exists(path);
    }
    assert.deepEqual(asked, ['Bin/Image/1.jpg', 'Bin/Image/1.jpg', 'Bin/Image/9.jpg']);
  });

  test('a sound the page keeps decoded is there at its next use without asking the server, which may be slow', async () => {
    const onPage = new Set();
    const { files, asked } = filesOver({ 'Bin/Melody/3.wav': bytes(4), 'Bin/Melody/4.wav': bytes(4) }, { decoded: (path) => onPage.has(path) });
    for (const path of ['Bin/Melody/3.wav', 'Bin/Melody/4.wav']) {
      await files.exists(path);
      files.used(path);
    }
    onPage.add('Bin/Melody/3.wav');
    assert.equal(await files.exists('Bin/Melody/3.wav'), 1);
    assert.equal(await files.exists('Bin/Melody/4.wav'), 1);
    assert.deepEqual(asked, ['Bin/Melody/3.wav', 'Bin/Melody/4.wav', 'Bin/Melody/4.wav'], 'only the sound not kept is asked again');
  });

  test('an answer not to be kept is asked again at the next use, and one fetched ahead is not held', async () => {
    let tries = 0;
    const { files, asked } = filesOver({ 'Bin/Melody/1.wav': () => (++tries === 1 ? { reason: '503', again: true } : bytes(2)) });
    files.fetchAhead(['Bin/Melody/1.wav']);
    await new Promise((settle) => setTimeout(settle, 0));
    assert.equal(files.settled('Bin/Melody/1.wav'), null, 'a failure fetched ahead is not held');
    assert.equal(await files.exists('Bin/Melody/1.wav'), 1);
    assert.deepEqual((await files.later('Bin/Melody/1.wav')).bytes, new Uint8Array(2));
    assert.deepEqual(asked, ['Bin/Melody/1.wav', 'Bin/Melody/1.wav']);
  });

  test('the page holds at most 16 MiB fetched ahead; beyond it a file is asked again when the game needs it', async () => {
    const big = bytes(10 << 20);
    const { files, asked } = filesOver({ 'Bin/Image/1.jpg': big, 'Bin/Image/2.jpg': big });
    files.fetchAhead(['Bin/Image/1.jpg', 'Bin/Image/2.jpg']);
    await new Promise((settle) => setTimeout(settle, 0));
    assert.ok(files.settled('Bin/Image/1.jpg').bytes);
    assert.deepEqual(files.settled('Bin/Image/2.jpg'), null);
    assert.equal((await files.later('Bin/Image/2.jpg')).bytes.length, 10 << 20);
    assert.deepEqual(asked, ['Bin/Image/1.jpg', 'Bin/Image/2.jpg', 'Bin/Image/2.jpg']);
  });

  test('fetched ahead a few at a time in the order given, each once; a round\'s melody goes first once its picture is asked for', async () => {
    const paths = ['Bin/Image/2.jpg', 'Bin/Melody/9.wav', 'Bin/Melody/8.wav', 'Bin/Melody/7.wav', 'Bin/Melody/1.wav'];
    const { files, asked } = filesOver(Object.fromEntries(paths.map((path) => [path, bytes(1)])));
    files.fetchAhead(paths);
    files.fetchAhead(paths);
    await files.exists('Bin/Image/1.jpg');
    await new Promise((settle) => setTimeout(settle, 0));
    assert.deepEqual(asked.slice(0, 3), paths.slice(0, 3), 'three at once');
    assert.deepEqual(asked.slice(3), ['Bin/Image/1.jpg', 'Bin/Melody/1.wav', 'Bin/Melody/7.wav']);
  });

  test('the service worker fetches ahead once it keeps the site, but not what the server said is absent', async () => {
    const { files, posted } = filesOver({}, { worker: true });
    await files.exists('Bin/Image/9.jpg');
    await files.exists('Bin/Image/1.jpg');
    files.fetchAhead(['Bin/Image/9.jpg', 'Bin/Image/2.jpg']);
    assert.deepEqual(posted, [{ first: 'Bin/Melody/1.wav' }, { ahead: ['Bin/Image/2.jpg'] }]);
  });
});
