// The game's page as a player uses it, in Debian's headless Chromium: level 1
// drawn, Left plays it and level 2 shows, the menu and its boxes by mouse and
// keyboard, the progress kept over a reload and a browser restart, Reset Game
// answered Yes, a tap on the on-screen Left arrow, and Game > Exit.
//
//   node page_test.mjs SITE_FOLDER [FIRST_FRAME.ppm]
//
// With a second argument it also writes the first frame of level 1 (the
// view's client area: the board and the buttons, the texts blanked) for the
// picture check.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import {launch, serve, sleep, waitFor} from './page_session.mjs';

const [site, picturePath] = process.argv.slice(2);
if (!site) {
  console.error('usage: node page_test.mjs SITE_FOLDER [FIRST_FRAME.ppm]');
  process.exit(2);
}

// The view's client area starts past its sunken edge; the level's name is
// drawn at (375, 30) of it in the game's 14-point face.
const kClientX = 2, kClientY = 2;

// The level the canvas names: its title compared, pixel for pixel, with
// "Level n" drawn by the page in the face the game asks for. 0 when none
// matches.
function levelShown(page) {
  return page.evaluate((x, y) => {
    const canvas = document.getElementById('zunt-canvas');
    if (!canvas) return 0;
    const game = canvas.getContext('2d');
    const scratch = document.createElement('canvas').getContext('2d', {willReadFrequently: true});
    scratch.canvas.width = 120;
    scratch.canvas.height = 30;
    for (let n = 1; n <= 60; ++n) {
      scratch.font = '18px sans-serif';
      const m = scratch.measureText('Level ' + n);
      const w = Math.ceil(m.width), ascent = Math.ceil(m.fontBoundingBoxAscent);
      const h = ascent + Math.ceil(m.fontBoundingBoxDescent);
      scratch.fillStyle = '#000000';
      scratch.fillRect(0, 0, 120, 30);
      scratch.fillStyle = '#ffffff';
      scratch.fillText('Level ' + n, 0, ascent);
      const want = scratch.getImageData(0, 0, w, h).data;
      const got = game.getImageData(x, y, w, h).data;
      if (want.every((v, i) => v === got[i])) return n;
    }
    return 0;
  }, kClientX + 375, kClientY + 30);
}

async function openGame(browser, url) {
  const page = await browser.newPage();
  await page.setViewport({width: 480, height: 320});
  page.on('pageerror', (e) => { throw new Error('page error: ' + e.message); });
  await page.evaluateOnNewDocument(() => {
    document.addEventListener('zunt-first-frame', () => { window.zuntFirstFrame = true; });
  });
  await page.goto(url);
  await waitFor(() => page.evaluate(() => window.zuntFirstFrame === true), 'the first frame');
  return page;
}

async function chooseMenuItem(page, popup, item) {
  const [title] = await page.$$(`xpath/.//button[contains(@class,"zunt-menu-title")][.="${popup}"]`);
  assert.ok(title, 'menu ' + popup);
  await title.click();
  const [entry] = await page.$$(`xpath/.//div[@role="menuitem"][starts-with(normalize-space(.),"${item}")]`);
  assert.ok(entry, 'menu item ' + item);
  await entry.click();
}

function box(page, caption) {
  return page.$(`.zunt-box[aria-label="${caption}"]`);
}

async function writeFirstFrame(page, file) {
  const rgba = await page.evaluate((x, y) => {
    const data = document.getElementById('zunt-canvas').getContext('2d')
      .getImageData(x, y, 465, 320).data;
    return Array.from(data);
  }, kClientX, kClientY);
  const ppm = Buffer.alloc(465 * 320 * 3);
  for (let i = 0; i < 465 * 320; ++i) {
    const x = i % 465, y = Math.floor(i / 465);
    const text = x >= 320 && y < 150;
    for (let c = 0; c < 3; ++c) ppm[3 * i + c] = text ? 0 : rgba[4 * i + c];
  }
  fs.writeFileSync(file, Buffer.concat([Buffer.from('P6\n465 320\n255\n'), ppm]));
}

