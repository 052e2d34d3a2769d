// The three real views as the conformance test drives them: the Qt program and the .exe under Wine
// on an X display through xdotool, the page in headless Chromium through puppeteer. Each starts the
// game's conformance build, moves and clicks the pointer at points of the client area, types keys,
// picks a menu item, and reads the form's state the build reports after every event.
import { execFileSync, spawn } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import os from 'node:os';
import path from 'node:path';

import { launchChromium } from '../../tools/headless_chromium.mjs';
import { serveSite } from '../../tools/serve_site.mjs';
import { kDesktop } from '../../tools/web_game.mjs';

export const kClientWidth = 379;
export const kClientHeight = 462;
const kHang = 30000;

export const sleep = (ms) => new Promise((done) => setTimeout(done, ms));

// Calls `probe` until it gives something other than null or undefined, up to `limit` ms.
export async function until(probe, limit, what) {
  const end = Date.now() + limit;
  for (;;) {
    const value = await probe();
    if (value !== null && value !== undefined) return value;
    if (Date.now() > end) throw new Error(`waited ${limit} ms for ${what}`);
    await sleep(50);
  }
}

const xdotool = (...args) => execFileSync('xdotool', args.map(String), { encoding: 'utf8' }).trim();

// The pixels of a rectangle of the screen, as [r, g, b] rows.
function grabScreen(x, y, width, height) {
  const raw = execFileSync('import', ['-window', 'root', '-crop', `${width}x${height}+${x}+${y}`, '-depth', '8', 'rgb:-']);
  return (px, py) => {
    const at = (py * width + px) * 3;
    return [raw[at], raw[at + 1], raw[at + 2]];
  };
}

// The items of a menu bar are the runs of dark text along it, left to right: their centres.
function menuItemCentres(x, y, width, height) {
  const pixel = grabScreen(x, y, width, height);
  const dark = [];
  for (let px = 0; px < width; ++px) {
    let any = false;
    for (let py = 0; py < height && !any; ++py) {
      const [r, g, b] = pixel(px, py);
      any = r + g + b < 240;
    }
    dark.push(any);
  }
  const runs = [];
  for (let px = 0; px < width; ++px) {
    if (!dark[px]) continue;
    const last = runs.at(-1);
    if (last && px - last.end <= 6) last.end = px;
    else runs.push({ start: px, end: px });
  }
  return runs.map((run) => (run.start + run.end) / 2);
}

// A program on the X display: its window found, the client area placed, the report read from a file.
class XView {
  constructor(name, command, args, folder, env) {
    this.name = name;
    this.reportFile = path.join(folder, 'report.json');
    this.child = spawn(command, args, {
      cwd: folder,
      env: { ...process.env, ...env(this.reportFile) },
      stdio: ['ignore', 'ignore', 'pipe'],
    });
    this.log = '';
    this.child.stderr.on('data', (chunk) => {
      this.log += chunk;
    });
  }

  report() {
    try {
      return JSON.parse(readFileSync(this.reportFile, 'utf8'));
    } catch {
      return null;  // not written yet, or being replaced
    }
  }

  // The client area's top left on the screen and the menu bar's strip above it.
  place(window) {
    this.window = window;
    const geometry = xdotool('getwindowgeometry', '--shell', window);
    const g = Object.fromEntries(geometry.split('\n').map((line) => line.split('=')));
    const [x, y, width, height] = [g.X, g.Y, g.WIDTH, g.HEIGHT].map(Number);
    const border = Math.max(0, Math.round((width - kClientWidth) / 2));
    this.origin = { x: x + border, y: y + height - kClientHeight - border };
    this.menuBar = { x: this.origin.x, y: this.origin.y - this.menuHeight, width: kClientWidth, height: this.menuHeight };
  }

  async pointer(x, y) {
    xdotool('mousemove', this.origin.x + x, this.origin.y + y);
  }
  async click(x, y) {
    xdotool('mousemove', this.origin.x + x, this.origin.y + y, 'click', 1);
  }
  async doubleClick(x, y) {
    xdotool('mousemove', this.origin.x + x, this.origin.y + y, 'click', '--repeat', 2, '--delay', 60, 1);
  }
  async key(keysym) {
    xdotool('key', '--clearmodifiers', keysym);
  }
  async menuItem(index) {
    const m = this.menuBar;
    const centres = menuItemCentres(m.x, m.y, m.width, m.height);
    if (centres.length !== 3) throw new Error(`${this.name}: the menu bar shows ${centres.length} items, not 3`);
    xdotool('mousemove', m.x + centres[index], m.y + Math.floor(m.height / 2), 'click', 1);
  }

  async stop() {
    this.child.kill();
    await sleep(200);
  }
}

// The Qt program, its report in a file.
export async function startDesktop(program, folder) {
  const view = new XView('desktop', program, [], folder, (report) => ({ KELMORA_REPORT: report, SDL_AUDIODRIVER: 'dummy' }));
  const window = await until(() => {
    try {
      const ids = xdotool('search', '--onlyvisible', '--pid', view.child.pid).split('\n').filter(Boolean);
      return ids.find((id) => Number(xdotool('getwindowgeometry', '--shell', id).match(/HEIGHT=(\d+)/)[1]) > kClientHeight);
    } catch {
      return null;
    }
  }, kHang, `the desktop window (${view.log})`);
  // Qt's menu bar lies inside the window, above the client area, and has no frame around it.
  view.menuHeight = Number(xdotool('getwindowgeometry', '--shell', window).match(/HEIGHT=(\d+)/)[1]) - kClientHeight;
  view.place(window);
  xdotool('windowfocus', '--sync', window);
  return view;
}

