// What a host's answer for a Bin file means to the game: hosts tell a missing file in more ways
// than 404.

// A folder of that name answered by a redirect to its listing, a 403 for a folder or for any
// missing file, or a page of their own where a picture or sound was asked for: absent, as a missing
// file is on the desktop. `response` is the fetch's, or anything with its status, ok, redirected,
// url and headers.
export function meansAbsent(response) {
  if ([403, 404, 410].includes(response.status)) return true;
  if (response.redirected && new URL(response.url).pathname.endsWith('/')) return true;
  return response.ok && /^text\/html\b/i.test(response.headers.get('Content-Type') ?? '');
}
