// Starts the teachers' page for a class link: the divisors and settings a teacher ticks become a
// course, written by the game's own grammar in the game's worker; the page shows the class link (the
// site's address, "#" and the course), its QR code, the course in the game's words, and copies the
// link, prints the sheet for the class and saves the course file for the desktop and Windows.

import { classLinkWords, firstLanguage, kLanguages } from './class_link_words.js';
import { createCourseAsking } from './course_asking.js';
import { drawQrCode } from './qr_drawing.js';

const element = (id) => document.getElementById(id);
const asking = createCourseAsking(new Worker('worker.js', { name: 'courses' }));
const site = new URL('./', location.href).href;

let lang = firstLanguage(new URLSearchParams(location.search).get('lang'), navigator.languages ?? [navigator.language]);
let divisors = [];       // ticked, in the order they are played
const chosen = new Set();  // the settings at their second value
let said = null;         // what the game last said of the course
let link = '';
let asked = 0;

function text(id, words) {
  element(id).textContent = words;
}

function retext() {
  const w = classLinkWords(lang);
  document.documentElement.lang = lang;
  document.title = `Kelmora: ${w.title}`;
  for (const button of element('languages').children) button.setAttribute('aria-pressed', String(button.dataset.lang === lang));
  for (const [id, key] of [['backToGame', 'back'], ['title', 'title'], ['divisorsLegend', 'divisorsLegend'],
    ['settingsLegend', 'settingsLegend'], ['copy', 'copy'], ['print', 'print'], ['save', 'save'],
    ['saveWhere', 'saveWhere'], ['sheetHow', 'sheetHow']]) text(id, w[key]);
  element('qr').setAttribute('aria-label', w.qr);
  element('copied').hidden = true;
}

function showTicks() {
  for (const label of element('divisors').children) {
    const divisor = Number(label.dataset.divisor);
    const place = divisors.indexOf(divisor);
    label.querySelector('input').checked = place >= 0;
    label.classList.toggle('ticked', place >= 0);
    label.querySelector('.place').textContent = place >= 0 ? String(place + 1) : '';
  }
  for (const label of element('settings').children) {
    const on = chosen.has(label.dataset.setting);
    label.querySelector('input').checked = on;
    label.classList.toggle('ticked', on);
  }
  text('order', classLinkWords(lang).order(divisors));
}

function show() {
  for (const label of element('settings').children) {
    label.querySelector('span').textContent = said.settings.find((s) => s.name === label.dataset.setting)?.label ?? '';
  }
  element('fault').hidden = !said.fault;
  element('made').hidden = Boolean(said.fault);
  text('fault', said.fault);
  if (said.fault) return;
  link = site + (said.text ? `#${said.text}` : '');
  text('words', said.words);
  element('link').href = link;
  text('link', link);
  drawQrCode(element('qr'), globalThis.qrcode, link);
  element('sheetQr').src = element('qr').toDataURL();
  text('sheetWords', said.words);
  text('sheetLink', link);
  // The page's own address keeps the course, so that it opens again as it was left.
  history.replaceState(null, '', `?lang=${lang}${said.text ? `#${said.text}` : ''}`);
}

// The game writes what is ticked; only its latest answer is shown.
async function update() {
  showTicks();
  const mine = ++asked;
  const answer = await asking.write(divisors, [...chosen], lang);
  if (mine !== asked) return;
  said = answer;
  show();
}

function tickBox(kind, value, onChange) {
  const label = document.createElement('label');
  label.dataset[kind] = value;
  const input = Object.assign(document.createElement('input'), { type: 'checkbox' });
  input.addEventListener('change', () => onChange(input.checked));
  label.append(input, document.createElement('span'));
  return label;
}

async function start() {
  retext();
  // The divisors a teacher may tick are the designed game's, in its order.
  const designed = await asking.read('', lang);
  const given = await asking.read(location.hash.slice(1), lang);
  const first = given.fault ? designed : given;
  divisors = [...first.divisors];
  for (const s of first.settings) if (s.chosen) chosen.add(s.name);
  element('divisors').replaceChildren(...designed.divisors.map((divisor) => {
    const label = tickBox('divisor', divisor, (on) => {
      divisors = divisors.filter((d) => d !== divisor);
      if (on) divisors.push(divisor);
      update();
    });
    label.querySelector('span').textContent = `:${divisor}`;
    label.append(Object.assign(document.createElement('span'), { className: 'place' }));
    return label;
  }));
  element('settings').replaceChildren(...designed.settings.map(({ name }) => tickBox('setting', name, (on) => {
    if (on) chosen.add(name);
    else chosen.delete(name);
    update();
  })));
  await update();
  // The service worker keeps the site, this page with it, for the next visit offline.
  navigator.serviceWorker?.register('sw.js').catch(() => {});
}

for (const button of element('languages').children) {
  button.addEventListener('click', () => {
    lang = kLanguages.includes(button.dataset.lang) ? button.dataset.lang : lang;
    retext();
    update();
  });
}
element('copy').addEventListener('click', async () => {
  const w = classLinkWords(lang);
  const copied = element('copied');
  try {
    await navigator.clipboard.writeText(link);
    copied.textContent = w.copied;
  } catch {
    copied.textContent = w.notCopied;
  }
  copied.hidden = false;
});
element('print').addEventListener('click', () => window.print());
// The course file as the desktop and Windows read it from Bin/course.txt: the same text.
element('save').addEventListener('click', () => {
  const file = URL.createObjectURL(new Blob([`${said.text}\n`], { type: 'text/plain' }));
  const a = Object.assign(document.createElement('a'), { href: file, download: 'course.txt' });
  document.body.append(a);
  a.click();
  a.remove();
  setTimeout(() => URL.revokeObjectURL(file), 1000);
});
start();
