// SPDX-FileCopyrightText: 2026 The authors of Группы слов
// SPDX-License-Identifier: GPL-3.0-or-later
// The program in Chromium, served from 127.0.0.1 as a school would serve it:
// the practice chain by the pointer and the keyboard at design coordinates,
// a wrong answer then the right one on every screen, each feedback box
// dismissed by its key, each screen's pixels against the same screen drawn on
// the desktop; the chain by taps on a tablet's viewport; the page again with
// the network cut.
// Environment: SITE (the page's folder), LAYOUT (web-layout's JSON: the
// right answers and where the controls lie), NATIVE (the screenshot tool's
// formNN.png of every screen).
import { after, before, test } from "node:test";
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { boxShown, boxTitleTop, difference, launch, locate, open, readPng, settled, shot, sleep } from "./browser.mjs";
import { serve } from "./serve.mjs";

// The chain in order, each exercise with where its controls lie: its right
// answer (chosen: boxes, a radio button, words in order; typed: each
// crossword row's edit, word and button), the control that judges, its
// praise (none: no box); the completion screen last.
const table = JSON.parse(readFileSync(process.env.CHAIN, "utf8"));
const places = JSON.parse(readFileSync(process.env.LAYOUT, "utf8"));
const layout = [...table.chain, { screen: table.completion.screen, completion: true }]
  .map((entry) => ({ chosen: [], typed: [], ...entry, controls: places[entry.screen] }));
const native = (screen) => readPng(`${process.env.NATIVE}/form${screen.slice(5).padStart(2, "0")}.png`);
// Qt's frame on the page is 4 pixels at each side and 30 in all from top to
// bottom: the client area is 8 pixels narrower than the desktop's unframed
// one and, as on a framed desktop, up to 30 shorter.
const framed = (design) => ({ width: design.width - 8, height: design.height - 30 });
// The share of a screen's pixels that may differ from the desktop's (a
// channel off by more than 48 of 255). Measured: none on any screen of the
// chain, the menu and the completion screen (the same fonts, both drawn by
// FreeType); with any difference at all counted, at most 0.01 % (TForm15,
// TForm22). The room is for a browser that blends edges otherwise.
const TOLERANCE = 0.005;

// The wrong answers, one a screen: a box the key leaves clear ticked, another
// radio button chosen, a word the table names wrong (a hint) clicked, a wrong
// word in the crossword's first row, the paronyms judged with none chosen.
function wrongAnswer(entry) {
  const names = Object.keys(entry.controls).sort((a, b) => a.localeCompare(b, "en", { numeric: true }));
  const kind = (prefix) => entry.chosen.some((n) => n.startsWith(prefix));
  if (kind("CheckBox"))
    return { clicks: [names.find((n) => n.startsWith("CheckBox") && !entry.chosen.includes(n)), entry.judge] };
  if (kind("RadioButton"))
    return { clicks: [names.find((n) => n.startsWith("RadioButton") && !entry.chosen.includes(n)), entry.judge] };
  if (entry.hints)
    return { clicks: [Object.keys(entry.hints)[0]] };
  if (entry.typed.length)
    return { type: [[entry.typed[0][0], "неверно", entry.typed[0][2]]], clicks: [] };
  return { clicks: [entry.judge] };
}

// The right answer: the chosen controls (a box the wrong answer ticked
// cleared first), the crossword's rows, then the judging press unless the
// last word chosen is it.
function rightAnswer(entry, wrong) {
  const clicks = (wrong?.clicks ?? []).filter((n) => n.startsWith("CheckBox"));
  clicks.push(...entry.chosen);
  if (!entry.typed.length && !entry.chosen.includes(entry.judge))
    clicks.push(entry.judge);
  return { clicks, type: entry.typed };
}

let server, url, browser;
before(async () => {
  ({ server, url } = await serve(process.env.SITE));
  browser = await launch();
});
after(async () => {
  await browser?.close();
  server?.close();
});

// Where a control is pressed: a box's or a radio button's mark, the middle
// of anything else; on the page at `scale`, the screen's client at `origin`.
function point(entry, name, origin, scale = 1, offset = { x: 0, y: 0 }) {
  const r = entry.controls[name];
  assert.ok(r, `${entry.screen} has no ${name}`);
  const mark = /^(CheckBox|RadioButton)/.test(name);
  const x = origin.x + r[0] + (mark ? 7 : r[2] / 2), y = origin.y + r[1] + r[3] / 2;
  return { x: offset.x + x * scale, y: offset.y + y * scale };
}

// Types Cyrillic as a Russian keyboard layout does: each letter's key down
// and up, on the key of its place in the layout (puppeteer's own typing
// knows only the US layout's keys and inserts other letters without any).
const RUSSIAN = { й: "q", ц: "w", у: "e", к: "r", е: "t", н: "y", г: "u", ш: "i", щ: "o", з: "p", х: "bracketleft",
  ъ: "bracketright", ф: "a", ы: "s", в: "d", а: "f", п: "g", р: "h", о: "j", л: "k", д: "l", ж: "semicolon",
  э: "quote", я: "z", ч: "x", с: "c", м: "v", и: "b", т: "n", ь: "m", б: "comma", ю: "period", ё: "backquote" };
