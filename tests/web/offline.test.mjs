// Installable and offline: the manifest and its icons as Chromium judges them; without its server
// the site starts and plays from what the service worker keeps, the Bin files it fetched among
// them; a new version of the site replaces the kept one.
import assert from 'node:assert/strict';
import { readdir, readFile, rm, writeFile } from 'node:fs/promises';
import path from 'node:path';
import { describe, test } from 'node:test';

import {
  answerAndSeeThePicture,
  boardPainted,
  browser,
  copyOfSite,
  kSiteFolder,
  onlyInChromium,
  openGame,
  servedDuringSuite,
  servedDuringTest,
} from './game_page.mjs';
import { pngSize } from './png.mjs';

// Waits until the service worker has taken the page over: from then on it answers the page's
// requests and keeps what they fetch.
function keptByTheServiceWorker(game) {
  return game.waitFor(() => navigator.serviceWorker.controller !== null);
}

// What the page receives for a file of the site: its status and its bytes, counted.
function fetchFromPage(game, file) {
  return game.page.evaluate(async (f) => {
    const response = await fetch(f);
    return { status: response.status, bytes: (await response.arrayBuffer()).byteLength };
  }, file);
}

describe('installable', () => {
  const site = servedDuringSuite();

  const noInstallCheck = onlyInChromium('tells no page whether it is installable');
  test('Chromium finds the site installable, and every icon is a PNG of the size it claims', noInstallCheck, async (t) => {
    // Only a tab of the browser's own profile can install.
    const page = await (await browser()).newPage();
    t.after(() => page.close());
    await page.goto(site.url);
    await boardPainted(page);
    const session = await page.createCDPSession();
    const { installabilityErrors } = await session.send('Page.getInstallabilityErrors');
    assert.deepEqual(installabilityErrors, []);
    const { errors } = await session.send('Page.getAppManifest');
    assert.deepEqual(errors, []);

    const manifest = JSON.parse(await readFile(path.join(kSiteFolder, 'manifest.webmanifest'), 'utf8'));
    for (const icon of manifest.icons) {
      const { width, height } = pngSize(await readFile(path.join(kSiteFolder, icon.src)));
      assert.equal(`${width}x${height}`, icon.sizes, icon.src);
    }
  });

  test('started from the home screen, the site plays the course of the last class link opened', async (t) => {
    const manifest = JSON.parse(await readFile(path.join(kSiteFolder, 'manifest.webmanifest'), 'utf8'));
    const game = await openGame(t, `${site.url}#divisors=7`);
    assert.equal((await game.problem()).divisor, 7);
    await game.visit(site.url);
    assert.equal((await game.problem()).divisor, 2, 'a plain visit plays the designed game');
    await game.visit(new URL(manifest.start_url, site.url).href);
    assert.equal((await game.problem()).divisor, 7);
  });
});

