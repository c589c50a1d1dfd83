// Runs a test program of the browser build in a page of Debian's headless
// Chromium, for tests that need what only a page has: the canvas that draws
// and measures texts, and the page's modal boxes. The program's output is
// passed on and its exit code is this script's.
//
//   node run_in_page.mjs PROGRAM.js [ARGUMENTS...]
//
// The program's folder is served on 127.0.0.1 beside a page of our own that
// loads it; its files live in the page's memory. A run that has not ended
// after 240 s fails (ZUNT_PAGE_TIME_LIMIT_MS sets another limit).
import fs from 'node:fs';
import path from 'node:path';
import {launch, serve} from './page_session.mjs';

const [program, ...args] = process.argv.slice(2);
if (!program || !fs.existsSync(program)) {
  console.error('usage: node run_in_page.mjs PROGRAM.js [ARGUMENTS...]');
  process.exit(2);
}
// A run that has not ended by then hangs (a box nobody answers, say).
const kTimeLimitMs = Number(process.env.ZUNT_PAGE_TIME_LIMIT_MS || 240000);

const runner = `<!doctype html>
<html lang="en"><head><meta charset="utf-8"><title>${path.basename(program)}</title></head>
<body><script>
var Module = {
  arguments: ${JSON.stringify(args)},
  print: function(text) { window.zuntOutput(1, text); },
  printErr: function(text) { window.zuntOutput(2, text); },
  onExit: function(code) { window.zuntExit(code); },
  onAbort: function(what) { window.zuntOutput(2, 'aborted: ' + what); window.zuntExit(134); },
};
</script>
<script src="${encodeURIComponent(path.basename(program))}"
        onerror="window.zuntOutput(2, 'the program did not load'); window.zuntExit(1);"></script>
</body></html>`;

const server = await serve(path.dirname(program), {'/run-in-page.html': runner});
const {browser, profile} = await launch(null);
let code = 1;
try {
  const page = await browser.newPage();
  let ended = false;
  let exit;
  const exited = new Promise((resolve) => { exit = resolve; });
  await page.exposeFunction('zuntExit', (c) => {
    ended = true;
    exit(c);
  });
  await page.exposeFunction('zuntOutput', (stream, text) => {
    (stream === 1 ? process.stdout : process.stderr).write(text + '\n');
  });
  // Errors after the end come from timers that outlive the program.
  page.on('pageerror', (e) => { if (!ended) process.stderr.write('page error: ' + e.message + '\n'); });
  page.on('requestfailed', (r) => process.stderr.write('not loaded: ' + r.url() + '\n'));
  page.on('console', (m) => { if (m.type() === 'error') process.stderr.write(m.text() + '\n'); });
  await page.goto(server.url + 'run-in-page.html');
  let timer;
  const timedOut = new Promise((resolve) => {
    timer = setTimeout(() => {
      process.stderr.write(`no exit after ${kTimeLimitMs / 1000} s\n`);
      resolve(1);
    }, kTimeLimitMs);
  });
  code = await Promise.race([exited, timedOut]);
  clearTimeout(timer);
} finally {
  await browser.close();
  server.close();
  fs.rmSync(profile, {recursive: true, force: true});
}
process.exit(code);
