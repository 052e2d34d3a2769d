// What the page says about a teacher's own pictures and melodies, in the game's three languages.

import { binFiles } from './bin_files.js';
import { filesAsRead } from './teacher_found.js';

const kPictures = filesAsRead(binFiles.pictures);
const kSounds = filesAsRead(binFiles.sounds);

const kWords = {
  en: {
    folder: 'Your pictures and melodies…',
    zip: '…or a .zip of them',
    back: 'Back to the pictures of this site',
    title: 'Your pictures and melodies',
    inUse: ([p, pictures], [s, sounds]) => `Playing on your pictures and melodies (${p} of ${pictures} pictures, ${s} of ${sounds} sounds)`,
    reading: (done, all) => `Reading the files… ${done} of ${all}`,
    count: ([p, pictures], [s, sounds]) => `${p} of ${pictures} pictures, ${s} of ${sounds} sounds`,
    notUsed: 'Not used:',
    play: 'Play',
    ok: 'OK',
    stays: 'The pictures and melodies in use stay as they were.',
    why: {
      outside: 'its name leads out of the folder',
      unknownName: 'the game looks for no file of this name',
      twice: 'another file has the same name',
      tooLarge: (mib) => `larger than ${mib} MiB`,
      damaged: 'damaged in the zip',
      locked: 'locked with a password',
      packing: 'packed in a way the page cannot unpack',
      notShown: 'the browser cannot show this picture',
    },
    refused: {
      noStorage: 'This browser keeps no files for this page, so it cannot keep your pictures and melodies.',
      nothing: `No picture or melody was found under the names the game looks for: ${kPictures} and ${kSounds}.`,
      noneUsable: 'None of the pictures and melodies can be used.',
      quota: (need) => `They need ${need} MB, more than this browser keeps for this site.`,
      notZip: 'This file is not a zip file the page can read.',
      damaged: 'This zip file is damaged.',
      cannotUnpack: 'This browser cannot unpack a zip file: choose the folder, or use a newer browser.',
      bomb: (name) => `This zip file is not what it says it is: ${name} unpacks to more than it says. It was not unpacked further.`,
      failed: (error) => `The files could not be read: ${error}`,
    },
  },
  ru: {
    folder: 'Ваши картинки и мелодии…',
    zip: '…или их архив .zip',
    back: 'Вернуться к картинкам этого сайта',
    title: 'Ваши картинки и мелодии',
    inUse: ([p, pictures], [s, sounds]) => `Игра идёт на ваших картинках и мелодиях (картинок: ${p} из ${pictures}, звуков: ${s} из ${sounds})`,
    reading: (done, all) => `Читаю файлы… ${done} из ${all}`,
    count: ([p, pictures], [s, sounds]) => `Картинок: ${p} из ${pictures}, звуков: ${s} из ${sounds}`,
    notUsed: 'Не взяты:',
    play: 'Играть',
    ok: 'OK',
    stays: 'Картинки и мелодии остались прежними.',
    why: {
      outside: 'его имя ведёт за пределы папки',
      unknownName: 'игра не ищет файл с таким именем',
      twice: 'есть другой файл с тем же именем',
      tooLarge: (mib) => `больше ${mib} МиБ`,
      damaged: 'повреждён в архиве',
      locked: 'закрыт паролем',
      packing: 'сжат способом, который страница не умеет распаковать',
      notShown: 'браузер не может показать эту картинку',
    },
    refused: {
      noStorage: 'Этот браузер не хранит файлы для этой страницы, поэтому не может сохранить ваши картинки и мелодии.',
      nothing: `Не найдено ни одной картинки или мелодии с именами, которые ищет игра: ${kPictures} и ${kSounds}.`,
      noneUsable: 'Ни одну из картинок и мелодий нельзя использовать.',
      quota: (need) => `Им нужно ${need} МБ, больше, чем этот браузер хранит для этого сайта.`,
      notZip: 'Этот файл не архив .zip, который страница может прочитать.',
      damaged: 'Этот архив .zip повреждён.',
      cannotUnpack: 'Этот браузер не умеет распаковывать архивы .zip: выберите папку или более новый браузер.',
      bomb: (name) => `Этот архив .zip не то, чем кажется: ${name} распаковывается в больше, чем заявлено. Распаковка остановлена.`,
      failed: (error) => `Файлы не удалось прочитать: ${error}`,
    },
  },
  uk: {
    folder: 'Ваші картинки та мелодії…',
    zip: '…або їхній архів .zip',
    back: 'Повернутися до картинок цього сайту',
    title: 'Ваші картинки та мелодії',
    inUse: ([p, pictures], [s, sounds]) => `Гра йде на ваших картинках і мелодіях (картинок: ${p} з ${pictures}, звуків: ${s} з ${sounds})`,
    reading: (done, all) => `Читаю файли… ${done} з ${all}`,
    count: ([p, pictures], [s, sounds]) => `Картинок: ${p} з ${pictures}, звуків: ${s} з ${sounds}`,
    notUsed: 'Не взято:',
    play: 'Грати',
    ok: 'OK',
    stays: 'Картинки та мелодії лишилися попередніми.',
    why: {
      outside: 'його ім’я веде за межі теки',
      unknownName: 'гра не шукає файл з таким ім’ям',
      twice: 'є інший файл з тим самим ім’ям',
      tooLarge: (mib) => `більший за ${mib} МіБ`,
      damaged: 'пошкоджений в архіві',
      locked: 'закритий паролем',
      packing: 'стиснутий у спосіб, який сторінка не вміє розпакувати',
      notShown: 'браузер не може показати цю картинку',
    },
    refused: {
      noStorage: 'Цей браузер не зберігає файли для цієї сторінки, тому не може зберегти ваші картинки та мелодії.',
      nothing: `Не знайдено жодної картинки чи мелодії з іменами, які шукає гра: ${kPictures} і ${kSounds}.`,
      noneUsable: 'Жодну з картинок і мелодій не можна використати.',
      quota: (need) => `Їм потрібно ${need} МБ, більше, ніж цей браузер зберігає для цього сайту.`,
      notZip: 'Цей файл не архів .zip, який сторінка може прочитати.',
      damaged: 'Цей архів .zip пошкоджений.',
      cannotUnpack: 'Цей браузер не вміє розпаковувати архіви .zip: виберіть теку або новіший браузер.',
      bomb: (name) => `Цей архів .zip не те, чим здається: ${name} розпаковується в більше, ніж заявлено. Розпакування зупинено.`,
      failed: (error) => `Файли не вдалося прочитати: ${error}`,
    },
  },
};

// The words of the game's current language, which is the page's.
export function words() {
  return kWords[document.documentElement.lang] ?? kWords.ru;
}
