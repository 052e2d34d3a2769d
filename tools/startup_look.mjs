// Writes the window's start-up look into the built page as plain HTML, which the browser paints
// before the game's code has come. The game draws it itself: the site is opened in headless
// Chromium at the window's own size, and the window the game drew there is kept in the page as it
// stands, but for what differs from one start to the next: the problem on the problem panel and the
// picture under the board, both drawn at random. The sky is kept at both densities, for the browser
// to choose. The page's script takes the elements over as the game makes its controls.
//
//   node tools/startup_look.mjs SITE_FOLDER     (the site without its Bin folder)
import { readFile, stat, writeFile } from 'node:fs/promises';
import path from 'node:path';

import { launchChromium } from './headless_chromium.mjs';
import { serveSite } from './serve_site.mjs';
import { boardPainted, kDesktop, kHang } from './web_game.mjs';

const kWindow = /<main id="window">[^]*?<\/main>/;
// The controls whose looks the game draws at random at every start.
const kProblem = 'Panel1';
const kPicture = 'Image1';
const kSky = 'Image2';

// The window as the game drew it at the start, with the sky's source at each density.
async function drawnWindow(url) {
  const chromium = await launchChromium();
  try {
    const page = await chromium.browser.newPage();
    page.on('pageerror', (error) => console.error(error));
    await page.setViewport(kDesktop);
    await page.goto(url);
    await boardPainted(page);
    const skyAt = () => page.$eval(`#${kSky} > img`, (img) => img.getAttribute('src'));
    const oneX = await skyAt();
    // The window shown at twice its size shows the sky drawn at twice the pixels.
    await page.setViewport({ ...kDesktop, width: 2 * kDesktop.width, height: 2 * kDesktop.height });
    await page.waitForFunction((sky, before) => document.querySelector(`#${sky} > img`)?.getAttribute('src') !== before,
      { timeout: kHang }, kSky, oneX);
    const twoX = await skyAt();
    return await page.evaluate((problem, picture, sky, sources) => {
      const window = document.getElementById('window').cloneNode(true);
      // The page marks the window once the game has drawn it; it places it in the viewport itself.
      window.classList.remove('shown');
      if (!window.classList.length) window.removeAttribute('class');
      window.style.removeProperty('transform');
      window.querySelector(`#${problem} > span`).textContent = '';
      window.querySelector(`#${picture}`).replaceChildren();
      const img = window.querySelector(`#${sky} > img`);
      img.setAttribute('src', sources[0]);
      img.setAttribute('srcset', `${sources[1]} 2x`);
      return window.outerHTML;
    }, kProblem, kPicture, kSky, [oneX, twoX]);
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
