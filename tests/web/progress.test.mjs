// A child's record in the browser: the game asks who is playing when the course keeps progress, the
// answers given are in the teacher's report and its CSV, they are there after a reload, erasing
// empties the report, and no request leaves for anywhere but the site's own files meanwhile; the
// teacher's own setting keeps progress on this device with no course asking for it; two tabs at once
// keep each other's records.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import { openGame, servedDuringSuite, watch } from './game_page.mjs';
import { Game } from '../../tools/web_game.mjs';

// Room beside the window for the teacher's bar, where the report's button is.
const kWide = { width: 1100, height: 700, deviceScaleFactor: 1 };
const kName = 'Маша Ёлкина';

// Every request the page and its worker make, by address.
function watchRequests(game) {
  const addresses = [];
  game.page.on('request', (request) => addresses.push(request.url()));
  return addresses;
}

// Firefox gives up a reload made while the service worker is still taking the page over.
async function reload(game) {
  await game.waitFor(() => navigator.serviceWorker.controller !== null);
  await game.reload();
}

async function askedWhoIsPlaying(game) {
  await game.waitFor(() => document.getElementById('whoIsPlaying')?.open);
}

// Types a new name in the dialog and plays.
async function playAs(game, name) {
  await askedWhoIsPlaying(game);
  await game.page.type('#whoNewName', name);
  await game.page.keyboard.press('Enter');
  await game.waitFor(() => !document.getElementById('whoIsPlaying').open);
}

// Answers the problems on show, the first one wrong before right; what was asked, in order, as the
// CSV's rows give them: dividend, divisor, chosen, right, first try.
async function answerSome(game, count) {
  const asked = [];
  for (let n = 0; n < count; ++n) {
    const { dividend, divisor, quotient, text } = await game.problem();
    if (n === 0) {
      const wrong = await game.wrongTile();
      asked.push([dividend, divisor, Number(await game.page.$eval(`#${wrong}`, (e) => e.innerText.trim())), 0, 1]);
      // The right tile is clicked once the wrong one's blink is over, as a child would.
      const blinking = await watch(game, wrong);
      await game.click(wrong);
      await blinking.settle(true);
    }
    await game.answer();
    asked.push([dividend, divisor, quotient, 1, n === 0 ? 0 : 1]);
    await game.waitFor((was) => document.getElementById('Panel1').innerText !== was, text);
  }
  return asked;
}

// Opens the report; what it shows and the rows of its CSV.
async function openReport(game) {
  await game.click('progressOpen');
  await game.waitFor(() => document.getElementById('progressDialog')?.open && document.getElementById('progressFrame').srcdoc !== '');
  return {
    page: await game.page.$eval('#progressFrame', (frame) => frame.srcdoc),
    names: await game.page.$$eval('#progressChild option', (options) => options.map((o) => o.value)),
  };
}

// The bytes of the CSV the page downloads, caught as the page makes its file.
async function downloadedCsv(game) {
  const bytes = await game.page.evaluate(async () => {
    const made = new Promise((got) => {
      const original = URL.createObjectURL;
      URL.createObjectURL = (blob) => {
        URL.createObjectURL = original;
        got(blob);
        return original(blob);
      };
    });
    document.getElementById('progressCsv').click();
    return [...new Uint8Array(await (await made).arrayBuffer())];
  });
  return Buffer.from(bytes);
}

// The CSV's answer rows as [dividend, divisor, chosen, right, first try] for the child `name`.
function answerRows(csv, name) {
  return csv.toString('utf8').replace(/^\ufeff/, '').split('\r\n').slice(1).filter((row) => row.startsWith(`${name},`))
    .map((row) => row.split(',')).map(([, , , dividend, divisor, , chosen, right, first]) => [dividend, divisor, chosen, right, first].map(Number));
}

async function closeReport(game) {
  await game.click('progressClose');
  await game.waitFor(() => !document.getElementById('progressDialog').open);
}