describe('offline', () => {
  test('once opened, the site starts again and plays with its server gone', async (t) => {
    const site = await servedDuringTest(t, await copyOfSite(t));
    const game = await openGame(t, site.url);
    await keptByTheServiceWorker(game);
    await site.stop();
    await game.reload();
    assert.equal(await game.page.title(), 'Kelmora');
    await answerAndSeeThePicture(game);
  });

  // A row fetches past the service worker, as on the first visit.
  const noBypass = onlyInChromium('cannot be asked over WebDriver BiDi to bypass the service worker');
  test('Bin files are kept as fetched and refreshed behind; offline, one never fetched or gone from the server is absent', noBypass, async (t) => {
    const folder = await copyOfSite(t);
    const site = await servedDuringTest(t, folder);
    const game = await openGame(t, site.url);
    await keptByTheServiceWorker(game);
    // The game never asks for pictures 25, 27 to 30: these rows are the test's own. Each row's
    // `online` is what it is on the server before each fetch (a picture, a changed one, none) and
    // what the page receives: a kept file comes from the keeping, the server's answer is kept behind.
    const picture = 'not a picture, but the bytes of one';
    const changed = 'the bytes of another picture, longer';
    const sound = (await readFile(path.join(folder, 'Bin/Melody/03.wav'))).length;
    const rows = [
      { file: 'Bin/Melody/03.wav', online: [[sound, 200]], offline: { status: 200, bytes: sound } },
      { file: 'Bin/Image/25.jpg', online: [], offline: { status: 404 } },
      { file: 'Bin/Image/28.jpg', online: [[null, 404]], offline: { status: 404 } },
      { file: 'Bin/Image/27.jpg', online: [[picture, 200], [null, 200]], offline: { status: 404 } },
      { file: 'Bin/Image/30.jpg', online: [[picture, 200], [changed, 200]], offline: { status: 200, bytes: changed.length } },
      // As on the first visit, before the service worker has taken the page over.
      { file: 'Bin/Image/29.jpg', online: [[picture, 200]], past: true, offline: { status: 200, bytes: picture.length } },
    ];
    for (const { file, online, past } of rows) {
      await game.page.setBypassServiceWorker(Boolean(past));
      for (const [content, status] of online) {
        if (content === null) await rm(path.join(folder, file), { force: true });
        else if (typeof content === 'string') await writeFile(path.join(folder, file), content);
        assert.equal((await fetchFromPage(game, file)).status, status, `${file} online`);
      }
    }
    await game.page.setBypassServiceWorker(false);
    // What the server answered behind the kept copies is in the keeping.
    await game.waitFor(async (length) => {
      const gone = !(await caches.match('Bin/Image/27.jpg'));
      const now = await caches.match('Bin/Image/30.jpg');
      return gone && now && (await now.arrayBuffer()).byteLength === length;
    }, changed.length);
    await site.stop();
    for (const { file, offline } of rows) {
      const got = await fetchFromPage(game, file);
      assert.equal(got.status, offline.status, `${file} offline`);
      if (offline.bytes) assert.equal(got.bytes, offline.bytes, `${file} offline`);
    }
  });

  test('every file of the Bin folder is fetched ahead and kept', async (t) => {
    const site = await servedDuringTest(t, kSiteFolder);
    const game = await openGame(t, site.url);
    const bin = [];
    for (const folder of ['Bin/Image', 'Bin/Melody']) {
      for (const name of await readdir(path.join(kSiteFolder, folder))) bin.push(`${folder}/${name}`);
    }
    await game.page.waitForFunction(async (all) => {
      for (const file of all) if (!(await caches.match(file))) return false;
      return true;
    }, { timeout: 60000, polling: 500 }, bin);
  });

  test('on a first visit the first picture\'s melody is fetched once, for the keeping', async (t) => {
    const asked = [];
    const site = await servedDuringTest(t, kSiteFolder, {
      host(request) {
        asked.push(decodeURIComponent(new URL(request.url, 'http://localhost').pathname));
        return false;
      },
    });
    const game = await openGame(t, site.url);
    const start = asked.find((file) => /^\/Bin\/Image\/\d+\.jpg$/.test(file));
    assert.ok(start, 'the page fetched no picture to start on');
    const melody = start.replace('/Image/', '/Melody/').replace(/\.jpg$/, '.wav');
    await game.page.waitForFunction(async (file) => Boolean(await caches.match(file.slice(1))),
      { timeout: 60000, polling: 200 }, melody);
    await game.page.waitForNetworkIdle({ idleTime: 500 });
    assert.equal(asked.filter((file) => file === melody).length, 1, `${melody} was fetched more than once`);
  });

  test('a new version of the site replaces the kept one at the next visit', async (t) => {
    const folder = await copyOfSite(t);
    const site = await servedDuringTest(t, folder);
    const game = await openGame(t, site.url);
    await keptByTheServiceWorker(game);

    // A new build: another version in its service worker, a changed page.
    const version = (await readFile(path.join(folder, 'version.txt'), 'utf8')).trim();
    const worker = await readFile(path.join(folder, 'sw.js'), 'utf8');
    assert.ok(worker.includes(version), 'the service worker does not carry the version');
    const next = `${version}-next`;
    await writeFile(path.join(folder, 'sw.js'), worker.replaceAll(version, next));
    await writeFile(path.join(folder, 'version.txt'), `${next}\n`);
    const page = await readFile(path.join(folder, 'index.html'), 'utf8');
    await writeFile(path.join(folder, 'index.html'), `${page}<!-- the second version -->\n`);
    // The copies compressed for the first version go with it.
    for (const file of ['sw.js', 'version.txt', 'index.html']) {
      for (const copy of ['.br', '.gz']) await rm(path.join(folder, file + copy), { force: true });
    }

    // The next visit fetches the new version, which then takes the old one's place.
    await game.reload();
    await game.waitFor(async (kept) => {
      const names = (await caches.keys()).filter((n) => n.startsWith('kelmora-site '));
      return names.length === 1 && names[0] === kept;
    }, `kelmora-site / ${next}`);
    await site.stop();
    await game.reload();
    assert.ok((await game.page.content()).includes('the second version'), 'the old page was kept');
    await answerAndSeeThePicture(game);
  });
});
