// Figures of the game's page, printed: what the first level needs to
// transfer (raw and gzip-compressed), the time from navigation to the first
// frame of level 1 in headless Chromium beside a bare page that draws one
// rectangle (median of 7 loads each, from a local server, caches off), and
// the main-thread time the page uses over 5 s of an idle board.
//
//   node bench/web/page_figures.mjs build-web/site
//
// (after cmake --build --preset web --target web-dist)
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import zlib from 'node:zlib';
import {fileURLToPath} from 'node:url';
import {launch, serve, sleep, waitFor} from '../../tests/web/page_session.mjs';

const site = process.argv[2];
if (!site) {
  console.error('usage: node bench/web/page_figures.mjs SITE_FOLDER');
  process.exit(2);
}
const here = path.dirname(fileURLToPath(import.meta.url));
const kLoads = 7;

function transferSizes() {
  let raw = 0, gz = 0;
  console.log('What level 1 needs:');
  for (const name of ['index.html', 'zunt.js', 'zunt.wasm', 'zunt.data']) {
    const bytes = fs.readFileSync(path.join(site, name));
    const packed = zlib.gzipSync(bytes, {level: 9}).length;
    raw += bytes.length;
    gz += packed;
    console.log(`  ${name.padEnd(10)} ${String(bytes.length).padStart(8)} B  gzip ${String(packed).padStart(7)} B`);
  }
  console.log(`  ${'total'.padEnd(10)} ${String(raw).padStart(8)} B  gzip ${String(gz).padStart(7)} B` +
              ` (${(gz / 1024).toFixed(1)} KiB; goal 350 KB)`);
}

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}

// Milliseconds from navigation to the first frame, one fresh load per run.
async function firstFrameTimes(browser, url) {
  const times = [];
  for (let i = 0; i < kLoads; ++i) {
    const page = await browser.newPage();
    await page.setCacheEnabled(false);
    await page.evaluateOnNewDocument(() => {
      document.addEventListener('zunt-first-frame', () => { window.zuntFirstFrameAt = performance.now(); });
    });
    await page.goto(url);
    times.push(await waitFor(() => page.evaluate(() => window.zuntFirstFrameAt), 'the first frame'));
    await page.close();
  }
  return times;
}

transferSizes();

// The site and the bare page from one server.
const root = fs.mkdtempSync(path.join(os.tmpdir(), 'zunt-bench-'));
for (const name of fs.readdirSync(site)) fs.copyFileSync(path.join(site, name), path.join(root, name));
fs.copyFileSync(path.join(here, 'bare.html'), path.join(root, 'bare.html'));
const server = await serve(root);
const {browser, profile} = await launch(null);
try {
  // One load first, so that neither page pays for the browser's first start.
  await firstFrameTimes(browser, server.url + 'bare.html').then(() => {});
  const bare = await firstFrameTimes(browser, server.url + 'bare.html');
  const game = await firstFrameTimes(browser, server.url);
  const show = (t) => t.map((v) => v.toFixed(0)).join(' ');
  console.log(`Navigation to first frame, median of ${kLoads}:`);
  console.log(`  game page  ${median(game).toFixed(1)} ms   (${show(game)})   goal: under 300 ms`);
  console.log(`  bare page  ${median(bare).toFixed(1)} ms   (${show(bare)})`);

  // An idle board: the main thread's busy time over 5 s once level 1 rests.
  const page = await browser.newPage();
  await page.goto(server.url);
  await waitFor(() => page.evaluate(() => document.querySelector('.zunt-menubar')), 'the game');
  await sleep(1000);
  const session = await page.createCDPSession();
  await session.send('Performance.enable');
  const metric = async (name) =>
    (await session.send('Performance.getMetrics')).metrics.find((m) => m.name === name).value;
  const before = await metric('TaskDuration');
  await sleep(5000);
  const busy = (await metric('TaskDuration')) - before;
  console.log(`Idle board, 5 s: main thread busy ${(busy * 1000).toFixed(1)} ms` +
              ` (${(busy / 5 * 100).toFixed(2)} % of one core)`);
} finally {
  await browser.close();
  server.close();
  fs.rmSync(root, {recursive: true, force: true});
  fs.rmSync(profile, {recursive: true, force: true});
}