const CODES = { bracketleft: ["BracketLeft", 219], bracketright: ["BracketRight", 221], semicolon: ["Semicolon", 186],
  quote: ["Quote", 222], comma: ["Comma", 188], period: ["Period", 190], backquote: ["Backquote", 192] };
async function typeRussian(page, word) {
  const session = await page.createCDPSession();
  for (const letter of word) {
    const place = RUSSIAN[letter.toLowerCase()];
    assert.ok(place, `no key for ${letter}`);
    const [code, keyCode] = CODES[place] ?? [`Key${place.toUpperCase()}`, place.toUpperCase().charCodeAt(0)];
    const key = { key: letter, code, windowsVirtualKeyCode: keyCode, nativeVirtualKeyCode: keyCode };
    await session.send("Input.dispatchKeyEvent", { type: "keyDown", text: letter, unmodifiedText: letter, ...key });
    await session.send("Input.dispatchKeyEvent", { type: "keyUp", ...key });
  }
  await session.detach();
}

// Presses the controls, types the words (each row's edit clicked, its text
// replaced, then its button), by the pointer or by taps.
async function answer(page, entry, steps, origin, tap, scale, offset) {
  const press = async (name) => {
    const p = point(entry, name, origin, scale, offset);
    if (tap)
      await page.touchscreen.tap(p.x, p.y);
    else
      await page.mouse.click(p.x, p.y);
    await sleep(60);
  };
  for (const [edit, word, button] of steps.type ?? []) {
    await press(edit);
    await page.keyboard.down("Control");
    await page.keyboard.press("KeyA");
    await page.keyboard.up("Control");
    await typeRussian(page, word);
    if (button)
      await press(button);
  }
  for (const name of steps.clicks)
    await press(name);
}

// A box is up, and goes with Enter, or with a tap on its button: the box is
// centred on the screen, its "OK" 27 pixels above its bottom edge, which
// lies as far below the middle as its top edge (4 pixels above the title
// bar) lies above it.
async function dismissBox(page, what, tablet) {
  const scale = tablet?.scale ?? 1;
  const withBox = await settled(page);
  const title = boxTitleTop(withBox, scale);
  assert.ok(title >= 0, `${what}: no feedback box`);
  if (tablet) {
    const top = (title - tablet.offset.y) / scale - 4;
    await page.touchscreen.tap(tablet.offset.x + 512 * scale, tablet.offset.y + (768 - top - 27) * scale);
  } else {
    await page.keyboard.press("Enter");
  }
  const after = await settled(page);
  assert.ok(!boxShown(after, scale), `${what}: the feedback box stayed`);
}

const origins = new Map();

// Counts the sounds the page starts, with their lengths in seconds.
const countSounds = (page) => page.evaluateOnNewDocument(() => {
  globalThis.soundsStarted = [];
  const start = AudioBufferSourceNode.prototype.start;
  AudioBufferSourceNode.prototype.start = function (...args) {
    globalThis.soundsStarted.push(this.buffer.duration);
    return start.apply(this, args);
  };
});

test("the chain by the pointer and the keys, each screen as on the desktop", async () => {
  const page = await open(browser, url, undefined, countSounds);
  const menu = native(table.menu.screen);
  const menuAt = locate(await shot(page), menu, framed(menu));
  assert.deepEqual([menuAt.x, menuAt.y], [4, 26], "the menu's client area below Qt's title bar, at the page's corner");
  const shares = { [table.menu.screen]: menuAt.share };
  origins.set(table.menu.screen, menuAt);
  const menuEntry = { screen: table.menu.screen, controls: places[table.menu.screen] };
  await answer(page, menuEntry, { clicks: [table.menu.practice] }, menuAt);
  for (const entry of layout) {
    const design = native(entry.screen);
    const now = await settled(page);
    const at = locate(now, design, framed(design));
    shares[entry.screen] = at.share;
    assert.ok(at.share <= TOLERANCE, `${entry.screen}: ${(at.share * 100).toFixed(2)} % of its pixels differ from the desktop's`);
    origins.set(entry.screen, at);
    if (entry.completion) {
      // The applause (3 seconds), through the page's audio, once.
      await page.waitForFunction(() => globalThis.soundsStarted.length > 0, { timeout: 5000 }).catch(() => {});
      const sounds = await page.evaluate(() => globalThis.soundsStarted);
      assert.equal(sounds.length, 1, "the applause started once");
      assert.ok(sounds[0] > 2.5 && sounds[0] < 3.5, `the applause lasts ${sounds[0]} s`);
      // While it plays the program takes no input; "Выход" pressed meanwhile
      // takes effect once it has ended.
      const started = Date.now();
      await answer(page, entry, { clicks: [table.completion.exit] }, at);
      await sleep(1000);
      assert.ok(locate(await shot(page), design, framed(design)).share <= TOLERANCE, "the completion screen during the applause");
      let gone = false;
      while (!gone && Date.now() - started < 8000) {
        await sleep(250);
        gone = difference(await shot(page), design, at, framed(design)) > 0.2;
      }
      assert.ok(gone && Date.now() - started > 2000, "the program ended by Выход once the applause was over");
      break;
    }
    const wrong = wrongAnswer(entry);
    await answer(page, entry, wrong, at);
    await dismissBox(page, `${entry.screen}, wrong answer`);
    await answer(page, entry, rightAnswer(entry, wrong), at);
    if (entry.praise)
      await dismissBox(page, `${entry.screen}, right answer`);
  }
  console.log("differing pixels:", Object.entries(shares).map(([s, v]) => `${s} ${(v * 100).toFixed(2)} %`).join(", "));
  await page.close();
});

