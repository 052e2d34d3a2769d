// Which of a teacher's chosen files make the set: found under the game's names whatever their
// letter case and wherever the Bin folder lies in what was chosen, and why each other one is not used.

// Why a chosen set is not taken: 'noStorage' (the browser keeps nothing for this page), 'nothing'
// (no file under the game's names), 'noneUsable' (none the game can use), 'quota' (more than the
// browser keeps for this site, `need` in bytes), or a ZipRefused's reason and `entry`.
// `notUsed`: the files it could not use.
export class SetRefused extends Error {
  constructor(why, { notUsed = [], need = 0, entry = '' } = {}) {
    super(why);
    Object.assign(this, { why, notUsed, need, entry });
  }
}

// The game's names of its files ("Bin/Image/7.jpg"), by how they are found: "image/7.jpg".
function gameNames(binPaths) {
  const names = new Map();
  for (const path of binPaths) {
    names.set(path.split('/').slice(-2).join('/').toLowerCase(), path);
  }
  return names;
}

// The files of the set, by the game's names, and those it could not use. `items` are what was
// chosen ({ path, size } each), `binPaths` the game's names of its files, `limitOf(path)` the largest
// file the game takes under a name, `coursePath` the game's name of its course's file. The set is
// the folder whose Image and Melody folders hold the most files under the game's names: the Bin
// folder itself, or one somewhere below what was chosen; the course is the file of that name beside
// them. Names that would lead out of what was chosen, and the files a Mac adds to a zip, are left
// out, as are files larger than the game takes.
export function findSet(items, binPaths, limitOf, coursePath = null) {
  const names = gameNames(binPaths);
  const courseName = coursePath?.split('/').at(-1).toLowerCase();
  const notUsed = [];
  const roots = new Map();
  const courses = new Map();  // the course's files found, by the folder they are in
  for (const item of items) {
    const path = item.path.replaceAll('\\', '/');
    const parts = path.split('/').filter((part) => part !== '' && part !== '.');
    if (path.startsWith('/') || /^[a-z]:/i.test(path) || parts.includes('..')) {
      notUsed.push({ name: item.path, why: 'outside' });
      continue;
    }
    if (parts.some((part) => part.startsWith('.') || part === '__MACOSX')) continue;
    if (parts.at(-1).toLowerCase() === courseName) {
      const folder = parts.slice(0, -1).join('/');
      courses.set(folder, [...(courses.get(folder) ?? []), { item, shown: parts.at(-1) }]);
      continue;
    }
    if (parts.length < 2) continue;
    const folder = parts.at(-2).toLowerCase();
    if (folder !== 'image' && folder !== 'melody') continue;
    const root = parts.slice(0, -2).join('/');
    if (!roots.has(root)) roots.set(root, []);
    roots.get(root).push({ item, name: `${folder}/${parts.at(-1).toLowerCase()}`, shown: parts.slice(-2).join('/') });
  }
  const score = (files) => files.filter((file) => names.has(file.name)).length;
  const [root, files = []] = [...roots].sort(([rootA, a], [rootB, b]) =>
    score(b) - score(a) || rootA.split('/').length - rootB.split('/').length)[0] ?? [];
  const picks = new Map();
  for (const { item, name, shown } of files) {
    if (!names.has(name)) notUsed.push({ name: shown, why: 'unknownName' });
    else if (picks.has(names.get(name))) notUsed.push({ name: shown, why: 'twice' });
    else picks.set(names.get(name), { item, shown });
  }
  if (picks.size === 0) throw new SetRefused('nothing', { notUsed });
  // A course comes with the pictures and melodies it is played on, never alone.
  const [course, ...others] = courses.get(root) ?? [];
  if (course) picks.set(coursePath, course);
  for (const { shown } of others) notUsed.push({ name: shown, why: 'twice' });
  for (const [path, { item, shown }] of picks) {
    if (item.size > limitOf(path)) {
      notUsed.push({ name: shown, why: 'tooLarge', mib: Math.floor(limitOf(path) / 2 ** 20) });
      picks.delete(path);
    }
  }
  return { names: [...names.values()], picks, notUsed };
}

// How many of the game's files of a kind (its pictures or its sounds, `kindFiles`) are usable:
// [usable, of all].
export function usableOf(names, usable, kindFiles) {
  const all = names.filter((path) => kindFiles.includes(path));
  return [all.filter((path) => usable.has(path)).length, all.length];
}

// A list of files of one folder as a teacher reads it: the folder once, and a run of numbers that
// follow one another as written (0, 1 … 24, not 01, 02) as its first and its last.
export function filesAsRead(paths) {
  const folder = paths[0].slice(0, paths[0].lastIndexOf('/') + 1);
  const names = paths.map((path) => path.slice(folder.length));
  const number = (name) => name.slice(0, name.lastIndexOf('.'));
  const follows = (a, b) => /^\d+$/.test(number(a)) && number(b) === String(Number(number(a)) + 1);
  const parts = [];
  for (let first = 0; first < names.length;) {
    let last = first;
    while (last + 1 < names.length && follows(names[last], names[last + 1])) ++last;
    parts.push(last - first >= 2 ? `${names[first]} … ${names[last]}` : names.slice(first, last + 1).join(', '));
    first = last + 1;
  }
  return folder + parts.join(', ');
}