const server = await serve(site);
let {browser, profile} = await launch(null);
try {
  // Level 1, and the menu bar made from the program's menu.
  let page = await openGame(browser, server.url);
  assert.equal(await levelShown(page), 1);
  if (picturePath) await writeFirstFrame(page, picturePath);
  assert.deepEqual(await page.$$eval('.zunt-menu-title', (b) => b.map((e) => e.textContent)),
                   ['Game', 'Levels...', 'Help']);

  // Left solves level 1; the arrow keys never scroll the page.
  await page.keyboard.press('ArrowLeft');
  await waitFor(async () => (await levelShown(page)) === 2, 'level 2');
  assert.deepEqual(await page.evaluate(() => [scrollX, scrollY]), [0, 0]);

  // Help > About with the mouse: the box from the dialog template; its
  // button closes it and the game has the keyboard again.
  await chooseMenuItem(page, 'Help', 'About zunt');
  const about = await waitFor(() => box(page, 'About zunt'), 'the About box');
  assert.match(await about.evaluate((e) => e.textContent), /Zunt Version 1\.0.*The Zunt team/s);
  assert.equal(await page.evaluate(() => document.activeElement.textContent), 'Shut up and let me play');
  await page.keyboard.press('Enter');
  await waitFor(async () => !(await box(page, 'About zunt')), 'the About box to close');

  // Help > Quickhelp with the keyboard: Alt+H opens the pop-up, Q its item,
  // Esc closes the box.
  await page.keyboard.down('Alt');
  await page.keyboard.press('KeyH');
  await page.keyboard.up('Alt');
  await page.keyboard.press('KeyQ');
  await waitFor(() => box(page, 'Quickhelp'), 'the Quickhelp box');
  await page.keyboard.press('Escape');
  await waitFor(async () => !(await box(page, 'Quickhelp')), 'the Quickhelp box to close');

  // The progress survives a reload and a browser restart.
  await page.reload();
  await waitFor(() => page.evaluate(() => window.zuntFirstFrame === true), 'the first frame');
  assert.equal(await levelShown(page), 2, 'level 2 after a reload');
  await page.close({runBeforeUnload: true});
  await browser.close();
  ({browser} = await launch(profile));
  page = await openGame(browser, server.url);
  assert.equal(await levelShown(page), 2, 'level 2 after a browser restart');

  // Game > Reset Game, answered Yes, starts over at level 1.
  await chooseMenuItem(page, 'Game', 'Reset Game');
  const question = await waitFor(() => box(page, 'Zunt'), 'the Reset Game question');
  assert.match(await question.evaluate((e) => e.textContent), /This will reset all your saved data/);
  const [yes] = await page.$$('xpath/.//div[contains(@class,"zunt-box")]//button[.="Yes"]');
  await yes.click();
  await waitFor(async () => (await levelShown(page)) === 1, 'level 1 after Reset Game');

  // A tap on the on-screen Left arrow is a click: it plays level 1 again.
  const canvas = await (await page.$('#zunt-canvas')).boundingBox();
  await page.touchscreen.tap(canvas.x + kClientX + 366, canvas.y + kClientY + 206);
  await waitFor(async () => (await levelShown(page)) === 2, 'level 2 after the tap');

  // Game > Exit saves, ends the game and offers to play again.
  await chooseMenuItem(page, 'Game', 'Exit');
  await waitFor(() => page.evaluate(() => /Zunt has ended\./.test(document.body.textContent)),
                'the end of the game');
  await page.click('.zunt-ended a');
  await waitFor(() => page.evaluate(() => window.zuntFirstFrame === true), 'the game again');
  assert.equal(await levelShown(page), 2);
  console.log('page test passed');
} finally {
  await browser.close();
  server.close();
  fs.rmSync(profile, {recursive: true, force: true});
}