test("a window dragged by its title bar goes back to its place", async () => {
  const page = await open(browser, url);
  const menu = native(table.menu.screen);
  await page.mouse.move(200, 13);
  await page.mouse.down();
  for (let step = 1; step <= 10; step++)
    await page.mouse.move(200 + 20 * step, 13 + 25 * step);
  await page.mouse.up();
  const at = locate(await settled(page), menu, framed(menu));
  assert.deepEqual([at.x, at.y, at.share <= TOLERANCE], [4, 26, true], "the menu back at the page's corner");
  await page.close();
});

test("the chain by taps on a tablet's viewport (1280 x 800, touch), the screen scaled to fit", async () => {
  assert.ok(origins.size, "the pass by the pointer ran first");
  const viewport = { width: 1280, height: 800, isMobile: true, hasTouch: true };
  const scale = Math.min(viewport.width / 1024, viewport.height / 768);
  const offset = { x: Math.floor((viewport.width - 1024 * scale) / 2), y: Math.floor((viewport.height - 768 * scale) / 2) };
  const tablet = { scale, offset };
  const page = await open(browser, url, viewport);
  const menuEntry = { screen: table.menu.screen, controls: places[table.menu.screen] };
  await answer(page, menuEntry, { clicks: [table.menu.practice] }, origins.get(table.menu.screen), true, scale, offset);
  for (const entry of layout) {
    if (entry.completion)
      break;
    const at = origins.get(entry.screen);
    const wrong = wrongAnswer(entry);
    await settled(page);
    await answer(page, entry, wrong, at, true, scale, offset);
    await dismissBox(page, `${entry.screen}, wrong answer by taps`, tablet);
    await answer(page, entry, rightAnswer(entry, wrong), at, true, scale, offset);
    if (entry.praise)
      await dismissBox(page, `${entry.screen}, right answer by taps`, tablet);
  }
  // The completion screen fills the design's screen, and so the page's height.
  const end = await settled(page);
  const design = native(table.completion.screen);
  const white = (x, y) => end.data.subarray((y * end.width + x) * 4, (y * end.width + x) * 4 + 3).every((c) => c === 255);
  assert.ok(white(offset.x + 20, 400) === (design.data[(372 * design.width + 20) * 4] === 255), "the completion screen");
  await page.close();
});

test("once opened, the page opens with the network cut", async () => {
  const page = await open(browser, url);
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.reload();
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
  await page.setOfflineMode(true);
  await page.reload();
  await page.waitForFunction(() => globalThis.wordGroupsFirstFrame > 0, { timeout: 60000 });
  const menu = native(table.menu.screen);
  const at = locate(await settled(page), menu, framed(menu));
  assert.ok(at.share <= TOLERANCE, `the menu offline: ${(at.share * 100).toFixed(2)} % of its pixels differ`);
  await page.close();
});

test("a page that cannot load says so in Russian", async () => {
  const cases = [
    ["no WebAssembly", (page) => page.evaluateOnNewDocument(() => { delete globalThis.WebAssembly; }),
     "не умеет запускать WebAssembly"],
    ["the program not downloaded", async (page) => {
      await page.setRequestInterception(true);
      page.on("request", (request) => request.url().endsWith(".wasm") ? request.abort() : request.continue());
    }, "не загрузилась"],
  ];
  for (const [what, prepare, says] of cases) {
    const context = await browser.createBrowserContext(); // no service worker from before
    const page = await context.newPage();
    await prepare(page);
    await page.goto(url);
    await page.waitForFunction((text) => document.getElementById("status")?.textContent.includes(text),
                               { timeout: 30000 }, says).catch(() => {});
    const status = await page.evaluate(() => document.getElementById("status")?.textContent ?? "");
    assert.match(status, /^Программа «Группы слов» не может открыться: /, what);
    assert.ok(status.includes(says), `${what}: ${status}`);
    await context.close();
  }
});
