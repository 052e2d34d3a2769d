// The page's offer of a teacher's own pictures and melodies, beside the game's window: a folder or a
// zip, chosen or dropped on the page; what was found, shown before play; and the way back to the
// site's own pictures. A new set starts a new game.

import { classLinkOffer } from './class_link_offer.js';
import { SetRefused } from './teacher_found.js';
import { droppedItems, folderItems, teacherSet, zipItems } from './teacher_set.js';
import { words } from './teacher_words.js';

const bar = document.getElementById('teacher');
const folderInput = document.getElementById('teacherFolder');
const zipInput = document.getElementById('teacherZip');
const inUseLine = document.getElementById('teacherInUse');
const backButton = document.getElementById('teacherBack');
const report = document.getElementById('teacherReport');
const doneButton = document.getElementById('teacherDone');
const windowEl = document.getElementById('window');

// The dialog's state: 'reading' (it cannot be closed), 'taken' (closing it starts a new game on the
// new set), 'refused' (closing it changes nothing).
let state = null;

function text(id, words) {
  document.getElementById(id).textContent = words;
}

function sayInUse() {
  const set = teacherSet.inUse;
  const w = words();
  inUseLine.hidden = backButton.hidden = !set;
  if (set) inUseLine.textContent = w.inUse(set.pictures, set.sounds);
}

function retext() {
  const w = words();
  text('teacherFolderLabel', w.folder);
  text('teacherZipLabel', w.zip);
  text('teacherBack', w.back);
  text('teacherTitle', w.title);
  // The teachers' page for a class link, in the game's language.
  text('teacherClassLink', classLinkOffer(document.documentElement.lang));
  document.getElementById('teacherClassLink').href = `class_link.html?lang=${document.documentElement.lang}`;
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
  const list = document.getElementById('teacherNotUsed');
  list.replaceChildren(...notUsed.map(({ name, why, said: gameSaid, mib }) => {
    // The game's own words, less the file's name, which the line starts with.
    const reason = why === 'refused' ? gameSaid.replace(/^Cannot (?:play|open) file ".*?"\. /, '')
      : typeof w.why[why] === 'function' ? w.why[why](mib) : w.why[why];
    return Object.assign(document.createElement('li'), { textContent: `${name}: ${reason}` });
  }));
  document.getElementById('teacherNotUsedHeading').hidden = list.hidden = notUsed.length === 0;
  text('teacherNotUsedHeading', w.notUsed);
  doneButton.hidden = what === 'reading';
  doneButton.textContent = what === 'taken' ? w.play : w.ok;
  if (!report.open) report.showModal();
  if (what !== 'reading') doneButton.focus();
}

function refusal(error) {
  const w = words();
  if (!(error instanceof SetRefused)) {
    console.error(error);
    return w.refused.failed(error?.message ?? error);
  }
  const said = {
    quota: () => w.refused.quota(Math.ceil(error.need / 1e6)),
    bomb: () => w.refused.bomb(error.entry),
  }[error.why]?.() ?? w.refused[error.why];
  return `${said} ${w.stays}`;
}

// Reads what was chosen or dropped, keeps it as the set in use when the game can use any of it,
// and says what it found, or why it took nothing.
async function take(items) {
  if (state === 'reading') return;
  show('reading', words().reading(0, 0));
  try {
    const set = await teacherSet.take(items, (done, all) => text('teacherSaid', words().reading(done, all)));
    show('taken', words().count(set.pictures, set.sounds), set.notUsed);
  } catch (error) {
    show('refused', refusal(error), error?.notUsed ?? []);
  }
}

export function offerTeacherSet() {
  retext();
  new MutationObserver(retext).observe(document.documentElement, { attributes: true, attributeFilter: ['lang'] });
  new MutationObserver(place).observe(windowEl, { attributes: true, attributeFilter: ['class', 'style'] });
  window.addEventListener('resize', place);
  teacherSet.known.then(sayInUse);

  folderInput.addEventListener('change', () => {
    if (folderInput.files.length) take(folderItems(folderInput.files));
    folderInput.value = '';
  });
  zipInput.addEventListener('change', () => {
    if (zipInput.files.length) take(zipItems(zipInput.files[0]));
    zipInput.value = '';
  });
  backButton.addEventListener('click', async () => {
    await teacherSet.forget();
    location.reload();
  });
  doneButton.addEventListener('click', () => report.close());
  report.addEventListener('cancel', (event) => {
    if (state === 'reading') event.preventDefault();
  });
  // The new set is played from a new game, as the game is started afresh on another Bin folder.
  report.addEventListener('close', () => {
    if (state === 'taken') location.reload();
    state = null;
  });

  // A folder or a zip dropped anywhere on the page.
  const carriesFiles = (event) => event.dataTransfer?.types.includes('Files');
  window.addEventListener('dragover', (event) => {
    if (!carriesFiles(event)) return;
    event.preventDefault();
    event.dataTransfer.dropEffect = 'copy';
  });
  window.addEventListener('drop', (event) => {
    if (!carriesFiles(event)) return;
    event.preventDefault();
    take(droppedItems(event.dataTransfer));
  });
}