describe('progress kept in the browser', () => {
  const site = servedDuringSuite();

  test('the answers given are in the report and its CSV, after a reload too, and erasing empties it; nothing leaves the site', async (t) => {
    const game = await openGame(t, `${site.url}#progress=keep`, kWide);
    const requests = watchRequests(game);
    game.page.on('dialog', (dialog) => dialog.accept());
    await game.page.evaluate(() => {
      const persist = navigator.storage.persist.bind(navigator.storage);
      window.persistAsked = 0;
      navigator.storage.persist = () => ++window.persistAsked && persist();
    });
    await playAs(game, kName);
    const asked = await answerSome(game, 3);
    assert.equal(await game.page.evaluate(() => window.persistAsked), 1, 'the browser is asked once to keep the storage');

    let report = await openReport(game);
    assert.match(report.page, new RegExp(kName));
    assert.deepEqual(report.names, [kName, '']);
    const csv = await downloadedCsv(game);
    assert.deepEqual([...csv.subarray(0, 3)], [0xef, 0xbb, 0xbf], 'the CSV begins with a byte-order mark');
    assert.ok(csv.includes(Buffer.from(kName, 'utf8')), 'the name is in the CSV as UTF-8');
    assert.deepEqual(answerRows(csv, kName), asked);
    await closeReport(game);

    // After a reload the child is offered by name, and the record is as it was.
    await reload(game);
    await askedWhoIsPlaying(game);
    assert.deepEqual(await game.page.$$eval('#whoNames input', (radios) => radios.map((r) => [r.value, r.checked])), [[kName, true]]);
    await game.page.keyboard.press('Enter');
    report = await openReport(game);
    assert.deepEqual(answerRows(await downloadedCsv(game), kName), asked);

    await game.page.select('#progressChild', kName);
    await game.click('progressEraseChild');
    await game.waitFor(() => ![...document.querySelectorAll('#progressChild option')].some((o) => o.value !== ''));
    assert.deepEqual(answerRows(await downloadedCsv(game), kName), []);
    // Loaded afresh with the report still open, the page starts as any other time.
    await reload(game);
    await askedWhoIsPlaying(game);
    assert.equal(await game.page.$$eval('#whoNames input', (radios) => radios.length), 0, 'no name is offered once erased');

    const elsewhere = requests.filter((address) => !address.startsWith(site.url));
    assert.deepEqual(elsewhere, [], 'no request but for the site’s own files');
    assert.ok(requests.some((address) => address.endsWith('/kelmora.wasm')), 'the worker’s requests are watched too');
  });

  test('with no name, play goes on and keeps its answers apart; erase all empties every record', async (t) => {
    const game = await openGame(t, `${site.url}#progress=keep`, kWide);
    game.page.on('dialog', (dialog) => dialog.accept());
    await playAs(game, 'Петя');
    await answerSome(game, 1);
    await reload(game);
    await askedWhoIsPlaying(game);
    await game.click('whoNoName');
    const asked = await answerSome(game, 1);
    await openReport(game);
    const csv = await downloadedCsv(game);
    assert.equal(answerRows(csv, 'Петя').length, 2);
    assert.deepEqual(answerRows(csv, ''), asked);
    await game.click('progressEraseAll');
    await game.waitFor(() => document.querySelectorAll('#progressChild option').length === 1);
    const erased = await downloadedCsv(game);
    assert.deepEqual([answerRows(erased, 'Петя'), answerRows(erased, '')], [[], []]);
  });

  test('two tabs open at once keep each child under a name of their own, and lose none of the other\'s answers', async (t) => {
    const first = await openGame(t, `${site.url}#progress=keep`, kWide);
    const second = new Game(await first.page.browserContext().newPage());
    await second.visit(`${site.url}#progress=keep`, kWide);
    await first.page.bringToFront();
    await playAs(first, 'Аня');
    const firstAsked = await answerSome(first, 1);
    await second.page.bringToFront();
    await playAs(second, 'Боря');
    const secondAsked = await answerSome(second, 1);
    await first.page.bringToFront();
    const more = await answerSome(first, 1);
    await reload(first);
    await askedWhoIsPlaying(first);
    await first.page.keyboard.press('Escape');
    await openReport(first);
    const csv = await downloadedCsv(first);
    assert.deepEqual([answerRows(csv, 'Аня'), answerRows(csv, 'Боря')], [[...firstAsked, ...more], secondAsked]);
  });

  test('the teacher keeps progress on this device from the report, with no course asking for it, and stops it', async (t) => {
    const game = await openGame(t, site.url, kWide);
    await openReport(game);
    await game.click('progressKeepHere');
    await game.waitFor(() => document.getElementById('progressKeepHere').checked);
    await reload(game);
    await askedWhoIsPlaying(game);
    await game.page.keyboard.press('Escape');
    await openReport(game);
    assert.equal(await game.page.$eval('#progressKeepHere', (box) => box.checked), true);
    await game.click('progressKeepHere');
    await game.waitFor(() => !document.getElementById('progressKeepHere').checked);
    await reload(game);
    await answerSome(game, 1);
    assert.equal(await game.page.$('#whoIsPlaying'), null, 'asked who is playing once the teacher stopped keeping progress');
  });

  test('with progress off the game asks nothing and keeps nothing', async (t) => {
    const game = await openGame(t, site.url, kWide);
    await answerSome(game, 1);
    assert.equal(await game.page.$('#whoIsPlaying'), null);
    assert.deepEqual(await game.page.evaluate(async () => (await indexedDB.databases?.())?.map((d) => d.name) ?? []), []);
  });
});
