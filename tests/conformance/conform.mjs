// Plays one scripted session through the real views and compares the form's state they report
// after every step: the same Bin, the same clicks and keys must give the same game on each.
//
//   node tests/conformance/conform.mjs [--views desktop,windows,web] [--seed N] [--random STEPS]
//                                      [--course TEXT] [--write-expected] [SCRIPT]
//
// --course plays a teacher's course: in Bin/course.txt for the desktop and Windows, after the "#" of
// the page's address for the browser. SCRIPT defaults to session.txt beside this file; --random plays STEPS steps drawn from the seed
// instead (a longer hunt, run on demand). Played from session.txt with seed 1, every view must also
// give the report stored in expected_session.txt, so that a fault all views share fails too;
// --write-expected writes that report anew from this run, once the views agree. The views are found through KELMORA_CONFORM_DESKTOP (the
// Qt program's conformance build), KELMORA_CONFORM_EXE (the .exe's, run by $KELMORA_WINE in the WINEPREFIX
// and on the DISPLAY of the environment) and KELMORA_CONFORM_SITE (a site with the wasm's); the Bin
// they all play is KELMORA_CONFORM_BIN.
import { existsSync, readFileSync, writeFileSync } from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { isDeepStrictEqual } from 'node:util';

import { partingFromStored, writeStored } from './stored_report.mjs';
import { playFolder, sleep, startDesktop, startWeb, startWindows, until } from './views.mjs';

const kHere = path.dirname(fileURLToPath(import.meta.url));
const kSettleLimit = 20000;
const kStored = path.join(kHere, 'expected_session.txt');

