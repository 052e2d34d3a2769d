// What the teachers' page for a class link says, in the game's three languages; the course itself
// is said in the game's own words, by the game.

const kWords = {
  en: {
    back: '← Back to the game',
    title: 'A link for the class',
    divisorsLegend: 'The divisors, in the order they are played: tick them one after the other',
    order: (divisors) => (divisors.length ? `Played in this order: ${divisors.join(', ')}` : 'No divisor is ticked.'),
    settingsLegend: 'How the rounds go',
    copy: 'Copy the link',
    copied: 'The link is copied.',
    notCopied: 'The browser did not let the page copy: select the link and copy it.',
    print: 'Print a sheet for the class',
    save: 'Save course.txt',
    saveWhere: 'For the game on a computer (Linux or Windows): put course.txt in the Bin folder beside the program.',
    qr: 'QR code of the link',
    sheetHow: 'Open the link, or point a phone’s camera at the code.',
  },
  ru: {
    back: '← К игре',
    title: 'Ссылка для класса',
    divisorsLegend: 'Делители в том порядке, в котором их играть: отмечайте один за другим',
    order: (divisors) => (divisors.length ? `Порядок: ${divisors.join(', ')}` : 'Не отмечено ни одного делителя.'),
    settingsLegend: 'Как идут раунды',
    copy: 'Скопировать ссылку',
    copied: 'Ссылка скопирована.',
    notCopied: 'Браузер не дал странице скопировать: выделите ссылку и скопируйте её.',
    print: 'Напечатать лист для класса',
    save: 'Сохранить course.txt',
    saveWhere: 'Для игры на компьютере (Linux или Windows): положите course.txt в папку Bin рядом с программой.',
    qr: 'QR-код ссылки',
    sheetHow: 'Откройте ссылку или наведите камеру телефона на код.',
  },
  uk: {
    back: '← До гри',
    title: 'Посилання для класу',
    divisorsLegend: 'Дільники в тому порядку, в якому їх грати: позначайте один за одним',
    order: (divisors) => (divisors.length ? `Порядок: ${divisors.join(', ')}` : 'Не позначено жодного дільника.'),
    settingsLegend: 'Як ідуть раунди',
    copy: 'Скопіювати посилання',
    copied: 'Посилання скопійовано.',
    notCopied: 'Браузер не дав сторінці скопіювати: виділіть посилання і скопіюйте його.',
    print: 'Надрукувати аркуш для класу',
    save: 'Зберегти course.txt',
    saveWhere: 'Для гри на комп’ютері (Linux або Windows): покладіть course.txt у теку Bin поруч із програмою.',
    qr: 'QR-код посилання',
    sheetHow: 'Відкрийте посилання або наведіть камеру телефона на код.',
  },
};

export const kLanguages = Object.keys(kWords);

// The words of the language `lang`, Russian for one the page does not speak.
export function classLinkWords(lang) {
  return kWords[lang] ?? kWords.ru;
}

// The language a teacher's page opens in: the one the game's page named, else the first of the
// browser's the page speaks, else Russian, as the game starts.
export function firstLanguage(named, browserLanguages) {
  if (kWords[named]) return named;
  for (const tag of browserLanguages) {
    const lang = tag.toLowerCase().split('-')[0];
    if (kWords[lang]) return lang;
  }
  return 'ru';
}
