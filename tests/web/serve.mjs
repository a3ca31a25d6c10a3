// SPDX-FileCopyrightText: 2026 The authors of Группы слов
// SPDX-License-Identifier: GPL-3.0-or-later
// A static server for the page's folder on 127.0.0.1, as a school's would
// serve it: the WebAssembly type, and the pre-compressed copy a browser
// accepts (brotli, else gzip). For the tests and the benchmark.
import { createServer } from "node:http";
import { readFile, stat } from "node:fs/promises";
import { extname, join, normalize } from "node:path";

const TYPES = {
  ".html": "text/html; charset=utf-8", ".js": "text/javascript", ".wasm": "application/wasm",
  ".json": "application/manifest+json", ".png": "image/png",
};

// Serves `folder` on a free port; resolves to { server, url, sent }, where
// sent counts the bytes of the bodies sent.
export function serve(folder) {
  const counter = { bytes: 0 };
  const server = createServer(async (request, response) => {
    let path = decodeURIComponent(new URL(request.url, "http://127.0.0.1").pathname);
    if (path.endsWith("/"))
      path += "index.html";
    const file = join(folder, normalize(path).replace(/^(\.\.[/\\])+/, ""));
    try {
      if (!(await stat(file)).isFile())
        throw new Error("not a file");
    } catch {
      response.writeHead(404).end();
      return;
    }
    const accepts = String(request.headers["accept-encoding"] || "");
    const headers = { "Content-Type": TYPES[extname(file)] || "application/octet-stream", "Cache-Control": "no-cache",
                      "Vary": "Accept-Encoding" };
    let body = null;
    for (const [encoding, suffix] of [["br", ".br"], ["gzip", ".gz"]]) {
      if (!accepts.includes(encoding))
        continue;
      try {
        body = await readFile(file + suffix);
        headers["Content-Encoding"] = encoding;
        break;
      } catch { /* no such copy */ }
    }
    body ??= await readFile(file);
    counter.bytes += body.length;
    response.writeHead(200, headers).end(body);
  });
  return new Promise((resolve) => server.listen(0, "127.0.0.1", () =>
    resolve({ server, url: `http://127.0.0.1:${server.address().port}/`, sent: counter })));
}
