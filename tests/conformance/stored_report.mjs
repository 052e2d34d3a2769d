// The session's expected report, kept in the repository for its fixed seed: a session's reports
// written as text a person can read and check, one block per step (the window in full after the
// start, then what each step changed), and a session compared with it block by block.
import { readFileSync, writeFileSync } from 'node:fs';

// The fields of a control in the order a reader looks for them; any other follows in name order.
const kFirst = [
  'caption', 'line1', 'line2', 'visible', 'drawn.visible', 'font.color', 'drawn.text', 'color', 'progress', 'max',
  'fore', 'hint', 'left', 'top', 'width', 'height', 'enabled', 'tabStop', 'active', 'focused', 'hovered', 'pressed',
];

const value = (v) => (typeof v === 'string' ? JSON.stringify(v) : String(v));

// An object's fields as [path, value] pairs, nested objects flattened as `font.color`.
function flat(object, prefix = '') {
  return Object.entries(object).flatMap(([key, v]) =>
    v !== null && typeof v === 'object' ? flat(v, `${prefix}${key}.`) : [[`${prefix}${key}`, value(v)]],
  );
}

function ordered(pairs) {
  const rank = (key) => (kFirst.includes(key) ? kFirst.indexOf(key) : kFirst.length);
  return pairs.sort(([a], [b]) => rank(a) - rank(b) || (a < b ? -1 : a > b ? 1 : 0));
}

// One report as its parts, each named and with its fields in order: the form itself, then every
// control in creation order, the menu items and the timers.
function parts(report) {
  const { controls, menu, timers, ...form } = report;
  const named = (list, kind) =>
    list.map(({ name, ...fields }) => ({ name: kind ? `${kind} ${name}` : name, fields: ordered(flat(fields)) }));
  return [{ name: 'form', fields: ordered(flat(form)) }, ...named(controls), ...named(menu, 'menu'), ...named(timers, 'timer')];
}

// The lines of one step: after the start, every part on a line; after a step, each field that
// changed, as "was → now".
function stepLines(before, after) {
  if (!before) return parts(after).map((p) => `${p.name}: ${p.fields.map(([k, v]) => `${k}=${v}`).join(' ')}`);
  const was = new Map(parts(before).flatMap((p) => p.fields.map(([k, v]) => [`${p.name}.${k}`, v])));
  const lines = parts(after).flatMap((p) =>
    p.fields.flatMap(([k, v]) => {
      const at = `${p.name}.${k}`;
      const old = was.get(at) ?? '(none)';
      was.delete(at);
      return old === v ? [] : [`${at}: ${old} → ${v}`];
    }),
  );
  lines.push(...[...was].map(([at, old]) => `${at}: ${old} → (none)`));
  return lines.length ? lines : ['(nothing changes)'];
}

// A played session, [{ step, state }], as blocks of { heading, lines }.
export function reportBlocks(played) {
  return played.map(({ step, state }, i) => ({
    heading: `== ${i} ${step}`,
    lines: stepLines(i > 0 ? played[i - 1].state : null, state),
  }));
}

const kPreamble = [
  '# The session of session.txt with seed 1 as every view must play it: the window in full after the',
  '# start, then after each step what changed, as "was → now" ("drawn" is what the view itself drew).',
  '# Colours are written as the form holds them, blue first; "000008" is the system\'s window text,',
  '# which the theme draws black. Written only by tests/conformance/run --write-expected, and read',
  '# through by hand whenever it changes.',
];

export function writeStored(file, played) {
  const text = reportBlocks(played).map((b) => [b.heading, ...b.lines].join('\n'));
  writeFileSync(file, `${kPreamble.join('\n')}\n\n${text.join('\n\n')}\n`);
}

function readStored(file) {
  const blocks = [];
  for (const line of readFileSync(file, 'utf8').split('\n')) {
    if (line.startsWith('== ')) blocks.push({ heading: line, lines: [] });
    else if (blocks.length && line !== '') blocks.at(-1).lines.push(line);
  }
  return blocks;
}

// Where a played session first parts from the stored report: the step and the lines that differ
// ("-" as stored, "+" as played), or null when it follows it to the end.
export function partingFromStored(file, played) {
  const stored = readStored(file);
  const blocks = reportBlocks(played);
  for (let i = 0; i < Math.max(stored.length, blocks.length); ++i) {
    const [want, got] = [stored[i], blocks[i]];
    if (!want || !got) {
      return `the stored report has ${stored.length} steps, the session played ${blocks.length}; ` +
        `the first without a match: ${(want ?? got).heading}`;
    }
    const lost = want.lines.filter((l) => !got.lines.includes(l));
    const extra = got.lines.filter((l) => !want.lines.includes(l));
    if (want.heading === got.heading && lost.length === 0 && extra.length === 0) continue;
    const step = want.heading === got.heading ? want.heading.slice(3) : `${i}: stored ${want.heading}, played ${got.heading}`;
    return [`step ${step}`, ...lost.map((l) => `- ${l}`), ...extra.map((l) => `+ ${l}`)].join('\n  ');
  }
  return null;
}
