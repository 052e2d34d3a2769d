// The local site server: the content types a browser insists on, absent files, folders, paths that
// climb out of the site, and a stop that the offline test relies on.
import assert from 'node:assert/strict';
import { mkdir, mkdtemp, rm, writeFile } from 'node:fs/promises';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';
import { gunzipSync } from 'node:zlib';

import { serveSite } from '../../tools/serve_site.mjs';

// Sends a GET with the path exactly as given; the response, its body read whole.
function get(site, rawPath, headers = {}) {
  return new Promise((resolve, reject) => {
    const request = http.get({ host: '127.0.0.1', port: site.port, path: rawPath, headers }, (response) => {
      const parts = [];
      response.on('data', (part) => parts.push(part));
      response.on('end', () => resolve(Object.assign(response, { body: Buffer.concat(parts) })));
    });
    request.on('error', reject);
  });
}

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

  // Texts and code go compressed to a browser that takes gzip; what is compressed already goes as it
  // is, and so does everything to a client that takes no gzip.
  test('compresses texts and code for a client that takes gzip, and only those', async () => {
    const bytes = Buffer.from('(module)'.repeat(100));
    for (const [file, compressed] of [['site.wasm', true], ['page/index.html', true], ['Bin/Melody/03.wav', false]]) {
      await mkdir(path.dirname(path.join(folder, file)), { recursive: true });
      await writeFile(path.join(folder, file), bytes);
      for (const takesGzip of [true, false]) {
        const got = await get(site, '/' + file, takesGzip ? { 'Accept-Encoding': 'gzip, deflate, br' } : {});
        const gzipped = compressed && takesGzip;
        assert.equal(got.headers['content-encoding'], gzipped ? 'gzip' : undefined, `${file}, gzip ${takesGzip}`);
        assert.deepEqual(gzipped ? gunzipSync(got.body) : got.body, bytes, `${file}, gzip ${takesGzip}`);
      }
    }
  });

  test('answers 404 for what is not a file inside the site', async () => {
    for (const file of ['Bin/Image/25.jpg', 'nothing/', '%2e%2e/secret.txt', '..%2fsecret.txt', 'a%00b', '%E0%A4%A']) {
      assert.equal((await fetch(site.url + file)).status, 404, file);
    }
  });

  // The way on is relative to the folder's address, so that it stays on this host whatever the
  // request's path looked like: "//Bin/" would name a host called Bin, "a:b/" a scheme. The paths
  // go out as written, as a client that does not tidy them sends them.
  const kFolders = [
    ['/Bin?x=1', './Bin/?x=1', 'Bin'],
    ['/.//Bin', './Bin/', 'Bin'],
    ['//Bin', './Bin/', 'Bin'],
    ['/Bin/Image', './Image/', 'Bin/Image'],
    ['/Bin/a:b', './a:b/', 'Bin/a:b'],
  ];
  test("sends a folder's address on with its trailing slash, on this host, then serves its index.html", async () => {
    for (const [asked, location, served] of kFolders) {
      await mkdir(path.join(folder, served), { recursive: true });
      await writeFile(path.join(folder, served, 'index.html'), `the folder ${served}`);
      const moved = await get(site, asked);
      assert.equal(moved.statusCode, 301, asked);
      assert.equal(moved.headers.location, location, asked);
      const target = new URL(location, site.url + asked.slice(1));
      assert.equal(target.origin, new URL(site.url).origin, asked);
      assert.equal(await (await fetch(target)).text(), `the folder ${served}`, asked);
    }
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
