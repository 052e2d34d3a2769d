// A small static web server for the browser build: serves one folder at a port on 127.0.0.1.
// Used by `./run --web`, the browser tests and the web benchmarks; any other static server does
// as well for publishing the site.
//
//   node tools/serve_site.mjs FOLDER [PORT]     serves until interrupted (port 0: any free port)
//
// As a module: `const server = await serveSite(folder, port)`, then `server.url` and
// `await server.stop()`; a stopped server can be started again at the same port with `start()`.
import { createReadStream } from 'node:fs';
import { stat } from 'node:fs/promises';
import { createServer } from 'node:http';
import { Writable } from 'node:stream';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { createGzip } from 'node:zlib';

const kTypes = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.json': 'application/json',
  '.txt': 'text/plain; charset=utf-8',
  '.wasm': 'application/wasm',
  '.webmanifest': 'application/manifest+json',
  '.png': 'image/png',
  '.jpg': 'image/jpeg',
  '.jpeg': 'image/jpeg',
  '.svg': 'image/svg+xml',
  '.ico': 'image/x-icon',
  '.wav': 'audio/wav',
  '.woff2': 'font/woff2',
  '.woff': 'font/woff',
  '.ttf': 'font/ttf',
};

// Texts and code go compressed to a browser that takes it: as the Brotli or gzip copy the build
// wrote beside the file when there is one, as nginx's brotli_static and gzip_static send them, or
// else gzipped here, as common hosts do; pictures, sounds and fonts are compressed already.
const kCompressed = new Set(['.html', '.js', '.mjs', '.css', '.json', '.txt', '.wasm', '.webmanifest', '.svg']);
const kCopies = [['br', '.br'], ['gzip', '.gz']];

// Whether a browser that sent `header` as its Accept-Encoding takes `coding`: named, or matched by
// "*", with a weight above 0.
export function takes(header, coding) {
  const weights = new Map();
  for (const part of (header ?? '').split(',')) {
    const [name, ...parameters] = part.split(';').map((p) => p.trim().toLowerCase());
    const q = parameters.find((p) => p.startsWith('q='));
    if (name) weights.set(name, q === undefined ? 1 : Number(q.slice(2)));
  }
  return (weights.get(coding) ?? weights.get('*') ?? 0) > 0;
}

// What to send for `file`: { path, size, coding } of a copy, coding null for the file as it is;
// `gzipHere` when the file is to be gzipped as it is sent.
async function chooseCopy(file, size, acceptEncoding) {
  if (!kCompressed.has(path.extname(file).toLowerCase())) return { path: file, size, coding: null, gzipHere: false };
  for (const [coding, suffix] of kCopies) {
    if (!takes(acceptEncoding, coding)) continue;
    const copy = await stat(file + suffix).catch(() => null);
    if (copy?.isFile()) return { path: file + suffix, size: copy.size, coding, gzipHere: false };
  }
  return { path: file, size, coding: null, gzipHere: takes(acceptEncoding, 'gzip') };
}

export function contentType(file) {
  return kTypes[path.extname(file).toLowerCase()] ?? 'application/octet-stream';
}

function reply(response, status, text) {
  response.writeHead(status, { 'Content-Type': 'text/plain; charset=utf-8' });
  response.end(text);
}

// The file a request path names inside the folder, or null when it would lie outside it.
function fileFor(folder, urlPath) {
  let decoded;
  try {
    decoded = decodeURIComponent(urlPath);
  } catch {
    return null;
  }
  if (decoded.includes('\0')) return null;
  const file = path.join(folder, path.normalize(decoded));
  return file === folder || file.startsWith(folder + path.sep) ? file : null;
}

