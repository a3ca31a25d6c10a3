// SPDX-FileCopyrightText: 2026 The authors of Группы слов
// SPDX-License-Identifier: GPL-3.0-or-later
// The browser build's benchmark, against a bare Qt page built alike (the
// floor): the download (raw, gzip, brotli), the first frame from a cold
// start (no cache, no service worker) on loopback and at a simulated
// 10 Mbit/s, and a move of the chain (from the key that dismisses the first
// screen's success box to the next screen's last frame). Prints a table and
// whether the goals hold: at most 5 MB of brotli, a first frame on loopback
// within 1.3 times the floor's.
//   node bench.mjs SITE FLOOR [RUNS]
import { statSync } from "node:fs";
import { launch, open, settled, sleep } from "./browser.mjs";
import { serve } from "./serve.mjs";

const [site, floor, runsArg] = process.argv.slice(2);
const runs = Number(runsArg ?? 5);
const MB = 1e6;

function download(folder, program) {
  const files = ["index.html", `${program}.js`, `${program}.wasm`];
  const size = (suffix) => files.reduce((sum, f) => sum + statSync(`${folder}/${f}${suffix}`).size, 0);
  return { raw: size(""), gzip: size(".gz"), brotli: size(".br") };
}

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

// The first frame's time from the start of navigation, in a fresh context
// each run; `network` throttles it (bytes a second).
async function firstFrame(browser, url, network) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport({ width: 1024, height: 768 });
  if (network) {
    const session = await page.createCDPSession();
    await session.send("Network.enable");
    await session.send("Network.emulateNetworkConditions",
                       { offline: false, latency: 20, downloadThroughput: network, uploadThroughput: network });
  }
  await page.goto(url);
  await page.waitForFunction(() => globalThis.wordGroupsFirstFrame > 0, { timeout: 120000, polling: 20 });
  const at = await page.evaluate(() => globalThis.wordGroupsFirstFrame);
  await context.close();
  return at;
}

// The program's runs and the floor's taken in turn, so that both meet the
// same load of the machine.
async function firstFrames(browser, urls, network) {
  const times = urls.map(() => []);
  for (let i = 0; i < runs; i++)
    for (const [n, url] of urls.entries())
      times[n].push(await firstFrame(browser, url, network));
  return times;
}

// The move: TForm7 answered right, its box up; from Enter to the last frame
// drawn for TForm8.
async function move(browser, url) {
  const times = [];
  for (let i = 0; i < runs; i++) {
    const context = await browser.createBrowserContext();
    const page = await open(context, url);
    await page.mouse.click(360, 362); // "Практика"
    await settled(page);
    for (const [x, y] of [[83, 528], [83, 640], [627, 528], [627, 584], [524, 715]]) // the key's boxes, "Я ответил/а"
      await page.mouse.click(x, y);
    await settled(page);
    const start = await page.evaluate(() => {
      const at = performance.now();
      globalThis.wordGroupsLastFrame = 0;
      return at;
    });
    await page.keyboard.press("Enter");
    await sleep(1500);
    times.push(await page.evaluate((from) => globalThis.wordGroupsLastFrame - from, start));
    await context.close();
  }
  return times;
}

const program = await serve(site), bare = await serve(floor);
const browser = await launch();
try {
  const sizes = { program: download(site, "word-groups"), floor: download(floor, "web-floor") };
  const ms = (values) => `${median(values).toFixed(0)} ms (${values.map((v) => v.toFixed(0)).join(" ")})`;
  // Chromium asks 127.0.0.1 for brotli: every run fetches the .br copies.
  const slow = 10e6 / 8;
  const loopback = await firstFrames(browser, [program.url, bare.url]);
  const throttled = await firstFrames(browser, [program.url, bare.url], slow);
  const rows = {
    program: { loopback: loopback[0], slow: throttled[0] },
    floor: { loopback: loopback[1], slow: throttled[1] },
  };
  const moves = await move(browser, program.url);
  console.log("web                 download raw / gzip / brotli     first frame, loopback       first frame, 10 Mbit/s");
  for (const [name, row] of Object.entries(rows)) {
    const s = sizes[name];
    console.log(`${name.padEnd(10)} ${(s.raw / MB).toFixed(2)} / ${(s.gzip / MB).toFixed(2)} / ${(s.brotli / MB).toFixed(2)} MB`
                + `     ${ms(row.loopback)}     ${ms(row.slow)}`);
  }
  console.log(`move (TForm7 -> TForm8): ${ms(moves)}`);
  const ratio = median(rows.program.loopback) / median(rows.floor.loopback);
  const brotliOk = sizes.program.brotli <= 5 * MB, frameOk = ratio <= 1.3;
  console.log(`goal: brotli <= 5 MB: ${(sizes.program.brotli / MB).toFixed(2)} MB ${brotliOk ? "met" : "MISSED"}`);
  console.log(`goal: first frame <= 1.3 x floor on loopback: ${ratio.toFixed(2)} x ${frameOk ? "met" : "MISSED"}`);
} finally {
  await browser.close();
  program.server.close();
  bare.server.close();
}
