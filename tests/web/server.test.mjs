// The local site server: the content types a browser insists on, absent files, folders, paths that
// climb out of the site, and a stop that the offline test relies on.
import assert from 'node:assert/strict';
import { mkdir, mkdtemp, rm, writeFile } from 'node:fs/promises';
import os from 'node:os';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';

import { serveSite } from '../../tools/serve_site.mjs';

describe('the site server', () => {
  let root, folder, site;
  before(async () => {
    root = await mkdtemp(path.join(os.tmpdir(), 'kelmora-serve-'));
    folder = path.join(root, 'site');
    await mkdir(path.join(folder, 'Bin/Image'), { recursive: true });
    await writeFile(path.join(root, 'secret.txt'), 'outside');
    site = await serveSite(folder);
  });
  after(async () => {
    await site.stop();
    await rm(root, { recursive: true, force: true });
  });

  // A wasm file served as anything else cannot be compiled while it streams in; a manifest or a
  // font of the wrong type is ignored by the browser.
  const kTypes = [
    ['index.html', 'text/html; charset=utf-8'],
    ['kelmora.js', 'text/javascript; charset=utf-8'],
    ['kelmora.wasm', 'application/wasm'],
    ['manifest.webmanifest', 'application/manifest+json'],
    ['fonts/LiberationSans-Regular.woff2', 'font/woff2'],
    ['fonts/LiberationSans-Bold.ttf', 'font/ttf'],
    ['icons/192.png', 'image/png'],
    ['Bin/Image/7.JPG', 'image/jpeg'],
    ['Bin/Melody/03.wav', 'audio/wav'],
    ['version.txt', 'text/plain; charset=utf-8'],
    ['style.css', 'text/css; charset=utf-8'],
    ['notes.unknown', 'application/octet-stream'],
  ];
  test('serves each file with its content type, whole', async () => {
    for (const [file, type] of kTypes) {
      await mkdir(path.dirname(path.join(folder, file)), { recursive: true });
      await writeFile(path.join(folder, file), `bytes of ${file}`);
      const response = await fetch(site.url + file);
      assert.equal(response.status, 200, file);
      assert.equal(response.headers.get('content-type'), type, file);
      assert.equal(await response.text(), `bytes of ${file}`, file);
    }
  });

  test('answers 404 for what is not a file inside the site', async () => {
    for (const file of ['Bin/Image/25.jpg', 'nothing/', '%2e%2e/secret.txt', '..%2fsecret.txt', 'a%00b', '%E0%A4%A']) {
      assert.equal((await fetch(site.url + file)).status, 404, file);
    }
  });

  test("sends a folder's address on with its trailing slash, then serves its index.html", async () => {
    await writeFile(path.join(folder, 'Bin/index.html'), 'the folder');
    const moved = await fetch(site.url + 'Bin?x=1', { redirect: 'manual' });
    assert.equal(moved.status, 301);
    assert.equal(moved.headers.get('location'), '/Bin/?x=1');
    assert.equal(await (await fetch(site.url + 'Bin/')).text(), 'the folder');
  });

  test('once stopped refuses connections, and starts again at the same address', async () => {
    const url = site.url;
    await writeFile(path.join(folder, 'index.html'), 'home');
    await site.stop();
    await assert.rejects(fetch(url));
    await site.start();
    assert.equal(site.url, url);
    assert.equal(await (await fetch(url)).text(), 'home');
  });
});
