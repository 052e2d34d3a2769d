// The page's offer of a teacher's own pictures and melodies, beside the game's window: a folder or a
// zip, chosen or dropped on the page, handed to the game's worker, which keeps the set; what was
// found, shown before play; and the way back to the site's own pictures. A new set starts a new game.

import { classLinkOffer } from './class_link_offer.js';
import { toGame } from './protocol.js';
import { words } from './teacher_words.js';

// A chosen folder's files, for the game's worker: each with its path below the folder chosen, as the
// browser gives it.
function chosenFolder(files) {
  return { files: [...files].map((file) => ({ path: file.webkitRelativePath || file.name, file })) };
}

// Dropped folders and files, walked down to their files; one zip dropped alone is read as a zip.
// What was dropped is taken from the drop at once, while the browser still lets the page read it.
async function chosenDrop(dataTransfer) {
  const entries = [...dataTransfer.items].map((item) => item.webkitGetAsEntry?.() ?? null);
  const files = [...dataTransfer.files];
  if (files.length === 1 && /\.zip$/i.test(files[0].name) && !entries[0]?.isDirectory) return { zip: files[0] };
  if (!entries.some(Boolean)) return chosenFolder(files);
  const found = [];
  const walk = async (entry) => {
    if (entry.isFile) {
      found.push({ path: entry.fullPath.replace(/^\//, ''), file: await new Promise((done, fail) => entry.file(done, fail)) });
      return;
    }
    const reader = entry.createReader();
    for (;;) {
      const batch = await new Promise((done, fail) => reader.readEntries(done, fail));
      if (batch.length === 0) break;
      for (const child of batch) await walk(child);
    }
  };
  for (const entry of entries) if (entry) await walk(entry);
  return { files: found };
}

// Offers the set on the page `document` of the window `view`: what a teacher chooses goes to the
// game's worker through `post(message)`. Gives what the page does with the worker's answers: the set
// in use once known (`inUse`), a take's progress (`reading`), its end (`taken`, `refused`).
export function offerTeacherSet({ document, view, post }) {
  const element = (id) => document.getElementById(id);
  const bar = element('teacher');
  const folderInput = element('teacherFolder');
  const zipInput = element('teacherZip');
  const inUseLine = element('teacherInUse');
  const backButton = element('teacherBack');
  const report = element('teacherReport');
  const doneButton = element('teacherDone');
  const windowEl = element('window');

  // The set in use, as the worker last said; the dialog's state: 'reading' (it cannot be closed),
  // 'taken' (closing it starts a new game on the new set), 'refused' (closing it changes nothing).
  let inUse = null;
  let state = null;

  const text = (id, said) => { element(id).textContent = said; };

  function sayInUse() {
    inUseLine.hidden = backButton.hidden = !inUse;
    if (inUse) inUseLine.textContent = words().inUse(inUse.pictures, inUse.sounds);
  }

  function retext() {
    const w = words();
    text('teacherFolderLabel', w.folder);
    text('teacherZipLabel', w.zip);
    text('teacherBack', w.back);
    text('teacherTitle', w.title);
    // The teachers' page for a class link, in the game's language.
    text('teacherClassLink', classLinkOffer(document.documentElement.lang));
    element('teacherClassLink').href = `class_link.html?lang=${document.documentElement.lang}`;
    bar.setAttribute('aria-label', w.title);
    sayInUse();
    place();
  }

  // Below the window where the viewport leaves room there, else beside it; where the window fills the
  // viewport there is no room outside it, and a folder or a zip can still be dropped on the page.
  function place() {
    if (!windowEl.classList.contains('shown')) return;
    const box = windowEl.getBoundingClientRect();
    const width = document.documentElement.clientWidth;
    const height = document.documentElement.clientHeight;
    const margin = 8;
    bar.hidden = false;
    bar.className = 'below';
    bar.style.maxWidth = `${width - 2 * margin}px`;
    const below = height - box.bottom;
    if (below >= bar.offsetHeight + 2 * margin) {
      bar.style.left = `${(width - bar.offsetWidth) / 2}px`;
      bar.style.top = `${box.bottom + (below - bar.offsetHeight) / 2}px`;
      return;
    }
    bar.className = 'beside';
    const beside = width - box.right;
    bar.style.maxWidth = `${beside - 2 * margin}px`;
    if (beside < 120 + 2 * margin || bar.offsetHeight > height - 2 * margin) {
      bar.hidden = true;
      return;
    }
    bar.style.left = `${box.right + (beside - bar.offsetWidth) / 2}px`;
    bar.style.top = `${Math.max(margin, box.bottom - bar.offsetHeight - margin)}px`;
  }

  function show(what, said, notUsed = []) {
    state = what;
    const w = words();
    text('teacherSaid', said);
    const list = element('teacherNotUsed');
    list.replaceChildren(...notUsed.map(({ name, why, said: gameSaid, mib }) => {
      // The game's own words, less the file's name, which the line starts with.
      const reason = why === 'refused' ? gameSaid.replace(/^Cannot (?:play|open) file ".*?"\. /, '')
        : typeof w.why[why] === 'function' ? w.why[why](mib) : w.why[why];
      return Object.assign(document.createElement('li'), { textContent: `${name}: ${reason}` });
    }));
    element('teacherNotUsedHeading').hidden = list.hidden = notUsed.length === 0;
    text('teacherNotUsedHeading', w.notUsed);
    doneButton.hidden = what === 'reading';
    doneButton.textContent = what === 'taken' ? w.play : w.ok;
    if (!report.open) report.showModal();
    if (what !== 'reading') doneButton.focus();
  }

  // Why the worker took nothing: one of the set's refusals, or 'failed' with the error's `message`.
  function refusal({ why, need, entry, message }) {
    const w = words();
    if (why === 'failed') return w.refused.failed(message);
    const said = { quota: () => w.refused.quota(Math.ceil(need / 1e6)), bomb: () => w.refused.bomb(entry) }[why]?.() ?? w.refused[why];
    return `${said} ${w.stays}`;
  }

  // Hands what was chosen or dropped to the game's worker, which keeps it as the set in use when the
  // game can use any of it, and says what it found, or why it took nothing.
  async function take(chosen) {
    if (state === 'reading') return;
    show('reading', words().reading(0, 0));
    try {
      post({ kind: toGame.takeSet, chosen: await chosen });
    } catch (error) {
      console.error(error);
      show('refused', refusal({ why: 'failed', message: error?.message ?? error }));
    }
  }

  retext();
  new MutationObserver(retext).observe(document.documentElement, { attributes: true, attributeFilter: ['lang'] });
  new MutationObserver(place).observe(windowEl, { attributes: true, attributeFilter: ['class', 'style'] });
  view.addEventListener('resize', place);

  folderInput.addEventListener('change', () => {
    if (folderInput.files.length) take(chosenFolder(folderInput.files));
    folderInput.value = '';
  });
  zipInput.addEventListener('change', () => {
    if (zipInput.files.length) take({ zip: zipInput.files[0] });
    zipInput.value = '';
  });
  backButton.addEventListener('click', () => post({ kind: toGame.forgetSet }));
  doneButton.addEventListener('click', () => report.close());
  report.addEventListener('cancel', (event) => {
    if (state === 'reading') event.preventDefault();
  });
  // The new set is played from a new game, as the game is started afresh on another Bin folder.
  report.addEventListener('close', () => {
    if (state === 'taken') view.location.reload();
    state = null;
  });

  // A folder or a zip dropped anywhere on the page.
  const carriesFiles = (event) => event.dataTransfer?.types.includes('Files');
  view.addEventListener('dragover', (event) => {
    if (!carriesFiles(event)) return;
    event.preventDefault();
    event.dataTransfer.dropEffect = 'copy';
  });
  view.addEventListener('drop', (event) => {
    if (!carriesFiles(event)) return;
    event.preventDefault();
    take(chosenDrop(event.dataTransfer));
  });

  return {
    inUse(set) {
      inUse = set;
      sayInUse();
    },
    reading: (done, all) => text('teacherSaid', words().reading(done, all)),
    taken(set) {
      // Kept through the browser's clearing of sites not visited for a while, where it asks.
      view.navigator.storage?.persist?.().catch(() => {});
      show('taken', words().count(set.pictures, set.sounds), set.notUsed);
    },
    refused: (refused) => show('refused', refusal(refused), refused.notUsed ?? []),
  };
}
