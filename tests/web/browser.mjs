// SPDX-FileCopyrightText: 2026 The authors of Группы слов
// SPDX-License-Identifier: GPL-3.0-or-later
// What the browser tests and the benchmark share: Debian's Chromium driven
// by puppeteer-core, the page opened until its first frame, screenshots as
// pixels, and where a screen drawn on the desktop lies on the page.
import puppeteer from "puppeteer-core";
import { PNG } from "pngjs";
import { readFileSync } from "node:fs";

// Headless, with software WebGL (a machine without a GPU, as CI's).
export function launch() {
  return puppeteer.launch({
    executablePath: "/usr/bin/chromium", headless: true,
    args: ["--no-sandbox", "--enable-unsafe-swiftshader", "--use-angle=swiftshader", "--mute-audio"],
  });
}

export const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// Opens the page in a new tab of `browser` (or `context`) with `viewport`
// and waits for the program's first frame; resolves to the page.
// `prepare` runs on the tab before the page loads.
export async function open(where, url, viewport = { width: 1024, height: 768 }, prepare = async () => {}) {
  const page = await where.newPage();
  page.on("pageerror", (error) => console.error("page error:", error.message));
  await page.setViewport(viewport);
  await prepare(page);
  await page.goto(url);
  await page.waitForFunction(() => globalThis.wordGroupsFirstFrame > 0, { timeout: 60000 });
  await settled(page);
  return page;
}

export async function shot(page) {
  return PNG.sync.read(Buffer.from(await page.screenshot({ type: "png" })));
}

export function readPng(file) {
  return PNG.sync.read(readFileSync(file));
}

// The page once it has stopped changing (two like screenshots in a row).
export async function settled(page, limitMs = 5000) {
  const start = Date.now();
  let last = await shot(page);
  for (;;) {
    await sleep(120);
    const now = await shot(page);
    if (Buffer.compare(now.data, last.data) === 0 || Date.now() - start > limitMs)
      return now;
    last = now;
  }
}

// The share of pixels of `design` (a desktop screenshot of a window's
// client area) that differ from the page's at `origin`, over the part both
// show; a pixel differs when a channel is off by more than `threshold`.
// `step` samples every step-th pixel each way.
export function difference(page, design, origin,
                           { threshold = 48, step = 1, width = design.width, height = design.height } = {}) {
  let differ = 0, total = 0;
  const w = Math.min(width, page.width - origin.x), h = Math.min(height, page.height - origin.y);
  for (let y = 0; y < h; y += step)
    for (let x = 0; x < w; x += step) {
      const d = (y * design.width + x) * 4, p = ((y + origin.y) * page.width + x + origin.x) * 4;
      total++;
      if (Math.abs(design.data[d] - page.data[p]) > threshold || Math.abs(design.data[d + 1] - page.data[p + 1]) > threshold
          || Math.abs(design.data[d + 2] - page.data[p + 2]) > threshold)
        differ++;
    }
  return total ? differ / total : 1;
}

// Where on the page the client area drawn as `design` lies: the best match
// over the page's places, coarsely sampled, then checked in full.
export function locate(page, design, size = {}) {
  let best = { x: 0, y: 0, share: 1 };
  for (let y = 0; y + 40 <= page.height; y++)
    for (let x = 0; x <= 8; x++) {
      const share = difference(page, design, { x, y }, { ...size, step: 9 });
      if (share < best.share)
        best = { x, y, share };
    }
  return { x: best.x, y: best.y, share: difference(page, design, best, size) };
}

// Where a message box's title bar begins (its top row on the page), or -1
// when no box is up: the active window's title bar (navy, 18 pixels high at
// scale 1, its title in white on it) on a window narrower than a band, whose
// title bar spans the screen. Navy text and a focused button's navy frame
// are far thinner.
export function boxTitleTop(page, scale = 1) {
  const WINDOW = 120;
  let rows = 0;
  for (let y = 0; y < page.height; y++) {
    let total = 0, inWindow = 0, densest = 0;
    for (let x = 0; x < page.width; x++) {
      const navy = (px) => {
        const i = (y * page.width + px) * 4;
        return page.data[i] === 0 && page.data[i + 1] === 0 && page.data[i + 2] === 128 ? 1 : 0;
      };
      total += navy(x);
      inWindow += navy(x) - (x >= WINDOW ? navy(x - WINDOW) : 0);
      densest = Math.max(densest, inWindow);
    }
    rows = densest > WINDOW * 0.4 && total < page.width * 0.7 ? rows + 1 : 0;
    if (rows >= 16 * scale)
      return y - rows + 1;
  }
  return -1;
}

export const boxShown = (page, scale) => boxTitleTop(page, scale) >= 0;
