// The teachers' page for a class link: the divisors ticked in their order and the rounds' setting
// make the link, its words and a QR code that reads back to it; the link plays that course; Copy,
// the printed sheet of one page and the saved course file; the page in the three languages; offline
// after one visit of the game, whose first visit never fetches it.
import assert from 'node:assert/strict';
import { readFile } from 'node:fs/promises';
import { createRequire } from 'node:module';
import { describe, test } from 'node:test';
import { inflateSync } from 'node:zlib';

import jsQR from 'jsqr';

import {
  browser,
  kSiteFolder,
  onlyInChromium,
  openGame,
  servedDuringSuite,
  servedDuringTest,
} from './game_page.mjs';

const kPhone = { width: 412, height: 915, deviceScaleFactor: 1 };
const kScreen = { width: 1280, height: 900, deviceScaleFactor: 1 };

// The teachers' page at `address` (below the site), in a browser context of its own, once the game
// has said what its form makes.
async function openTeachersPage(t, url, address = 'class_link.html?lang=en', viewport = kScreen) {
  const context = await (await browser()).createBrowserContext();
  t.after(() => context.close());
  const page = await context.newPage();
  await page.setViewport(viewport);
  await page.goto(new URL(address, url).href);
  await made(page);
  return page;
}

// What the page shows once the game has answered: the link, or the fault.
const made = (page) => page.waitForFunction(() => document.getElementById('link').textContent !== '' ||
  !document.getElementById('fault').hidden, { timeout: 10000 });

// Ticks or unticks the boxes so that exactly `divisors` are ticked, in that order, and the settings
// named in `settings` (by default the final, as the designed game plays it); waits for the link the
// game writes of them.
async function choose(page, divisors, settings = ['final']) {
  const before = await page.$eval('#link', (a) => a.textContent);
  await page.evaluate(async (wanted, named) => {
    const box = (label) => label.querySelector('input');
    for (const label of document.querySelectorAll('#divisors label')) if (box(label).checked) box(label).click();
    for (const d of wanted) box(document.querySelector(`#divisors label[data-divisor="${d}"]`)).click();
    for (const label of document.querySelectorAll('#settings label')) {
      if (box(label).checked !== named.includes(label.dataset.setting)) box(label).click();
    }
  }, divisors, settings);
  await page.waitForFunction((was) => document.getElementById('link').textContent !== was ||
    !document.getElementById('fault').hidden, { timeout: 10000 }, before);
  return page.$eval('#link', (a) => a.textContent);
}

// The text the QR code on the page's canvas reads as, as a phone's camera would read it.
async function qrText(page) {
  const { width, height, data } = await page.$eval('#qr', (canvas) => {
    const image = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height);
    return { width: image.width, height: image.height, data: [...image.data] };
  });
  return jsQR(Uint8ClampedArray.from(data), width, height)?.data ?? null;
}

// The pages of a PDF: its page objects, which a browser may write inside compressed object streams.
function pageCount(pdf) {
  const raw = Buffer.from(pdf);
  const texts = [raw.toString('latin1')];
  for (let at = raw.indexOf('stream'); at >= 0; at = raw.indexOf('stream', at + 6)) {
    const start = at + 6 + (raw[at + 6] === 0x0d ? 2 : 1);
    try {
      texts.push(inflateSync(raw.subarray(start, raw.indexOf('endstream', start))).toString('latin1'));
    } catch {
      // not a compressed stream, or not one of objects
    }
  }
  return texts.join('\n').match(/\/Type\s*\/Page(?!s)/g)?.length ?? 0;
}