async function handle(folder, request, response, link) {
  if (request.method !== 'GET' && request.method !== 'HEAD') {
    response.setHeader('Allow', 'GET, HEAD');
    return reply(response, 405, 'Method not allowed\n');
  }
  // The request's path is read as a path on this host even when it starts with "//", which on its
  // own would name a host.
  if (!request.url.startsWith('/')) return reply(response, 400, 'Bad request\n');
  const url = new URL('http://localhost' + request.url);
  let file = fileFor(folder, url.pathname);
  if (file === null) return reply(response, 404, 'Not found\n');
  let info = await stat(file).catch(() => null);
  if (info?.isDirectory()) {
    // A folder's relative links only resolve under its address with the trailing slash. The way
    // there is said relative to the folder's own address: a path such as "//Bin" sent whole would
    // name another host, and "./" keeps a name with a colon from reading as a scheme.
    if (!url.pathname.endsWith('/')) {
      const name = url.pathname.slice(url.pathname.lastIndexOf('/') + 1);
      response.writeHead(301, { Location: `./${name}/${url.search}` });
      return response.end();
    }
    file = path.join(file, 'index.html');
    info = await stat(file).catch(() => null);
  }
  if (!info?.isFile()) return reply(response, 404, 'Not found\n');
  const copy = await chooseCopy(file, info.size, request.headers['accept-encoding']);
  response.writeHead(200, {
    'Content-Type': contentType(file),
    ...(copy.gzipHere ? { 'Content-Encoding': 'gzip' } : { 'Content-Length': copy.size }),
    ...(copy.coding ? { 'Content-Encoding': copy.coding } : {}),
    Vary: 'Accept-Encoding',
    // Always asked again: a rebuilt site shows at once, the service worker does the keeping.
    'Cache-Control': 'no-cache',
  });
  if (request.method === 'HEAD') return response.end();
  let stream = createReadStream(copy.path);
  stream.on('error', () => response.destroy());
  if (copy.gzipHere) stream = stream.pipe(createGzip()).on('error', () => response.destroy());
  stream.pipe(link ? link.pace(response) : response);
}

// A slow link shared by every answer: `delayMs` before each answer starts, then its bytes at
// `bitsPerSecond` for all answers together, as a phone's connection carries them.
function slowLink({ bitsPerSecond, delayMs }) {
  let free = 0;  // when the link has sent what it was given
  return {
    delayMs,
    pace(response) {
      return new Writable({
        write(chunk, encoding, done) {
          free = Math.max(free, performance.now()) + (chunk.length * 8 * 1000) / bitsPerSecond;
          setTimeout(() => {
            if (!response.destroyed) response.write(chunk);
            done();
          }, free - performance.now());
        },
        final(done) {
          if (!response.destroyed) response.end();
          done();
        },
        highWaterMark: 16 * 1024,
      });
    },
  };
}

// Serves `folder` at `port` (0: any free one). Options: `slow`, { bitsPerSecond, delayMs }, makes
// every answer come over a slow link; `host(request, response, serve)`, when it answers true, has
// answered the request itself, as a host of another kind would, or will have it served as usual by
// calling `serve()`.
export async function serveSite(folder, port = 0, { slow = null, host = null } = {}) {
  const root = path.resolve(folder);
  const link = slow ? slowLink(slow) : null;
  const server = createServer(async (request, response) => {
    if (link) await new Promise((wait) => setTimeout(wait, link.delayMs));
    const serve = () => handle(root, request, response, link).catch(() => {
      if (!response.headersSent) reply(response, 500, 'Server error\n');
      else response.destroy();
    });
    if (!host?.(request, response, serve)) serve();
  });
  const site = {
    port,
    url: '',
    async start() {
      await new Promise((resolve, reject) => {
        server.once('error', reject);
        server.listen(site.port, '127.0.0.1', () => {
          server.off('error', reject);
          resolve();
        });
      });
      site.port = server.address().port;
      site.url = `http://127.0.0.1:${site.port}/`;
      return site;
    },
    // Closes the port and every open connection, as a server that went away.
    async stop() {
      if (!server.listening) return;
      const closed = new Promise((resolve) => server.close(resolve));
      server.closeAllConnections();
      await closed;
    },
  };
  return site.start();
}

if (process.argv[1] && path.resolve(process.argv[1]) === fileURLToPath(import.meta.url)) {
  const [folder, portText = '8080'] = process.argv.slice(2);
  const port = Number(portText);
  if (!folder || !Number.isInteger(port) || port < 0 || port > 65535) {
    console.error('usage: node tools/serve_site.mjs FOLDER [PORT]');
    process.exit(2);
  }
  const info = await stat(folder).catch(() => null);
  if (!info?.isDirectory()) {
    console.error(`${folder}: no such folder`);
    process.exit(1);
  }
  try {
    const site = await serveSite(folder, port);
    console.log(`Serving ${path.resolve(folder)} at ${site.url} (Ctrl+C stops)`);
    const quit = () => site.stop().then(() => process.exit(0));
    process.on('SIGINT', quit);
    process.on('SIGTERM', quit);
  } catch (error) {
    console.error(`Cannot serve at port ${port}: ${error.message}`);
    process.exit(1);
  }
}
