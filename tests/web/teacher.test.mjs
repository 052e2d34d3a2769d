// A teacher's own pictures and melodies, chosen on the page as a folder or a zip, or dropped on it:
// what the page says it found, the new game played on them, the next visit offline, the way back to
// the site's pictures, and what it refuses, the set in use staying as it was.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdir, mkdtemp, readFile, rm, writeFile } from 'node:fs/promises';
import os from 'node:os';
import path from 'node:path';
import { describe, test } from 'node:test';

import {
  answerAndSeeThePicture,
  copyOfSite,
  hides,
  kEngine,
  kSiteFolder,
  onlyInChromium,
  openGame,
  servedDuringTest,
  watch,
} from './game_page.mjs';
import { boardPainted, kDesktop } from '../../tools/web_game.mjs';
import { decodePng } from './png.mjs';
import { zipOf } from './zip_writer.mjs';

// A phone's screen: the page offers the set below the window.
const kPhone = { width: 412, height: 915, deviceScaleFactor: 1 };
// The teacher's pictures are all of one green, which no picture of the site's shows whole.
const kGreen = [32, 176, 64];

const kPictures = [...Array.from({ length: 25 }, (_, n) => `${n}.jpg`), '26.jpg'];
const kSounds = [...Array.from({ length: 25 }, (_, n) => `${n}.wav`), '01.wav', '02.wav', '03.wav', '26.wav'];

// A JPEG of the teacher's green, as the browser writes one.
async function greenPicture(game) {
  const base64 = await game.page.evaluate(async ([r, g, b]) => {
    const canvas = new OffscreenCanvas(64, 64);
    const context = canvas.getContext('2d');
    context.fillStyle = `rgb(${r}, ${g}, ${b})`;
    context.fillRect(0, 0, 64, 64);
    const bytes = new Uint8Array(await (await canvas.convertToBlob({ type: 'image/jpeg', quality: 1 })).arrayBuffer());
    let text = '';
    for (const byte of bytes) text += String.fromCharCode(byte);
    return btoa(text);
  }, kGreen);
  return Buffer.from(base64, 'base64');
}

// A whole set under `prefix` ("Bin/" or "Kelmora/BIN/"): every picture green, every sound the site's
// right-answer sound; `changes` replaces (or, with null, leaves out) files by their name below it.
async function aSet(game, prefix, changes = {}) {
  const picture = await greenPicture(game);
  const sound = await readFile(path.join(kSiteFolder, 'Bin/Melody/03.wav'));
  const files = { ...Object.fromEntries(kPictures.map((n) => [`Image/${n}`, picture])),
    ...Object.fromEntries(kSounds.map((n) => [`Melody/${n}`, sound])), ...changes };
  return Object.entries(files).filter(([, data]) => data !== null).map(([name, data]) => ({ name: prefix + name, data }));
}

async function folderOf(t, files) {
  const folder = await mkdtemp(path.join(os.tmpdir(), 'kelmora-teacher-'));
  t.after(() => rm(folder, { recursive: true, force: true }));
  for (const { name, data } of files) {
    await mkdir(path.dirname(path.join(folder, name)), { recursive: true });
    await writeFile(path.join(folder, name), data);
  }
  return folder;
}

async function zipFile(t, bytes) {
  const folder = await mkdtemp(path.join(os.tmpdir(), 'kelmora-zip-'));
  t.after(() => rm(folder, { recursive: true, force: true }));
  await writeFile(path.join(folder, 'pictures.zip'), bytes);
  return path.join(folder, 'pictures.zip');
}

// Chooses the file (or folder) in the page's control, and waits for what the page says of it.
async function choose(game, control, file) {
  await (await game.page.$(`#${control}`)).uploadFile(file);
  return reportSays(game);
}

async function reportSays(game) {
  await game.page.waitForFunction(() => {
    const report = document.getElementById('teacherReport');
    return report.open && !document.getElementById('teacherDone').hidden;
  }, { timeout: 30000 });
  return game.page.evaluate(() => ({
    said: document.getElementById('teacherSaid').textContent,
    notUsed: [...document.querySelectorAll('#teacherNotUsed li')].map((li) => li.textContent),
    button: document.getElementById('teacherDone').textContent,
  }));
}

