// The course a start of the page plays: the one after the "#" of its address, which a class link
// names. A start from the home screen comes from the manifest's fixed address, which has no "#": it
// plays the last course a link named on this device, so that a site added to a tablet's home screen
// from a class link keeps playing that class's course.

// Marks the manifest's address: a start from the home screen.
const kHomeScreen = 'home';

// The course for the page's `location`, with the window `view`'s storage, where the last course a
// link named is kept (a plain visit with no "#" leaves it as it is); without storage, the link's.
export function startCourse(location, view) {
  const linked = location.hash.slice(1);
  const key = `kelmora-course ${new URL('./', location.href).pathname}`;
  try {
    if (linked) view.localStorage.setItem(key, linked);
    else if (new URLSearchParams(location.search).has(kHomeScreen)) return view.localStorage.getItem(key) ?? '';
  } catch {
    // a browser that keeps nothing for the page: the link's course alone
  }
  return linked;
}
