// Writes the window's start-up look into the built page as plain HTML, which the browser paints
// before the game's code has come. The game draws it itself: the site, still without its Bin
// folder, is opened in headless Chromium at the window's own size, and the window the game drew
// there is kept in the page as it stands, but for the problem on the problem panel, which the game
// deals at random. The pictures are the built-in ones, the picture under the board being the one
// the game shows until its start picture has come; each is kept at both densities, for the browser
// to choose by the size the picture shows at in device pixels, as the page's script chooses. The
// page's script takes the elements over as the game makes its controls.
//
//   node tools/startup_look.mjs SITE_FOLDER     (the site without its Bin folder)
import { readFile, stat, writeFile } from 'node:fs/promises';
import path from 'node:path';

import { launchChromium } from './headless_chromium.mjs';
import { serveSite } from './serve_site.mjs';
import { boardPainted, kDesktop, kHang } from './web_game.mjs';

const kWindow = /<main id="window">[^]*?<\/main>/;
// The control whose caption the game deals at random at every start: the problem line, the one
// whose new words screen readers read out as they come.
const kProblem = '[aria-live]';

// The source of each picture on show and its width in pixels, by its control.
const sources = (page) => page.$$eval('#client img', (images) =>
  Object.fromEntries(images.map((img) => [img.parentElement.id, `${img.getAttribute('src')} ${img.naturalWidth}w`])));

// The window as the game drew it at the start, each picture with its source at both densities.
async function drawnWindow(url) {
  const chromium = await launchChromium();
  try {
    const page = await chromium.browser.newPage();
    page.on('pageerror', (error) => console.error(error));
    await page.setViewport(kDesktop);
    await page.goto(url);
    await boardPainted(page);
    const oneX = await sources(page);
    if (Object.keys(oneX).length === 0) throw new Error('the game showed no picture');
    // The window shown at twice its size shows the pictures drawn at twice the pixels.
    await page.setViewport({ ...kDesktop, width: 2 * kDesktop.width, height: 2 * kDesktop.height });
    await page.waitForFunction((before) => [...document.querySelectorAll('#client img')]
      .every((img) => !before[img.parentElement.id].startsWith(`${img.getAttribute('src')} `)), { timeout: kHang }, oneX);
    const twoX = await sources(page);
    return await page.evaluate((problem, oneX, twoX, windowSize) => {
      const window = document.getElementById('window').cloneNode(true);
      // The page marks the window once the game has drawn it; it places it in the viewport itself.
      window.classList.remove('shown');
      if (!window.classList.length) window.removeAttribute('class');
      window.style.removeProperty('transform');
      window.querySelector(`${problem} > span`).textContent = '';
      // The window is scaled to fit the viewport, its proportions kept: a picture w pixels wide
      // shows w times the smaller of the viewport's width over the window's and its height over
      // the window's.
      // The largest picture, the sky, is fetched first and the others after it, by the early script
      // once the sky is painted: the picture under the board shows only between the tiles until the
      // first answer.
      const area = (img) => img.parentElement.offsetWidth * img.parentElement.offsetHeight;
      const largest = Math.max(...[...document.querySelectorAll('#client img')].map(area));
      for (const img of window.querySelectorAll('#client img')) {
        const { id } = img.parentElement;
        const width = document.getElementById(id).offsetWidth;
        const sky = area(document.querySelector(`#${id} img`)) === largest;
        img.setAttribute('fetchpriority', sky ? 'high' : 'low');
        const source = sky ? '' : 'data-';
        img.removeAttribute('src');
        img.removeAttribute('srcset');
        img.setAttribute(`${source}src`, oneX[id].split(' ')[0]);
        img.setAttribute(`${source}srcset`, `${oneX[id]}, ${twoX[id]}`);
        // In whole numbers, so that at the window's own size the picture is taken at its own width.
        const share = (across, unit) => `calc(100${unit} * ${width} / ${across})`;
        img.setAttribute('sizes', `min(${share(windowSize.width, 'vw')}, ${share(windowSize.height, 'vh')})`);
      }
      return window.outerHTML;
    }, kProblem, oneX, twoX, kDesktop);
  } finally {
    await chromium.close();
  }
}

const [folder] = process.argv.slice(2);
if (!folder || !(await stat(folder).catch(() => null))?.isDirectory()) {
  console.error('usage: node tools/startup_look.mjs SITE_FOLDER');
  process.exit(2);
}
const pageFile = path.join(folder, 'index.html');
const page = await readFile(pageFile, 'utf8');
if (!kWindow.test(page)) throw new Error(`${pageFile}: no window to draw into`);
const site = await serveSite(folder);
try {
  const drawn = await drawnWindow(site.url);
  await writeFile(pageFile, page.replace(kWindow, () => drawn));
} finally {
  await site.stop();
}