// Closes what the page says; after a set was taken, the new game starts.
async function closeReport(game, { newGame }) {
  if (!newGame) {
    await game.click('teacherDone');
    await game.waitFor(() => !document.getElementById('teacherReport').open);
    return;
  }
  await Promise.all([game.page.waitForNavigation(), game.click('teacherDone')]);
  await boardPainted(game.page);
}

const inUse = (game) => game.page.$eval('#teacherInUse', (e) => (e.hidden ? '' : e.textContent));

// Answers right and checks that the tile leaves the teacher's green uncovered.
async function answerAndSeeGreen(game) {
  const { quotient } = await game.problem();
  const tile = await game.tileWithCaption(quotient);
  const box = await (await game.page.$(`#${tile}`)).boundingBox();
  const watching = await watch(game, tile);
  await game.click(tile);
  assert.equal(hides(await watching.settle(false)), 3, 'the tile did not blink away');
  // The picture may still be on its way to the screen: a few looks, a frame apart.
  const clip = { x: box.x + box.width / 2 - 4, y: box.y + box.height / 2 - 4, width: 8, height: 8 };
  let far = null;
  for (let look = 0; look < 20; ++look) {
    const { rgba } = decodePng(await game.page.screenshot({ type: 'png', clip }));
    far = null;
    for (let i = 0; i < rgba.length && !far; i += 4) {
      if (kGreen.some((c, k) => Math.abs(rgba[i + k] - c) > 12)) far = [...rgba.subarray(i, i + 3)];
    }
    if (!far) return;
    await new Promise((later) => setTimeout(later, 100));
  }
  assert.fail(`the picture under ${tile} is not the teacher's: ${far}`);
}

// The zip with its directory said to start past its end.
function pointingOutside(zip) {
  zip.writeUInt32LE(zip.length, zip.length - 22 + 16);
  return zip;
}

async function chooseLanguage(game, caption) {
  const item = await game.page.evaluateHandle((c) => [...document.querySelectorAll('#menubar > *')].find((e) => e.textContent === c), caption);
  const box = await item.boundingBox();
  await game.page.mouse.click(box.x + box.width / 2, box.y + box.height / 2);
  await game.waitFor((c) => document.getElementById('teacherFolderLabel').textContent === c, 'Ваші картинки та мелодії…');
}

