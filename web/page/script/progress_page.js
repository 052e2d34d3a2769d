// The teacher's report of the children's records kept on this device: the game's page of it shown
// over the window, printed, its CSV downloaded; a child's record or every record erased; progress
// kept on this device or not. Nothing of it leaves the device. `open()` is the entry a teacher's
// page calls; the teacher's bar beside the window gets a button for it.

import { toGame } from './protocol.js';
import { progressWords } from './progress_words.js';

// The report of the game in `worker`; `answered` takes the game's answers (toPage.progress).
export function createProgressReport({ document, worker }) {
  const waiting = new Map();
  let asked = 0;
  let dialog = null;
  const parts = {};
  let csv = '';

  // Asks the game, which answers with its report as it is after what was asked.
  function ask(what) {
    const id = ++asked;
    worker.postMessage({ kind: toGame.progress, id, ...what });
    return new Promise((done) => waiting.set(id, done));
  }

  function make() {
    const element = (tag, properties = {}, parent = dialog) => parent.appendChild(Object.assign(document.createElement(tag), properties));
    dialog = document.body.appendChild(Object.assign(document.createElement('dialog'), { id: 'progressDialog' }));
    dialog.setAttribute('aria-labelledby', 'progressTitle');
    parts.title = element('h2', { id: 'progressTitle' });
    const buttons = element('div', { id: 'progressButtons' });
    parts.keepLabel = element('label', {}, buttons);
    parts.keep = element('input', { type: 'checkbox', id: 'progressKeepHere' }, parts.keepLabel);
    parts.keepWords = element('span', {}, parts.keepLabel);
    parts.print = element('button', { type: 'button', id: 'progressPrint' }, buttons);
    parts.csv = element('button', { type: 'button', id: 'progressCsv' }, buttons);
    parts.child = element('select', { id: 'progressChild' }, buttons);
    parts.eraseChild = element('button', { type: 'button', id: 'progressEraseChild' }, buttons);
    parts.eraseAll = element('button', { type: 'button', id: 'progressEraseAll' }, buttons);
    parts.close = element('button', { type: 'button', id: 'progressClose' }, buttons);

    parts.print.addEventListener('click', () => frame().contentWindow.print());
    parts.csv.addEventListener('click', () => {
      const link = document.createElement('a');
      link.href = URL.createObjectURL(new Blob([csv], { type: 'text/csv;charset=utf-8' }));
      link.download = 'kelmora-progress.csv';
      link.click();
      setTimeout(() => URL.revokeObjectURL(link.href), 0);
    });
    parts.keep.addEventListener('change', () => ask({ ask: 'keepHere', keep: parts.keep.checked }).then(show));
    parts.eraseChild.addEventListener('click', () => {
      const option = parts.child.selectedOptions[0];
      if (option && document.defaultView.confirm(progressWords(document).sureChild(option.textContent))) {
        ask({ ask: 'eraseChild', name: option.value }).then(show);
      }
    });
    parts.eraseAll.addEventListener('click', () => {
      if (document.defaultView.confirm(progressWords(document).sureAll)) ask({ ask: 'eraseAll' }).then(show);
    });
    parts.close.addEventListener('click', () => dialog.close());
    dialog.addEventListener('close', letFrameGo);
    // Before the window is left: once it goes to a process of its own, pagehide comes too late.
    document.defaultView.addEventListener('beforeunload', letFrameGo);
    document.defaultView.addEventListener('pagehide', letFrameGo);
  }

  // The game's page, which runs no script; the frame only lets the page print it. It is made as the
  // report opens and let go of as it closes, and as the page is left: a frame of its own left in
  // the window keeps Firefox from loading an isolated window afresh.
  function frame() {
    if (!parts.frame) {
      parts.frame = Object.assign(document.createElement('iframe'), { id: 'progressFrame' });
      parts.frame.setAttribute('sandbox', 'allow-same-origin allow-modals');
      parts.title.after(parts.frame);
    }
    return parts.frame;
  }

  function letFrameGo() {
    parts.frame?.remove();
    parts.frame = null;
  }

  // The game's answer: its page, its CSV, the children kept and whether progress is kept here.
  function show({ html, csv: rows, names, keptHere }) {
    const w = progressWords(document);
    csv = rows;
    frame().srcdoc = html;
    frame().title = w.title;
    parts.title.textContent = w.title;
    parts.keepWords.textContent = w.keepHere;
    parts.keep.checked = keptHere;
    parts.print.textContent = w.print;
    parts.csv.textContent = w.csv;
    parts.child.setAttribute('aria-label', w.child);
    parts.child.replaceChildren(...[...names, ''].map((name) => Object.assign(document.createElement('option'), {
      value: name,
      textContent: name === '' ? w.noName : name,
    })));
    parts.eraseChild.textContent = w.eraseChild;
    parts.eraseAll.textContent = w.eraseAll;
    parts.close.textContent = w.close;
  }

  const report = {
    // Opens the report over the window, as the game has it now.
    async open() {
      if (!dialog) make();
      show(await ask({ ask: 'report' }));
      if (!dialog.open) dialog.showModal();
      parts.print.focus();
    },
    answered({ id, ...answer }) {
      waiting.get(id)?.(answer);
      waiting.delete(id);
    },
    // A button for the report in the teacher's bar beside the window (#teacher), in the page's language.
    offerInTeacherBar() {
      const bar = document.getElementById('teacher');
      const button = bar.appendChild(Object.assign(document.createElement('button'), { type: 'button', id: 'progressOpen' }));
      const retext = () => { button.textContent = progressWords(document).open; };
      retext();
      new document.defaultView.MutationObserver(retext).observe(document.documentElement, { attributes: true, attributeFilter: ['lang'] });
      button.addEventListener('click', () => report.open());
    },
  };
  return report;
}