describe('the teachers page', () => {
  const site = servedDuringSuite();

  test('ticking 6 to 9 and mixed rounds gives the link, the course in words and a QR code of the link', async (t) => {
    const page = await openTeachersPage(t, site.url);
    const link = await choose(page, [6, 7, 8, 9], ['rounds', 'final']);
    assert.equal(link, `${site.url}#divisors=6,7,8,9&rounds=mixed`);
    assert.equal(await page.$eval('#words', (e) => e.textContent), 'Division by 6–9, mixed rounds, with the final.');
    assert.equal(await qrText(page), link);
  });

  test('every setting of the grammar is a box: the final unticked and missed problems asked later', async (t) => {
    const page = await openTeachersPage(t, site.url);
    assert.equal(await choose(page, [8, 9], ['missed']), `${site.url}#divisors=8,9&final=no&missed=later`);
    assert.equal(await page.$eval('#words', (e) => e.textContent),
      'Division by 8 and 9, one divisor a round, without the final, a missed problem comes back later.');
  });

  test('the divisors are played in the order they are ticked, and the page shows the order', async (t) => {
    const page = await openTeachersPage(t, site.url);
    assert.equal(await choose(page, [9, 8, 7]), `${site.url}#divisors=9,8,7`);
    assert.equal(await page.$eval('#order', (e) => e.textContent), 'Played in this order: 9, 8, 7');
    assert.equal(await page.$eval('#words', (e) => e.textContent), 'Division by 9, 8 and 7, one divisor a round, with the final.');
    // The designed game is the site's own address, with nothing after it.
    assert.equal(await choose(page, [2, 3, 4, 5, 6, 7, 8, 9]), site.url);
  });

  test('with no divisor ticked the game says what is wrong, and there is no link', async (t) => {
    const page = await openTeachersPage(t, site.url);
    await choose(page, []);
    assert.equal(await page.$eval('#made', (e) => e.hidden), true);
    assert.match(await page.$eval('#fault', (e) => e.textContent), /^The course could not be read: /);
  });

  test('the teachers page opened with a course shows its choices', async (t) => {
    const page = await openTeachersPage(t, site.url, 'class_link.html?lang=en#divisors=8,6&rounds=mixed');
    assert.equal(await page.$eval('#link', (a) => a.textContent), `${site.url}#divisors=8,6&rounds=mixed`);
    assert.equal(await page.$eval('#order', (e) => e.textContent), 'Played in this order: 8, 6');
  });

  test('the link the page makes plays its course: the level row and the problems are of 6 to 9', async (t) => {
    const cases = [
      { settings: ['final'], levels: [':6', ':7', ':8', ':9'] },
      // Mixed rounds are numbered on the level row.
      { settings: ['rounds', 'final'], levels: ['1', '2', '3', '4'] },
    ];
    for (const { settings, levels } of cases) {
      const link = await choose(await openTeachersPage(t, site.url), [6, 7, 8, 9], settings);
      const game = await openGame(t, link);
      const shown = await game.page.evaluate(() => [...document.querySelectorAll('#client > *')]
        .filter((e) => e.getBoundingClientRect().top < 60 && /^:?\d$/.test(e.innerText.trim()) &&
          e.checkVisibility({ visibilityProperty: true }))
        .sort((a, b) => a.getBoundingClientRect().left - b.getBoundingClientRect().left)
        .map((e) => e.innerText.trim()));
      assert.deepEqual(shown, levels, link);
      assert.ok([6, 7, 8, 9].includes((await game.problem()).divisor), link);
    }
  });

  test('axe finds nothing wrong with the page, on a phone and a desktop', async (t) => {
    for (const viewport of [kPhone, kScreen]) {
      const page = await openTeachersPage(t, site.url, 'class_link.html?lang=uk', viewport);
      await choose(page, [6, 7, 8, 9], ['rounds', 'final']);
      await page.evaluate(await readFile(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8'));
      const found = await page.evaluate(async () => (await window.axe.run(document, {
        resultTypes: ['violations'], rules: { 'target-size': { enabled: true } },
      })).violations.map((v) => `${v.id} at ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`));
      assert.deepEqual(found, [], `${viewport.width} pixels wide`);
    }
  });

  test('Copy puts the link on the clipboard', onlyInChromium('lets no page read the clipboard headless'), async (t) => {
    const page = await openTeachersPage(t, site.url);
    await page.browserContext().overridePermissions(site.url, ['clipboard-read', 'clipboard-write', 'clipboard-sanitized-write']);
    const link = await choose(page, [6, 7, 8, 9], ['rounds', 'final']);
    await page.click('#copy');
    await page.waitForFunction(() => !document.getElementById('copied').hidden);
    assert.equal(await page.evaluate(() => navigator.clipboard.readText()), link);
  });

  test('the printed sheet is one page, at a phone\'s size too', async (t) => {
    for (const viewport of [kScreen, kPhone]) {
      const page = await openTeachersPage(t, site.url, 'class_link.html?lang=ru', viewport);
      await choose(page, [6, 7, 8, 9], ['rounds', 'final']);
      assert.equal(pageCount(await page.pdf({ format: 'A4' })), 1, `at ${viewport.width} pixels wide`);
    }
  });

  test('the saved course file holds the course text, under the name the game looks for', async (t) => {
    const page = await openTeachersPage(t, site.url);
    await choose(page, [6, 7, 8, 9], ['rounds', 'final']);
    // The download is caught where the page starts it, and read back from its address.
    await page.evaluate(() => {
      HTMLAnchorElement.prototype.click = function keep() {
        window.saved = fetch(this.href).then((r) => r.text()).then((text) => ({ name: this.download, text }));
      };
    });
    await page.click('#save');
    assert.deepEqual(await page.evaluate(() => window.saved), { name: 'course.txt', text: 'divisors=6,7,8,9&rounds=mixed\n' });
  });

  test('the page speaks the game\'s three languages: as the game\'s page names it, as the browser prefers, and as switched', async (t) => {
    const cases = [
      { address: 'class_link.html?lang=ru', words: 'Деление на 6–9, смешанные раунды, с финалом.', title: 'Ссылка для класса' },
      { address: 'class_link.html?lang=uk', words: 'Ділення на 6–9, змішані раунди, з фіналом.', title: 'Посилання для класу' },
      { address: 'class_link.html?lang=en', words: 'Division by 6–9, mixed rounds, with the final.', title: 'A link for the class' },
    ];
    for (const { address, words, title } of cases) {
      const page = await openTeachersPage(t, site.url, address);
      await choose(page, [6, 7, 8, 9], ['rounds', 'final']);
      assert.equal(await page.$eval('#words', (e) => e.textContent), words);
      assert.equal(await page.$eval('#title', (e) => e.textContent), title);
      assert.equal(await page.$eval('#sheetWords', (e) => e.textContent), words);
    }
    // With no language named, the browser's first the page speaks; then the switch.
    const context = await (await browser()).createBrowserContext();
    t.after(() => context.close());
    const page = await context.newPage();
    await page.evaluateOnNewDocument(() => Object.defineProperty(navigator, 'languages', { get: () => ['de-DE', 'uk-UA'] }));
    await page.goto(`${site.url}class_link.html`);
    await made(page);
    assert.equal(await page.$eval('#title', (e) => e.textContent), 'Посилання для класу');
    await page.click('#languages [data-lang="en"]');
    await page.waitForFunction(() => document.getElementById('words').textContent.startsWith('Division by'));
    assert.equal(await page.evaluate(() => document.documentElement.lang), 'en');
  });

  test('the teacher\'s bar beside the game leads to the page, in the game\'s language', async (t) => {
    const game = await openGame(t, site.url, kPhone);
    await game.waitFor(() => !document.getElementById('teacher').hidden);
    assert.equal(await game.text('teacherClassLink'), 'Ссылка для класса…');
    assert.match(await game.page.$eval('#teacherClassLink', (a) => a.href), /class_link\.html\?lang=ru$/);
  });
});

describe('the teachers page offline', () => {
  test('the game\'s first visit never fetches the teachers page; after it, the page works offline', async (t) => {
    const site = await servedDuringTest(t, kSiteFolder);
    const context = await (await browser()).createBrowserContext();
    t.after(() => context.close());
    const page = await context.newPage();
    const fetched = [];
    page.on('request', (request) => fetched.push(new URL(request.url()).pathname));
    await page.setViewport(kPhone);
    await page.goto(site.url);
    await page.waitForFunction(() => document.getElementById('window').classList.contains('shown'), { timeout: 10000 });
    assert.deepEqual(fetched.filter((p) => /class_link|qrcode/.test(p)), []);
    // The service worker keeps it after the game's own files.
    await page.waitForFunction(async () => navigator.serviceWorker.controller !== null &&
      (await caches.match('class_link.js')) !== undefined && (await caches.match('qrcode.js')) !== undefined, { timeout: 20000 });
    await site.stop();
    await page.goto(`${site.url}class_link.html?lang=en`);
    await made(page);
    assert.equal(await choose(page, [6, 7]), `${site.url}#divisors=6,7`);
  });

  test('opened before the game, the teachers page fetches no Bin file, and is kept for the next visit offline', async (t) => {
    const asked = [];
    const site = await servedDuringTest(t, kSiteFolder, {
      host(request) {
        asked.push(request.url);
        return false;
      },
    });
    const page = await openTeachersPage(t, site.url);
    await page.waitForFunction(async () => (await caches.match('class_link.js')) !== undefined, { timeout: 20000 });
    assert.deepEqual(asked.filter((p) => p.startsWith('/Bin/')), []);
    await site.stop();
    await page.reload();
    await made(page);
    assert.equal(await choose(page, [9]), `${site.url}#divisors=9`);
  });
});