describe('a teacher\'s own pictures and melodies', () => {
  const folders = onlyInChromium('is handed no folder for a file control over WebDriver BiDi (input.setFiles: "Is directory")');
  test('a folder holding Bin, found whatever the case of its names, broken files listed, plays in the language chosen', folders, async (t) => {
    const site = await servedDuringTest(t, kSiteFolder);
    const game = await openGame(t, site.url, kPhone);
    // The control is the page's own, named by its words, and reached by the keyboard.
    assert.equal(await game.page.$eval('#teacherFolder', (e) => e.closest('label').textContent), 'Ваши картинки и мелодии…');
    await chooseLanguage(game, 'Українська');
    await game.page.focus('#teacherFolder');
    assert.equal(await game.page.evaluate(() => document.activeElement.id), 'teacherFolder');

    const files = (await aSet(game, 'Kelmora/BIN/', {
      // The final's picture: never the one a game starts on, which must be the teacher's.
      'Image/26.jpg': 'not a picture\n',
      'Melody/5.wav': 'not a sound\n',
      'Image/cat.jpg': await greenPicture(game),
    })).map(({ name, data }) => ({ name: name.replace('/Image/', '/IMAGE/').replace(/\.jpg$/, '.JPG'), data }));
    const folder = await folderOf(t, files);
    const said = await choose(game, 'teacherFolder', path.join(folder, 'Kelmora'));
    assert.equal(said.said, 'Картинок: 25 з 26, звуків: 28 з 29');
    assert.deepEqual(said.notUsed.sort(), [
      'IMAGE/26.JPG: JPEG error #53',
      'IMAGE/cat.JPG: гра не шукає файл з таким ім’ям',
      'Melody/5.wav: It is not a wave sound.',
    ]);
    assert.equal(said.button, 'Грати');
    await closeReport(game, { newGame: true });
    // A new game: in Russian again, on the teacher's pictures.
    assert.equal(await inUse(game), 'Игра идёт на ваших картинках и мелодиях (картинок: 25 из 26, звуков: 28 из 29)');
    await answerAndSeeGreen(game);
  });

  test('a zip, and the next visit offline plays it too', async (t) => {
    const site = await servedDuringTest(t, await copyOfSite(t));
    const game = await openGame(t, site.url, kPhone);
    const zip = await zipFile(t, zipOf(await aSet(game, 'Bin/', { 'Melody/26.wav': null })));
    const said = await choose(game, 'teacherZip', zip);
    assert.equal(said.said, 'Картинок: 26 из 26, звуков: 28 из 29');
    assert.deepEqual(said.notUsed, []);
    await closeReport(game, { newGame: true });
    await game.waitFor(() => navigator.serviceWorker.controller !== null);
    await site.stop();
    await game.reload();
    assert.match(await inUse(game), /26 из 26/);
    await answerAndSeeGreen(game);
  });

  test('a zip dropped on the page', async (t) => {
    const site = await servedDuringTest(t, kSiteFolder);
    const game = await openGame(t, site.url, kPhone);
    const zip = zipOf(await aSet(game, 'Kelmora/Bin/'));
    await game.page.evaluate((base64) => {
      const bytes = Uint8Array.from(atob(base64), (c) => c.charCodeAt(0));
      const dropped = new DataTransfer();
      dropped.items.add(new File([bytes], 'class 2b.zip', { type: 'application/zip' }));
      document.getElementById('window').dispatchEvent(new DragEvent('drop', { dataTransfer: dropped, bubbles: true, cancelable: true }));
    }, zip.toString('base64'));
    assert.equal((await reportSays(game)).said, 'Картинок: 26 из 26, звуков: 29 из 29');
    await closeReport(game, { newGame: true });
    await answerAndSeeGreen(game);
  });

  test('a ZIP64 zip, as zip -fz writes one', async (t) => {
    const site = await servedDuringTest(t, kSiteFolder);
    const game = await openGame(t, site.url, kPhone);
    const folder = await folderOf(t, await aSet(game, 'Bin/'));
    execFileSync('zip', ['-q', '-r', '-fz', 'pictures.zip', 'Bin'], { cwd: folder });
    assert.equal((await choose(game, 'teacherZip', path.join(folder, 'pictures.zip'))).said, 'Картинок: 26 из 26, звуков: 29 из 29');
    await closeReport(game, { newGame: true });
    await answerAndSeeGreen(game);
  });

  test('a course in the set is played when the link names none; the link\'s course wins', async (t) => {
    const site = await servedDuringTest(t, kSiteFolder);
    const game = await openGame(t, site.url, kPhone);
    const zip = await zipFile(t, zipOf(await aSet(game, 'Bin/', { 'course.txt': 'divisors=6,7\n' })));
    assert.deepEqual(await choose(game, 'teacherZip', zip), { said: 'Картинок: 26 из 26, звуков: 29 из 29', notUsed: [], button: 'Играть' });
    await closeReport(game, { newGame: true });
    assert.equal((await game.problem()).divisor, 6);
    await game.visit(`${site.url}#divisors=8`, kPhone);
    await game.reload();
    assert.equal((await game.problem()).divisor, 8);
  });

  test('a course in the set the game cannot read gets the message a link\'s gets, and the designed game', async (t) => {
    const site = await servedDuringTest(t, kSiteFolder);
    const errorMessage = async (game) => {
      await game.waitFor(() => document.getElementById('errorBox').open);
      const message = await game.text('errorMessage');
      await game.click('errorOk');
      await game.waitFor(() => !document.getElementById('errorBox').open);
      return message;
    };
    const game = await openGame(t, `${site.url}#divisors=6,1`, kPhone);
    const linkSays = await errorMessage(game);
    assert.match(linkSays, /1/);
    await game.visit(site.url, kPhone);
    const zip = await zipFile(t, zipOf(await aSet(game, 'Bin/', { 'course.txt': 'divisors=6,1' })));
    await choose(game, 'teacherZip', zip);
    await closeReport(game, { newGame: true });
    assert.equal(await errorMessage(game), linkSays);
    assert.equal((await game.problem()).divisor, 2);
  });

  test('back to the pictures of this site', async (t) => {
    const site = await servedDuringTest(t, kSiteFolder);
    const game = await openGame(t, site.url, kPhone);
    const backShown = () => game.page.$eval('#teacherBack', (e) => e.checkVisibility());
    assert.equal(await backShown(), false, 'a way back is offered while the site\'s pictures are in use');
    await choose(game, 'teacherZip', await zipFile(t, zipOf(await aSet(game, 'Bin/'))));
    await closeReport(game, { newGame: true });
    assert.equal(await backShown(), true);
    assert.equal(await game.page.$eval('#teacherBack', (e) => e.textContent), 'Вернуться к картинкам этого сайта');
    await Promise.all([game.page.waitForNavigation(), game.click('teacherBack')]);
    await boardPainted(game.page);
    assert.equal(await inUse(game), '');
    // Read off the screen at the window's own size.
    await game.page.setViewport(kDesktop);
    await game.reload();
    assert.match(await answerAndSeeThePicture(game), /^Bin\/Image\//);
  });

  // Each zip is offered while a set is in use: what the page says, and that set still in use after.
  test('what it refuses, and the set in use staying as it was', async (t) => {
    const site = await servedDuringTest(t, kSiteFolder);
    const game = await openGame(t, site.url, kPhone);
    await choose(game, 'teacherZip', await zipFile(t, zipOf(await aSet(game, 'Bin/', { 'Melody/26.wav': null }))));
    await closeReport(game, { newGame: true });
    const before = await inUse(game);
    assert.match(before, /звуков: 28 из 29/);

    const huge = 10 << 20;
    const rows = [
      { what: 'not a zip', zip: Buffer.from('PK, but not a zip\n'), said: /не архив \.zip, который страница может прочитать/ },
      { what: 'a zip cut short', zip: zipOf(await aSet(game, 'Bin/')).subarray(0, 5000), said: /не архив \.zip/ },
      { what: 'a zip whose directory points outside it', zip: pointingOutside(zipOf(await aSet(game, 'Bin/'))), said: /Этот архив \.zip повреждён/ },
      {
        what: 'a zip whose sounds all point at the bytes of one',
        zip: zipOf(await aSet(game, 'Bin/').then((set) => set.map((file) => (file.name.includes('/Melody/') && file.name !== 'Bin/Melody/0.wav' ? { ...file, pointsAt: 'Bin/Melody/0.wav' } : file)))),
        said: /Этот архив \.zip повреждён/,
      },
      {
        what: 'a zip bomb: a sound that unpacks to far more than it says',
        zip: zipOf(await aSet(game, 'Bin/', { 'Melody/9.wav': null }).then((set) => [...set, { name: 'Bin/Melody/9.wav', data: Buffer.alloc(huge), statedSize: 4000 }])),
        said: /Bin\/Melody\/9\.wav распаковывается в больше, чем заявлено/,
      },
      { what: 'nothing under the game\'s names', zip: zipOf([{ name: 'Bin/Image/cat.jpg', data: 'x' }, { name: 'readme.txt', data: 'x' }]), said: /^Не найдено ни одной картинки или мелодии с именами, которые ищет игра: Bin\/Image\/0\.jpg … 24\.jpg, 26\.jpg и Bin\/Melody\/0\.wav … 24\.wav, 01\.wav, 02\.wav, 03\.wav, 26\.wav\. / },
      {
        what: 'only broken files, and names that climb out',
        zip: zipOf([{ name: 'Bin/Image/0.jpg', data: 'not a picture' }, { name: '../Image/1.jpg', data: 'x' }, { name: '/Image/2.jpg', data: 'x' }]),
        said: /Ни одну из картинок и мелодий нельзя использовать/,
        notUsed: ['../Image/1.jpg: его имя ведёт за пределы папки', '/Image/2.jpg: его имя ведёт за пределы папки', 'Image/0.jpg: JPEG error #53'],
      },
      // The zip is unpacked in the game's worker, which WebDriver BiDi does not reach into.
      ...(kEngine !== 'chromium' ? [] : [{
        what: 'a browser without decompression of its own (the last row: it stays so until the page is loaded again)',
        zip: zipOf(await aSet(game, 'Bin/')),
        before: () => game.page.workers()[0].evaluate(() => delete self.DecompressionStream),
        said: /Этот браузер не умеет распаковывать архивы \.zip/,
      }]),
    ];
    for (const { what, zip, said, notUsed, before: beforeChoosing } of rows) {
      await beforeChoosing?.();
      const got = await choose(game, 'teacherZip', await zipFile(t, zip));
      assert.match(got.said, said, what);
      assert.match(got.said, /Картинки и мелодии остались прежними\.$/, what);
      if (notUsed) assert.deepEqual(got.notUsed.sort(), notUsed.sort(), what);
      await closeReport(game, { newGame: false });
      assert.equal(await inUse(game), before, what);
    }
    // Nothing was lost: the next visit still plays the set in use.
    await game.reload();
    assert.equal(await inUse(game), before);
    await answerAndSeeGreen(game);
  });

  test('files it cannot use in a zip are listed, the rest plays', async (t) => {
    const site = await servedDuringTest(t, kSiteFolder);
    const game = await openGame(t, site.url, kPhone);
    const sound = await readFile(path.join(kSiteFolder, 'Bin/Melody/03.wav'));
    const set = (await aSet(game, 'Bin/', { 'Melody/4.wav': null, 'Melody/6.wav': null })).concat([
      // It says it is larger than the game takes: it is not unpacked.
      { name: 'Bin/Melody/4.wav', data: sound, statedSize: 65 << 20, store: true },
      // Its bytes do not match its check sum.
      { name: 'Bin/Melody/6.wav', data: sound, statedCrc: 1234 },
      // It leads out of the set.
      { name: 'Bin/Image/../../8.jpg', data: 'x' },
    ]);
    const said = await choose(game, 'teacherZip', await zipFile(t, zipOf(set)));
    assert.equal(said.said, 'Картинок: 26 из 26, звуков: 27 из 29');
    assert.deepEqual(said.notUsed.sort(), [
      'Bin/Image/../../8.jpg: его имя ведёт за пределы папки',
      'Melody/4.wav: больше 64 МиБ',
      'Melody/6.wav: повреждён в архиве',
    ]);
    await closeReport(game, { newGame: true });
    await answerAndSeeGreen(game);
  });

  test('more than the browser keeps for the site is refused', onlyInChromium('cannot be given a smaller storage quota over WebDriver BiDi'), async (t) => {
    const site = await servedDuringTest(t, kSiteFolder);
    const game = await openGame(t, site.url, kPhone);
    const session = await game.page.createCDPSession();
    const origin = new URL(site.url).origin;
    const { usage } = await game.page.evaluate(() => navigator.storage.estimate());
    await session.send('Storage.overrideQuotaForOrigin', { origin, quotaSize: usage + 100000 });
    const got = await choose(game, 'teacherZip', await zipFile(t, zipOf(await aSet(game, 'Bin/'))));
    assert.match(got.said, /^Им нужно \d+ МБ, больше, чем этот браузер хранит для этого сайта\. Картинки и мелодии остались прежними\.$/);
    await closeReport(game, { newGame: false });
    assert.equal(await inUse(game), '');
  });
});