// The .exe under Wine (WINEPREFIX, DISPLAY and the Wine loader, KELMORA_WINE, set by the caller),
// its report in a file.
export async function startWindows(exe, folder) {
  const view = new XView('windows', process.env.KELMORA_WINE, [exe], folder, (report) => ({ KELMORA_REPORT: report }));
  const window = await until(() => {
    let best = null;
    let tallest = 0;
    let ids = [];
    try {
      ids = xdotool('search', '--onlyvisible', '--name', '^Kelmora').split('\n').filter(Boolean);
    } catch {
      return null;
    }
    for (const id of ids) {
      const height = Number(xdotool('getwindowgeometry', '--shell', id).match(/HEIGHT=(\d+)/)[1]);
      if (height > tallest) [best, tallest] = [id, height];
    }
    return tallest > kClientHeight ? best : null;
  }, kHang * 2, `the Wine window (${view.log})`);
  // Wine draws the frame, the caption and the menu bar inside the X window; the bar is one line of
  // the menu font above the client area.
  view.menuHeight = 19;
  view.place(window);
  return view;
}

// The page in headless Chromium, served from `site`; the report is what kelmoraReport() returns in
// the game's worker, whose script is served with the seed of its draws set before it, and beside
// each text's data what the page drew: whether its element is on show, and the colour the browser
// computed for its text (as the game writes colours, blue first).
export async function startWeb(site, seed, course = '') {
  const worker = readFileSync(path.join(site, 'worker.js'));
  const server = await serveSite(site, 0, {
    host(request, response) {
      if (new URL(request.url, 'http://host').pathname !== '/worker.js') return false;
      response.writeHead(200, { 'Content-Type': 'text/javascript', 'Cache-Control': 'no-store' });
      response.end(`globalThis.kelmoraSeed = ${Number(seed)};\n${worker}`);
      return true;
    },
  });
  const chromium = await launchChromium();
  const context = await chromium.browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport(kDesktop);
  await page.goto(course ? `${server.url}#${course}` : server.url);
  // The client area's top left is where the background picture, the first control, lies.
  const clientBox = async () => (await page.$('#Image2')).boundingBox();
  const view = {
    name: 'web',
    async report() {
      // The wasm's runner defines its functions before the wasm is instantiated; they can be called
      // once it has run.
      const [game] = page.workers();
      const text = game ? await game.evaluate(() => (globalThis.Module?.calledRun ? UTF8ToString(_kelmoraReport()) : '')) : '';
      if (!text) return null;
      return page.evaluate((report) => {
        for (const c of report.controls) {
          const el = document.getElementById(c.name);
          if (!el || !c.font) continue;
          const [r, g, b] = getComputedStyle(el.firstElementChild ?? el).color.match(/\d+/g).map(Number);
          const hex = ((b << 16) | (g << 8) | r).toString(16).padStart(6, '0');
          c.drawn = { visible: el.checkVisibility() ? 1 : 0, text: hex };
        }
        return report;
      }, JSON.parse(text));
    },
    // The page may scale the window to its width.
    async at(x, y) {
      const box = await clientBox();
      const scale = box.width / kClientWidth;
      return { x: box.x + x * scale, y: box.y + y * scale };
    },
    async pointer(x, y) {
      const p = await view.at(x, y);
      await page.mouse.move(p.x, p.y);
    },
    async click(x, y) {
      const p = await view.at(x, y);
      await page.mouse.click(p.x, p.y);
    },
    async doubleClick(x, y) {
      const p = await view.at(x, y);
      // As one sequence: a second click sent apart may come once a blink has hidden the tile.
      await page.mouse.click(p.x, p.y, { count: 2 });
    },
    async key(keysym) {
      const names = { Tab: 'Tab', Return: 'Enter', space: 'Space' };
      if (keysym === 'shift+Tab') {
        await page.keyboard.down('Shift');
        await page.keyboard.press('Tab');
        await page.keyboard.up('Shift');
      } else {
        await page.keyboard.press(names[keysym] ?? keysym);
      }
    },
    async menuItem(index) {
      const id = ['UA1', 'RU1', 'EN1'][index];
      const box = await (await page.$(`#${id}`)).boundingBox();
      await page.mouse.click(box.x + box.width / 2, box.y + box.height / 2);
    },
    async stop() {
      await chromium.close();
      await server.stop();
    },
  };
  return view;
}

// A work folder of its own with a copy of `bin` as its Bin, and a course file in it when there is a
// course, removed by the returned function.
export function playFolder(bin, course = '') {
  const folder = mkdtempSync(path.join(os.tmpdir(), 'kelmora-conform-'));
  if (bin) execFileSync('cp', ['-r', bin, path.join(folder, 'Bin')]);
  if (course) writeFileSync(path.join(folder, 'Bin', 'course.txt'), `${course}\n`);
  return { folder, remove: () => rmSync(folder, { recursive: true, force: true }) };
}
