// The package's encode() in the system's Chromium: Opus from the browser's
// own codec (WebCodecs) in an Ogg file, which ffmpeg decodes to the length of
// the speech; WAV, saying why, in a page without the codec.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { createServer } from 'node:http';
import { execFileSync } from 'node:child_process';
import { createRequire } from 'node:module';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { pathToFileURL } from 'node:url';
import path from 'node:path';

function required(variable) {
  const value = process.env[variable];
  if (!value) throw new Error(`${variable} is not set (the test runs from ctest)`);
  return value;
}

const packageDirectory = required('ORVENA_WEB_PACKAGE');
const dependencies = createRequire(path.join(required('ORVENA_BROWSER_DEPS'), 'package.json'));
const { chromium } = dependencies('playwright-core');
// The container's writer, as a page that uses the package without a
// bundler maps it.
const mediabunny = path.join(path.dirname(dependencies.resolve('mediabunny')), 'mediabunny.min.mjs');
const { fortunes } = await import(pathToFileURL(path.join(packageDirectory, 'test/native.js')));

const page_html = `<!DOCTYPE html><html><head><meta charset="utf-8">
<script type="importmap">{"imports": {"mediabunny": "/mediabunny.mjs"}}</script></head><body></body></html>`;
const types = { '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.mjs': 'text/javascript', '.wasm': 'application/wasm' };

let server;
let origin;
let browser;

before(async () => {
  server = createServer((request, response) => {
    const url = new URL(request.url, 'http://127.0.0.1');
    try {
      let body;
      let file = url.pathname;
      if (file === '/') {
        body = page_html;
        file = '/index.html';
      } else if (file === '/mediabunny.mjs') {
        body = readFileSync(mediabunny);
      } else if (file.startsWith('/package/')) {
        const relative = path.normalize(decodeURIComponent(file.slice('/package/'.length))).replace(/^(\.\.[/\\])+/, '');
        body = readFileSync(path.join(packageDirectory, relative));
      } else {
        throw new Error('not served');
      }
      response.writeHead(200, { 'content-type': types[path.extname(file)] ?? 'application/octet-stream' });
      response.end(body);
    } catch {
      response.writeHead(404);
      response.end();
    }
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  origin = `http://127.0.0.1:${server.address().port}`;
  browser = await chromium.launch({
    executablePath: required('ORVENA_CHROMIUM'),
    args: ['--headless', '--disable-gpu', '--no-first-run', '--disable-background-networking', '--disable-component-update', '--disable-sync'],
  });
});

after(async () => {
  await browser?.close();
  await new Promise((resolve) => server?.close(resolve));
});

// What the page's engines make of text: the count of samples, and the file
// encode() gives for each engine (the bytes as base64).
async function encodeInPage(text, { withoutCodec = false } = {}) {
  const page = await browser.newPage();
  const problems = [];
  page.on('pageerror', (error) => problems.push(error.message));
  try {
    await page.goto(`${origin}/`);
    if (withoutCodec) await page.evaluate(() => delete globalThis.AudioEncoder);
    const result = await page.evaluate(async (spoken) => {
      const { createEngine, createWorkerEngine } = await import('/package/orvena.js');
      const base64 = (bytes) => {
        let text = '';
        for (let i = 0; i < bytes.length; i += 0x8000) text += String.fromCharCode(...bytes.subarray(i, i + 0x8000));
        return btoa(text);
      };
      const made = [];
      let count = 0;
      for (const create of [createEngine, createWorkerEngine]) {
        const engine = await create();
        const { samples } = await engine.speak(spoken);
        count = samples.length;
        const file = await engine.encode(samples, 'opus');
        made.push({ format: file.format, type: file.type, reason: file.reason, bytes: base64(file.bytes) });
        engine.destroy();
      }
      return { count, made };
    }, text);
    assert.deepEqual(problems, []);
    return result;
  } finally {
    await page.close();
  }
}

function decodedSamples(bytes) {
  const directory = mkdtempSync(path.join(tmpdir(), 'orvena-encode-'));
  try {
    const file = path.join(directory, 'speech.opus');
    writeFileSync(file, bytes);
    const pcm = execFileSync('ffmpeg', ['-v', 'error', '-i', file, '-f', 's16le', '-ac', '1', '-ar', '14000', '-'], { maxBuffer: 1 << 28 });
    return pcm.length / 2;
  } finally {
    rmSync(directory, { recursive: true, force: true });
  }
}

test('Chromium makes Ogg Opus that decodes to the length of the speech', async () => {
  const text = fortunes(['bajki'], 6).join(' ');
  const { count, made } = await encodeInPage(text);
  assert.ok(count > 14000 * 10, `${count} samples: the text is too short to show anything`);
  for (const file of made) {
    assert.equal(file.format, 'opus', file.reason);
    assert.equal(file.type, 'audio/ogg; codecs=opus');
    const bytes = Buffer.from(file.bytes, 'base64');
    assert.equal(bytes.subarray(0, 4).toString('latin1'), 'OggS');
    assert.ok(bytes.includes(Buffer.from('OpusHead')), 'no Opus header');
    const decoded = decodedSamples(bytes);
    assert.ok(Math.abs(decoded - count) <= count / 100, `decoded ${decoded} samples, spoken ${count}`);
    // 24 kb/s against the WAV's 224 kb/s.
    assert.ok(bytes.length < (count * 2) / 5, `${bytes.length} bytes of Opus for ${count * 2} of samples`);
  }
});

test('a page without the codec gets WAV and the reason', async () => {
  const { count, made } = await encodeInPage('Ala ma kota.', { withoutCodec: true });
  for (const file of made) {
    assert.equal(file.format, 'wav');
    assert.equal(file.type, 'audio/wav');
    assert.match(file.reason, /WebCodecs AudioEncoder/);
    const bytes = Buffer.from(file.bytes, 'base64');
    assert.equal(bytes.length, 44 + 2 * count);
  }
});
