// What the page says around the teacher's report of the children's records, in the game's three
// languages; the report itself is the game's.

const kWords = {
  en: {
    open: 'Children’s progress…',
    title: 'Children’s progress',
    print: 'Print',
    csv: 'Download CSV',
    child: 'Child',
    noName: 'Played with no name',
    eraseChild: 'Erase this child’s record',
    eraseAll: 'Erase every record',
    sureChild: (name) => `Erase the record of ${name} from this device? It cannot be undone.`,
    sureAll: 'Erase every child’s record from this device? It cannot be undone.',
    keepHere: 'Keep progress on this device',
    close: 'Close',
  },
  ru: {
    open: 'Успехи детей…',
    title: 'Успехи детей',
    print: 'Печать',
    csv: 'Скачать CSV',
    child: 'Ребёнок',
    noName: 'Игра без имени',
    eraseChild: 'Стереть записи этого ребёнка',
    eraseAll: 'Стереть все записи',
    sureChild: (name) => `Стереть записи «${name}» с этого устройства? Их нельзя будет вернуть.`,
    sureAll: 'Стереть записи всех детей с этого устройства? Их нельзя будет вернуть.',
    keepHere: 'Вести записи на этом устройстве',
    close: 'Закрыть',
  },
  uk: {
    open: 'Успіхи дітей…',
    title: 'Успіхи дітей',
    print: 'Друк',
    csv: 'Завантажити CSV',
    child: 'Дитина',
    noName: 'Гра без імені',
    eraseChild: 'Стерти записи цієї дитини',
    eraseAll: 'Стерти всі записи',
    sureChild: (name) => `Стерти записи «${name}» з цього пристрою? Їх не можна буде повернути.`,
    sureAll: 'Стерти записи всіх дітей з цього пристрою? Їх не можна буде повернути.',
    keepHere: 'Вести записи на цьому пристрої',
    close: 'Закрити',
  },
};

// The words of the game's current language, which is the page's.
export function progressWords(document) {
  return kWords[document.documentElement.lang] ?? kWords.ru;
}
