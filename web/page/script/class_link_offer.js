// What the teacher's bar beside the game's window calls the way to the teachers' page for a class
// link, in the game's three languages: all the game's page carries of that page.

const kOffer = { en: 'A link for the class…', ru: 'Ссылка для класса…', uk: 'Посилання для класу…' };

export function classLinkOffer(lang) {
  return kOffer[lang] ?? kOffer.ru;
}