// A step of the script: `answer`, `wrong`, `answer-then-wrong` (the wrong one clicked during the
// right one's blink), `digit` (the key of the answer), `click NAME`, `dblclick NAME`, `hover NAME`,
// `point X Y` (the pointer to a point of the client area), `key KEYSYM`, `menu INDEX`, and
// `finish-round` (as many right answers as the round still needs). Every step must change the
// window, but a step written after `unchanged` must leave it exactly as it was.
export function parseScript(text) {
  return text
    .split('\n')
    .map((line) => line.replace(/#.*/, '').trim())
    .filter(Boolean)
    .map((line) => line.split(/\s+/));
}

// Whether a step changed the window as it was meant to: a message when it did not, null when it did.
export function missedIntent(step, before, after) {
  if (step[0] === 'see') return null;  // a check, which is meant neither to change nor to keep
  const changed = differences(before, after);
  if (step[0] === 'unchanged') {
    return changed.length ? `it was meant to change nothing, and changed ${changed.slice(0, 8).join(', ')}` : null;
  }
  return changed.length ? null : 'it was meant to change the window, and changed nothing';
}

const control = (report, name) => {
  const c = report.controls.find((k) => k.name === name);
  if (!c) throw new Error(`no control ${name} in the report`);
  return c;
};
// A label's width follows its caption in each view's fonts: its start is inside it on every view.
const centre = (c) =>
  c.name.startsWith('Label')
    ? [c.left + 6, c.top + Math.floor(c.height / 2)]
    : [c.left + Math.floor(c.width / 2), c.top + Math.floor(c.height / 2)];

function quotientOnShow(report) {
  const parts = control(report, 'Panel1').caption.match(/^\s*(\d+) : (\d) =\s*$/);
  if (!parts) throw new Error(`the problem panel shows '${control(report, 'Panel1').caption}'`);
  return Number(parts[1]) / Number(parts[2]);
}

// The first tile on show, in the board's order, whose caption is `wanted` (or is not, with `not`).
function tileShowing(report, test) {
  for (let i = 1; i <= 25; ++i) {
    const tile = control(report, `xpButton${i}`);
    if (tile.visible && /^\d$/.test(tile.caption.trim()) && test(Number(tile.caption))) return tile;
  }
  return null;
}

// Clicks the centre of `c`; a step with no tile to click fails, as it cannot do what it is for.
const clickOn = (view, c, what) => {
  if (!c) throw new Error(`no tile on show is ${what}`);
  return view.click(...centre(c));
};

async function act(view, report, [verb, ...args]) {
  switch (verb) {
    case 'unchanged':
      return act(view, report, args);
    case 'answer':
      return clickOn(view, tileShowing(report, (n) => n === quotientOnShow(report)), 'the answer');
    case 'wrong':
      return clickOn(view, tileShowing(report, (n) => n !== quotientOnShow(report)), 'a wrong answer');
    case 'answer-then-wrong': {
      const right = tileShowing(report, (n) => n === quotientOnShow(report));
      const wrong = tileShowing(report, (n) => n !== quotientOnShow(report) && n !== Number(right?.caption));
      if (!wrong) throw new Error('no tile on show is a wrong answer');
      await clickOn(view, right, 'the answer');
      await sleep(150);  // within the right answer's blink of 600 ms
      return clickOn(view, wrong, 'a wrong answer');
    }
    case 'digit':
      return view.key(String(quotientOnShow(report)));
    case 'click':
      return view.click(...centre(control(report, args[0])));
    case 'dblclick':
      return view.doubleClick(...centre(control(report, args[0])));
    case 'hover':
      return view.pointer(...centre(control(report, args[0])));
    case 'point':
      return view.pointer(Number(args[0]), Number(args[1]));
    case 'key':
      return view.key(args[0]);
    case 'menu':
      return view.menuItem(Number(args[0]));
    case 'see':  // a check, not an action: the control is on show
      if (!control(report, args[0]).visible) throw new Error(`${args[0]} is not on show`);
      return undefined;
    default:
      throw new Error(`no such step: ${verb}`);
  }
}

// The victory caption's colour while it flashes, which each view reaches at its own moment, is
// left out of a report.
const flashing = (t) => t.enabled && t.name === 'Timer4' && t.interval === 400;
function withoutFlash(report) {
  if (!report?.timers?.some(flashing)) return report;
  const victory = report.controls.find((c) => c.name === 'Label8');
  if (victory) {
    delete victory.font?.color;
    delete victory.drawn;
  }
  return report;
}

// The state once nothing moves: no blink, reveal or deal-in running (the victory's flashing never
// ends and is left out), and the same report three times in a row.
async function settled(view) {
  let before = null;
  let last = null;
  let moving = [];
  let same = 0;
  const end = Date.now() + kSettleLimit;
  while (Date.now() < end) {
    const report = withoutFlash(await view.report());
    moving = (report?.timers ?? []).filter((t) => t.enabled && !flashing(t));
    if (report && moving.length === 0 && isDeepStrictEqual(report, last)) {
      if (++same >= 3) return report;
    } else {
      same = 0;
    }
    [before, last] = [last, report];
    await sleep(100);
  }
  const running = moving.map((t) => `${t.name} every ${t.interval} ms`).join(', ') || 'none';
  const changed = before && last ? differences(before, last) : [];
  throw new Error(`${view.name}: the window did not come to rest within ${kSettleLimit} ms (timers running: ` +
    `${running}; changing: ${changed.slice(0, 5).join(', ') || 'nothing'})`);
}

// Plays the steps through one view; the state after its start and after each step, as
// { step, state }. `finish-round` stands for as many right answers as the round still needs: it
// fails when the round is over already or when no tile on show answers before it is.
export async function play(start, steps) {
  const view = await start();
  try {
    await until(async () => {
      const r = await view.report();
      return r && /=/.test(control(r, 'Panel1').caption) ? r : null;
    }, 60000, `${view.name}: the first problem`);
    // A click on the background first, as a child's first touch: the window is active from then on.
    await view.click(12, 40);
    const reports = [{ step: 'the start', state: await settled(view) }];
    const run = async (step, name = step.join(' ')) => {
      try {
        const before = reports.at(-1).state;
        await act(view, before, step);
        const after = await settled(view);
        const missed = missedIntent(step, before, after);
        if (missed) throw new Error(missed);
        reports.push({ step: name, state: after });
      } catch (error) {
        const shown = reports.at(-1).state.controls.filter((c) => c.visible && /^(xpButton|Panel1$)/.test(c.name));
        error.message = `${view.name}, step ${reports.length} (${name}): ${error.message}; on show: ${shown
          .map((c) => `${c.name} '${c.caption}'`)
          .join(', ')}`;
        throw error;
      }
    };
    for (const step of steps) {
      if (step[0] !== 'finish-round') await run(step);
      else {
        const rights = () => control(reports.at(-1).state, 'Gauge2');
        if (rights().progress >= rights().max) {
          throw new Error(`${view.name}, step ${reports.length} (finish-round): the round has all its ` +
            `${rights().max} right answers already, there is nothing to finish`);
        }
        while (rights().progress < rights().max) {
          const [was, problem] = [rights().progress, control(reports.at(-1).state, 'Panel1').caption];
          await run(['answer'], 'finish-round: answer');
          if (rights().progress !== was + 1) {
            throw new Error(`${view.name}, step ${reports.length - 1} (finish-round): the answer to '${problem}' ` +
              `left ${rights().progress} of ${rights().max} right answers, where it was meant to count one more`);
          }
        }
      }
    }
    return reports;
  } finally {
    await view.stop();
  }
}

// Where two reports differ, as "path: a ≠ b" lines.
export function differences(a, b, where = '') {
  if (isDeepStrictEqual(a, b)) return [];
  if (typeof a !== 'object' || typeof b !== 'object' || a === null || b === null) {
    return [`${where || '.'}: ${JSON.stringify(a)} ≠ ${JSON.stringify(b)}`];
  }
  const keys = new Set([...Object.keys(a), ...Object.keys(b)]);
  return [...keys].flatMap((k) => {
    const name = Array.isArray(a) && a[k]?.name ? a[k].name : k;
    return differences(a[k], b[k], `${where}.${name}`);
  });
}

// A script of `count` steps drawn from `seed`.
export function randomScript(seed, count) {
  let state = seed >>> 0 || 1;
  const next = (n) => {
    state ^= state << 13;
    state >>>= 0;
    state ^= state >>> 17;
    state ^= state << 5;
    state >>>= 0;
    return state % n;
  };
  const tiles = Array.from({ length: 26 }, (_, i) => `xpButton${i + 1}`);
  const kinds = [
    () => ['answer'], () => ['answer'], () => ['answer'], () => ['wrong'], () => ['answer-then-wrong'],
    () => ['digit'], () => ['click', tiles[next(26)]], () => ['dblclick', tiles[next(26)]],
    () => ['hover', ['Label1', 'Label2', 'Label3', 'Label4', 'Label5', 'xpButton5'][next(6)]],
    () => ['key', ['Tab', 'shift+Tab', 'Return', 'space', String(1 + next(9))][next(5)]],
    () => ['menu', String(next(3))], () => ['click', 'xpButton26'],
  ];
  return Array.from({ length: count }, () => kinds[next(kinds.length)]());
}

async function main() {
  const args = process.argv.slice(2);
  const option = (name, fallback) => {
    const at = args.indexOf(name);
    return at < 0 ? fallback : args.splice(at, 2)[1];
  };
  const views = option('--views', 'desktop,windows,web').split(',');
  const seed = Number(option('--seed', '1'));
  const randomSteps = option('--random', null);
  const course = option('--course', '');
  const writeExpected = args.includes('--write-expected');
  if (writeExpected) args.splice(args.indexOf('--write-expected'), 1);
  // The stored report is of one session: the script beside this file, played with seed 1.
  const storedSession = !randomSteps && args.length === 0 && seed === 1 && !course;
  if (writeExpected && !storedSession) throw new Error('--write-expected writes the report of session.txt with seed 1 only');
  const steps = randomSteps
    ? randomScript(seed, Number(randomSteps))
    : parseScript(readFileSync(args[0] ?? path.join(kHere, 'session.txt'), 'utf8'));
  const bin = process.env.KELMORA_CONFORM_BIN;
  const starts = {
    desktop: (folder) => () => startDesktop(process.env.KELMORA_CONFORM_DESKTOP, folder),
    windows: (folder) => () => startWindows(process.env.KELMORA_CONFORM_EXE, folder),
    web: () => () => startWeb(process.env.KELMORA_CONFORM_SITE, seed, course),
  };
  process.env.KELMORA_SEED = String(seed);

  const played = {};
  for (const name of views) {
    const { folder, remove } = playFolder(bin, course);
    try {
      played[name] = await play(starts[name](folder), steps);
      console.log(`${name}: ${steps.length} steps played`);
    } finally {
      remove();
    }
  }
  if (process.env.KELMORA_CONFORM_KEEP) writeFileSync(process.env.KELMORA_CONFORM_KEEP, JSON.stringify(played));

  const [first, ...others] = views;
  let failed = false;
  for (const other of others) {
    const [a, b] = [played[first], played[other]];
    for (let i = 0; i < Math.max(a.length, b.length); ++i) {
      if (!a[i] || !b[i] || a[i].step !== b[i].step) {
        console.log(`${first} and ${other} went different ways at step ${i}: ${a[i]?.step} / ${b[i]?.step}`);
        failed = true;
        break;
      }
      const found = differences(a[i].state, b[i].state);
      if (found.length === 0) continue;
      console.log(`${first} and ${other} differ after step ${i} (${a[i].step}):\n  ${found.slice(0, 20).join('\n  ')}`);
      failed = true;
      break;
    }
  }
  if (failed) process.exit(1);
  console.log(`The views ${views.join(', ')} agree after every one of ${steps.length} steps`);

  if (!storedSession) {
    console.log('This session has no stored report to be compared with');
  } else if (writeExpected) {
    writeStored(kStored, played[first]);
    console.log(`Wrote ${path.relative(process.cwd(), kStored)}: read it through before it is committed`);
  } else if (!existsSync(kStored)) {
    console.log(`There is no stored report ${path.relative(process.cwd(), kStored)}: run with --write-expected and read it through`);
    process.exit(1);
  } else {
    for (const name of views) {
      const parting = partingFromStored(kStored, played[name]);
      if (parting === null) continue;
      console.log(`${name} parts from the stored report (${path.relative(process.cwd(), kStored)}) at ${parting}`);
      failed = true;
    }
    if (failed) process.exit(1);
    console.log(`Every view gives the stored report, ${played[first].length} blocks`);
  }
}

if (process.argv[1] === fileURLToPath(import.meta.url)) await main();
