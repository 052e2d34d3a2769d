// The local site server: the content types a browser insists on, absent files, folders, paths that
// climb out of the site, and a stop that the offline test relies on.
import assert from 'node:assert/strict';
import { mkdir, mkdtemp, readdir, readFile, rm, writeFile } from 'node:fs/promises';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';
import { brotliCompressSync, brotliDecompressSync, gunzipSync, gzipSync } from 'node:zlib';

import { serveSite } from '../../tools/serve_site.mjs';
import { kSiteFolder } from './game_page.mjs';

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

  // The build's Brotli and gzip copies beside a file go as they are to a browser that takes their
  // coding, Brotli first, as nginx's brotli_static and gzip_static send them. Each copy here holds
  // other words than the file, so that the body tells which copy was sent.
  const kCopies = [
    ['gzip, deflate, br', 'br'],
    ['br;q=0, gzip', 'gzip'],
    ['GZIP;q=0.5', 'gzip'],
    ['*', 'br'],
    ['br;q=0, *;q=0', null],
    ['identity', null],
    ['', null],
  ];
  test("sends the build's compressed copy of a text file that the browser takes, and the file otherwise", async () => {
    const copies = { br: (text) => brotliCompressSync(text), gzip: (text) => gzipSync(text) };
    const decode = { br: brotliDecompressSync, gzip: gunzipSync };
    await writeFile(path.join(folder, 'app.js'), 'the file');
    await writeFile(path.join(folder, 'app.js.br'), copies.br('the Brotli copy'));
    await writeFile(path.join(folder, 'app.js.gz'), copies.gzip('the gzip copy'));
    const wanted = { br: 'the Brotli copy', gzip: 'the gzip copy' };
    for (const [accepts, coding] of kCopies) {
      const got = await get(site, '/app.js', { 'Accept-Encoding': accepts });
      assert.equal(got.headers['content-encoding'], coding ?? undefined, accepts);
      assert.equal(got.headers.vary, 'Accept-Encoding', accepts);
      assert.equal(Number(got.headers['content-length']), got.body.length, accepts);
      assert.equal(coding ? decode[coding](got.body).toString() : got.body.toString(), coding ? wanted[coding] : 'the file', accepts);
    }
    // Only the gzip copy there: a browser that takes both gets that one.
    await rm(path.join(folder, 'app.js.br'));
    assert.equal((await get(site, '/app.js', { 'Accept-Encoding': 'br, gzip' })).headers['content-encoding'], 'gzip');
    // Pictures are never sent compressed, whatever lies beside them.
    await writeFile(path.join(folder, 'Bin/Image/1.jpg'), 'jpeg');
    await writeFile(path.join(folder, 'Bin/Image/1.jpg.br'), copies.br('other'));
    const picture = await get(site, '/Bin/Image/1.jpg', { 'Accept-Encoding': 'br' });
    assert.equal(picture.headers['content-encoding'], undefined);
    assert.equal(picture.body.toString(), 'jpeg');
    // HEAD says the length of the copy that GET would send.
    const head = await new Promise((resolve, reject) => {
      http.request({ host: '127.0.0.1', port: site.port, path: '/app.js', method: 'HEAD', headers: { 'Accept-Encoding': 'gzip' } }, resolve)
        .on('error', reject).end();
    });
    assert.equal(Number(head.headers['content-length']), copies.gzip('the gzip copy').length);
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

// The built site's texts and code, each with its Brotli and gzip copies beside it: what a browser
// that takes Brotli is sent decodes to the file.
describe("the built site's compressed copies", () => {
  test('every text file has a Brotli and a gzip copy that decode to it, and the server sends the Brotli one', async () => {
    const files = (await readdir(kSiteFolder, { recursive: true }))
      .filter((f) => /\.(html|js|css|json|webmanifest|svg|wasm)$/.test(f));
    for (const wanted of ['index.html', 'kelmora.js', 'kelmora.wasm', 'sw.js', 'manifest.webmanifest']) assert.ok(files.includes(wanted), wanted);
    for (const file of files) {
      const bytes = await readFile(path.join(kSiteFolder, file));
      assert.deepEqual(brotliDecompressSync(await readFile(path.join(kSiteFolder, `${file}.br`))), bytes, `${file}.br`);
      assert.deepEqual(gunzipSync(await readFile(path.join(kSiteFolder, `${file}.gz`))), bytes, `${file}.gz`);
    }
    const site = await serveSite(kSiteFolder);
    try {
      for (const file of ['', 'kelmora.wasm']) {
        const got = await get(site, '/' + file, { 'Accept-Encoding': 'gzip, deflate, br, zstd' });
        assert.equal(got.headers['content-encoding'], 'br', file);
        assert.deepEqual(brotliDecompressSync(got.body), await readFile(path.join(kSiteFolder, file || 'index.html')), file);
      }
    } finally {
      await site.stop();
    }
  });
});
