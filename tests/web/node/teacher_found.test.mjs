// Which files of a teacher's folder or zip make the set, alone in Node: the Bin folder found wherever
// it lies, names matched whatever their case, and why each other file is not used.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import { SetRefused, filesAsRead, findSet, usableOf } from '../../../web/page/script/teacher_found.js';

const kBin = ['Bin/Image/1.jpg', 'Bin/Image/2.jpg', 'Bin/Image/26.jpg', 'Bin/Melody/1.wav', 'Bin/Melody/right.wav'];
const kMiB = 2 ** 20;
const limitOf = (path) => (path.endsWith('.jpg') ? 30 * kMiB : 60 * kMiB);
const items = (...paths) => paths.map((entry) => (typeof entry === 'string' ? { path: entry, size: 100 } : entry));

// What the set takes, by the game's names and as the teacher named them, and what it does not.
function found(...paths) {
  const { picks, notUsed, names } = findSet(items(...paths), kBin, limitOf, 'Bin/course.txt');
  return { picks: Object.fromEntries([...picks].map(([path, { shown }]) => [path, shown])), notUsed, names };
}

describe('a teacher\'s set', () => {
  test('the Bin folder is found at the top, below, or as the folder chosen, names in any case', () => {
    const cases = [
      ['the folder chosen holds Image and Melody', ['Mine/Image/1.JPG', 'Mine/melody/RIGHT.wav'],
        { 'Bin/Image/1.jpg': 'Image/1.JPG', 'Bin/Melody/right.wav': 'melody/RIGHT.wav' }],
      ['a Bin folder deep in a zip', ['class 3/pictures/Bin/IMAGE/2.jpg'], { 'Bin/Image/2.jpg': 'IMAGE/2.jpg' }],
      ['Windows separators', ['Bin\\Image\\26.jpg'], { 'Bin/Image/26.jpg': 'Image/26.jpg' }],
    ];
    for (const [what, paths, picks] of cases) assert.deepEqual(found(...paths).picks, picks, what);
  });

  test('of two folders, the one with more files under the game\'s names, then the one nearer the top', () => {
    assert.deepEqual(found('old/Image/1.jpg', 'new/Image/1.jpg', 'new/Image/2.jpg').picks,
      { 'Bin/Image/1.jpg': 'Image/1.jpg', 'Bin/Image/2.jpg': 'Image/2.jpg' });
    assert.deepEqual(found('a/b/Image/1.jpg', 'a/Image/2.jpg').picks, { 'Bin/Image/2.jpg': 'Image/2.jpg' });
  });

  test('why each other file is not used; the Mac\'s own files and files elsewhere are left out unsaid', () => {
    const { picks, notUsed } = found('Image/1.jpg', 'image/1.JPG', 'Image/27.jpg', '../Image/2.jpg', '/etc/Image/2.jpg',
      'C:/Image/2.jpg', '__MACOSX/Image/._1.jpg', 'Image/.hidden.jpg', 'read me.txt', 'Photos/2.jpg',
      { path: 'Melody/1.wav', size: 60 * kMiB + 1 }, { path: 'Image/26.jpg', size: 30 * kMiB });
    assert.deepEqual(picks, { 'Bin/Image/1.jpg': 'Image/1.jpg', 'Bin/Image/26.jpg': 'Image/26.jpg' });
    assert.deepEqual(notUsed, [
      { name: '../Image/2.jpg', why: 'outside' }, { name: '/etc/Image/2.jpg', why: 'outside' },
      { name: 'C:/Image/2.jpg', why: 'outside' },
      { name: 'image/1.JPG', why: 'twice' }, { name: 'Image/27.jpg', why: 'unknownName' },
      { name: 'Melody/1.wav', why: 'tooLarge', mib: 60 },
    ]);
  });

  test('the course is the one beside the set\'s Image and Melody folders, and never a set alone', () => {
    const cases = [
      ['in the Bin folder, in capitals', ['Bin/Image/1.jpg', 'Bin/COURSE.TXT'], 'COURSE.TXT'],
      ['at the top of a zip', ['Image/1.jpg', 'course.txt'], 'course.txt'],
      ['in another folder', ['Bin/Image/1.jpg', 'old/course.txt', 'Bin/Image/course.txt'], undefined],
      ['hidden', ['Bin/Image/1.jpg', 'Bin/.course.txt'], undefined],
    ];
    for (const [what, paths, shown] of cases) assert.equal(found(...paths).picks['Bin/course.txt'], shown, what);
    assert.throws(() => found('course.txt'), (error) => error instanceof SetRefused && error.why === 'nothing');
  });

  test('nothing under the game\'s names is refused, with what was not used', () => {
    const cases = [[], ['Photos/1.jpg'], ['Image/cat.jpg']];
    for (const paths of cases) {
      assert.throws(() => findSet(items(...paths), kBin, limitOf),
        (error) => error instanceof SetRefused && error.why === 'nothing', paths.join());
    }
    assert.throws(() => findSet(items('Image/cat.jpg'), kBin, limitOf),
      (error) => error.notUsed[0].why === 'unknownName');
  });

  test('what the set is said to hold counts each kind of the game\'s files', () => {
    const { names } = found('Image/1.jpg');
    const usable = new Set(['Bin/Image/1.jpg', 'Bin/Image/26.jpg', 'Bin/Melody/right.wav']);
    const pictures = kBin.filter((path) => path.endsWith('.jpg'));
    const sounds = kBin.filter((path) => path.endsWith('.wav'));
    assert.deepEqual([usableOf(names, usable, pictures), usableOf(names, usable, sounds)], [[2, 3], [1, 2]]);
  });

  test('a list of files is read with its folder once and a run of numbers as its first and last', () => {
    const numbered = (from, to, type) => Array.from({ length: to - from + 1 }, (_, i) => `${from + i}.${type}`);
    const cases = [
      [['Bin/Image/', ...numbered(0, 24, 'jpg'), '26.jpg'], 'Bin/Image/0.jpg … 24.jpg, 26.jpg'],
      [['Bin/Melody/', ...numbered(0, 24, 'wav'), '01.wav', '02.wav', '03.wav', '26.wav'],
        'Bin/Melody/0.wav … 24.wav, 01.wav, 02.wav, 03.wav, 26.wav'],
      [['Bin/Image/', '1.jpg', '2.jpg', '4.jpg'], 'Bin/Image/1.jpg, 2.jpg, 4.jpg'],
      [['Bin/Image/', '7.jpg'], 'Bin/Image/7.jpg'],
      [['Bin/Melody/', 'right.wav', 'wrong.wav'], 'Bin/Melody/right.wav, wrong.wav'],
    ];
    for (const [[folder, ...names], read] of cases) {
      assert.equal(filesAsRead(names.map((name) => folder + name)), read);
    }
  });
});
