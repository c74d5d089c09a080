// A tiny static server for the built interface, on a loopback port of the
// system's choosing. Like the desktop shell it sends the content security
// policy with every file and answers any unknown path with index.html, so
// client-side routing takes over on a direct visit or a reload.

import { createServer } from 'node:http';
import { readFile } from 'node:fs/promises';
import { extname, join, normalize, resolve, sep } from 'node:path';

export const CONTENT_SECURITY_POLICY =
  "default-src 'self'; script-src 'self'; style-src 'self' 'unsafe-inline'; connect-src 'self'; " +
  "media-src 'self' blob:; img-src 'self' data: blob:";

const MIME = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.svg': 'image/svg+xml',
  '.png': 'image/png',
  '.jpg': 'image/jpeg',
  '.woff': 'font/woff',
  '.woff2': 'font/woff2',
  '.ttf': 'font/ttf',
  '.json': 'application/json',
};

/** Starts serving `root`; resolves with { url, close }. */
export async function serveStatic(root) {
  const base = resolve(root);
  const indexHtml = await readFile(join(base, 'index.html'));

  const server = createServer(async (req, res) => {
    let path = '/';
    try {
      path = decodeURIComponent(new URL(req.url ?? '/', 'http://localhost').pathname);
    } catch {
      // A malformed address gets the page, like any unknown path.
    }
    const file = normalize(join(base, path));
    let body = null;
    let type = MIME['.html'];
    if (file.startsWith(base + sep)) {
      try {
        body = await readFile(file);
        type = MIME[extname(file)] ?? 'application/octet-stream';
      } catch {
        body = null;
      }
    }
    res.writeHead(200, {
      'Content-Type': body ? type : MIME['.html'],
      'Content-Security-Policy': CONTENT_SECURITY_POLICY,
      'Cache-Control': 'no-store',
    });
    res.end(body ?? indexHtml);
  });

  await new Promise((ok) => server.listen(0, '127.0.0.1', ok));
  const { port } = server.address();
  return {
    url: `http://127.0.0.1:${port}`,
    close: () => new Promise((ok) => server.close(ok)),
  };
}
