// What the page tests and the page benchmark share: the site served by a
// small static server on 127.0.0.1, and Debian's headless Chromium driven
// over the DevTools protocol. Nothing is downloaded: the browser is the
// machine's own.
import http from 'node:http';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import puppeteer from 'puppeteer-core';

const kTypes = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
};

// Serves the files of root (and nothing above it) on a free port, and the
// pages of extra (a path such as '/a.html' -> its text); resolves to
// {url, close}.
export async function serve(root, extra = {}) {
  const top = path.resolve(root);
  const server = http.createServer((req, res) => {
    const name = decodeURIComponent(new URL(req.url, 'http://host').pathname);
    if (Object.hasOwn(extra, name)) {
      res.writeHead(200, {'Content-Type': kTypes['.html'], 'Cache-Control': 'no-store'});
      res.end(extra[name]);
      return;
    }
    let file = path.resolve(top, '.' + (name.endsWith('/') ? name + 'index.html' : name));
    if (!file.startsWith(top + path.sep)) file = '';
    fs.readFile(file, (err, data) => {
      if (err) {
        res.writeHead(404);
        res.end();
        return;
      }
      res.writeHead(200, {'Content-Type': kTypes[path.extname(file)] || 'application/octet-stream',
                          'Cache-Control': 'no-store'});
      res.end(data);
    });
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  return {url: `http://127.0.0.1:${server.address().port}/`, close: () => server.close()};
}

export const chromiumPath = process.env.ZUNT_CHROMIUM || '/usr/bin/chromium';

// A headless Chromium on the profile folder given (a new one when null), so
// that a second launch on the same folder is the same browser restarted.
export async function launch(profile) {
  const userDataDir = profile || fs.mkdtempSync(path.join(os.tmpdir(), 'zunt-chromium-'));
  const browser = await puppeteer.launch({
    executablePath: chromiumPath,
    headless: true,
    userDataDir,
    args: ['--no-sandbox', '--no-first-run', '--disable-gpu', '--disable-extensions',
           '--disable-background-networking'],
  });
  return {browser, profile: userDataDir};
}

export function sleep(ms) {
  return new Promise((resolve) => setTimeout(resolve, ms));
}

// Asks until check() gives a true value or the time is up.
export async function waitFor(check, what, ms = 10000) {
  const end = Date.now() + ms;
  for (;;) {
    const value = await check();
    if (value) return value;
    if (Date.now() > end) throw new Error('timed out waiting for ' + what);
    await sleep(25);
  }
}
