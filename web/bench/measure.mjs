// Speed and size of the WebAssembly build: CPU per second of speech in Node
// and in Chromium (on the page's thread and in a worker) against the native
// library, the page's first load compressed, each other voice's size, and
// the time from Speak to the first sound for a 10 000-word text. Prints the
// BENCHMARKS.md section. Run by run-web-benchmarks.sh.
import { execFileSync } from 'node:child_process';
import { createServer } from 'node:http';
import { createRequire } from 'node:module';
import { readFileSync, writeFileSync, mkdtempSync, rmSync, readdirSync } from 'node:fs';
import { cpus, loadavg, tmpdir } from 'node:os';
import path from 'node:path';
import { gzipSync } from 'node:zlib';
import { pathToFileURL } from 'node:url';

import { measureStreams, streamRows } from './stream-cpu.mjs';

const env = (name) => {
  if (!process.env[name]) throw new Error(`${name} is not set`);
  return process.env[name];
};
const site = env('ORVENA_WEB_SITE');
const text = readFileSync(env('ORVENA_BENCH_TEXT'), 'utf8');
const longText = readFileSync(env('ORVENA_BENCH_LONG_TEXT'), 'utf8');
const copies = env('ORVENA_BENCH_COPIES');
const longCopies = env('ORVENA_BENCH_LONG_COPIES');
const voice = path.join(site, 'orvena/voices/default');
const repetitions = 5;
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const words = (t) => t.split(/\s+/).filter((w) => /[\p{L}\p{N}]/u.test(w)).length;

// Native: user + system CPU of the reference speaker over the whole text.
function nativeSeconds(input) {
  const directory = mkdtempSync(path.join(tmpdir(), 'orvena-bench-'));
  try {
    const runs = [];
    for (let i = 0; i < repetitions; i += 1) {
      const result = execFileSync('sh', ['-c', '/usr/bin/time -f "%U %S" "$0" "$1" "$2" 2>&1 >/dev/null', env('ORVENA_REFERENCE'), voice, path.join(directory, 'out.raw')], { input, encoding: 'utf8' });
      const [user, system] = result.trim().split('\n').at(-1).split(' ').map(Number);
      runs.push(user + system);
    }
    const samples = readFileSync(path.join(directory, 'out.raw')).length / 2;
    return { cpu: median(runs), speech: samples / 14000 };
  } finally {
    rmSync(directory, { recursive: true, force: true });
  }
}

const { createEngine } = await import(pathToFileURL(path.join(site, 'orvena/orvena.js')));
if (typeof globalThis.gc !== 'function') throw new Error('run with node --expose-gc');
const engine = await createEngine();

async function nodeSeconds(input) {
  await engine.speak(input); // warm-up: compiled code and grown memory
  const runs = [];
  let samples = 0;
  for (let i = 0; i < repetitions; i += 1) {
    const before = process.cpuUsage();
    samples = (await engine.speak(input)).samples.length;
    const used = process.cpuUsage(before);
    runs.push((used.user + used.system) / 1e6);
  }
  return { cpu: median(runs), speech: samples / 14000 };
}

async function nodeFirstPhrase(input) {
  const runs = [];
  for (let i = 0; i < repetitions; i += 1) {
    const stream = engine.stream(input);
    const start = performance.now();
    for await (const phrase of stream) {
      void phrase;
      runs.push(performance.now() - start);
      stream.stop();
    }
  }
  return median(runs);
}

// An SSML document of some megabytes, the text's paragraphs repeated: how
// much the process grows, how many phrases are made and how long it takes
// until its first phrase is handed out (the engine checks the whole document
// before it speaks). Run with --expose-gc, so that the growth starts from a
// collected heap.
const ssmlCopies = 7;
async function nodeSsmlFirstPhrase(maker) {
  const paragraphs = text.split('\n\n').filter((p) => p.trim() !== '').map((p) => `<p>${p.replace(/[<&>]/g, ' ')}</p>\n`).join('');
  const document = `<speak>\n${paragraphs.repeat(ssmlCopies)}</speak>`;
  const runs = [];
  for (let i = 0; i < repetitions; i += 1) {
    const ssmlEngine = await maker();
    await ssmlEngine.speak('<speak>Tak.</speak>', { ssml: true });
    globalThis.gc();
    const before = process.memoryUsage().rss;
    let made = 0;
    const start = performance.now();
    const stream = ssmlEngine.stream(document, { ssml: true, onEvent: (e) => e.type === 'phrase' && (made += 1) });
    for await (const phrase of stream) {
      void phrase;
      runs.push({ growth: process.memoryUsage().rss - before, made, time: performance.now() - start });
      stream.stop();
    }
    ssmlEngine.destroy();
  }
  return {
    bytes: Buffer.byteLength(document),
    growth: median(runs.map((r) => r.growth)),
    made: Math.max(...runs.map((r) => r.made)),
    time: median(runs.map((r) => r.time)),
  };
}

const native = nativeSeconds(text);
const node = await nodeSeconds(text);
const nodeFirst = await nodeFirstPhrase(longText);
const ssmlFirst = await nodeSsmlFirstPhrase(createEngine);
const streams = measureStreams({ cli: env('ORVENA_CLI'), packageDirectory: path.join(site, 'orvena') });

// Chromium: the same speech inside the page, and Speak to first sound.
const { chromium } = createRequire(path.join(env('ORVENA_BROWSER_DEPS'), 'package.json'))('playwright-core');
const types = { '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.css': 'text/css', '.wasm': 'application/wasm' };
const server = createServer((request, response) => {
  const file = path.join(site, path.normalize(new URL(request.url, 'http://x').pathname).replace(/\/$/, '/index.html'));
  try {
    const body = readFileSync(file);
    response.writeHead(200, { 'content-type': types[path.extname(file)] ?? 'application/octet-stream' });
    response.end(body);
  } catch {
    response.writeHead(404);
    response.end();
  }
});
await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
const browser = await chromium.launch({
  executablePath: env('ORVENA_CHROMIUM'),
  args: ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking', '--disable-component-update', '--disable-sync'],
});
const page = await browser.newPage();
await page.addInitScript(() => {
  window.firstSound = null;
  const start = AudioBufferSourceNode.prototype.start;
  // The first sound is where the first phrase is scheduled on the clock.
  AudioBufferSourceNode.prototype.start = function (...args) {
    window.firstSound ??= performance.now() + Math.max(0, (args[0] ?? 0) - this.context.currentTime) * 1000;
    return start.apply(this, args);
  };
  document.addEventListener('click', (e) => { if (e.target.id === 'speak') window.clicked = performance.now(); }, true);
});
await page.goto(`http://127.0.0.1:${server.address().port}/`);
await page.getByRole('status').filter({ hasText: 'Gotowe' }).waitFor();
// The engine speaking the whole text inside the page: on its thread, and in
// a worker (wall time, the samples passed back phrase by phrase).
const browserSeconds = (maker) =>
  page.evaluate(
    async ({ input, repetitions, maker }) => {
      const orvena = await import('./orvena/orvena.js');
      const engine = await orvena[maker]();
      await engine.speak(input);
      const runs = [];
      let samples = 0;
      for (let i = 0; i < repetitions; i += 1) {
        const start = performance.now();
        samples = (await engine.speak(input)).samples.length;
        runs.push((performance.now() - start) / 1000);
      }
      engine.destroy();
      runs.sort((a, b) => a - b);
      return { cpu: runs[Math.floor(runs.length / 2)], speech: samples / 14000 };
    },
    { input: text, repetitions, maker },
  );
const browserCpu = await browserSeconds('createEngine');
const browserWorker = await browserSeconds('createWorkerEngine');
const firstSound = [];
for (let i = 0; i < repetitions; i += 1) {
  await page.getByLabel('Tekst do przeczytania').fill(longText);
  // The click comes to a page at rest, the text box laid out, as a reader's would.
  await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));
  await page.evaluate(() => (window.firstSound = null));
  await page.getByRole('button', { name: 'Mów' }).click();
  await page.waitForFunction(() => window.firstSound !== null);
  firstSound.push(await page.evaluate(() => window.firstSound - window.clicked));
  await page.getByRole('button', { name: 'Stop' }).click();
}
await browser.close();
server.close();

// The first load: the page, the package, the engine and the default voice;
// each other voice is fetched when it is chosen.
const loadFiles = [];
const otherVoices = new Map();
const walk = (directory) => {
  for (const entry of readdirSync(directory, { withFileTypes: true })) {
    const file = path.join(directory, entry.name);
    if (entry.isDirectory()) walk(file);
    else loadFiles.push(file);
  }
};
walk(site);
let raw = 0;
let gzipped = 0;
let engineAndVoice = 0;
let firstLoadFiles = 0;
for (const file of loadFiles) {
  const bytes = readFileSync(file);
  const packed = gzipSync(bytes, { level: 9 }).length;
  const voice = /voices[/\\]([^/\\]+)[/\\]/.exec(file)?.[1];
  if (voice !== undefined && voice !== 'default') {
    otherVoices.set(voice, (otherVoices.get(voice) ?? 0) + packed);
    continue;
  }
  firstLoadFiles += 1;
  raw += bytes.length;
  gzipped += packed;
  if (/orvena-engine|voices/.test(file)) engineAndVoice += packed;
}

const ms = (seconds) => (seconds * 1000).toFixed(3);
const perSecond = (r) => r.cpu / r.speech;
const kib = (n) => `${(n / 1024).toFixed(0)} KiB`;
const out = [];
out.push('## WebAssembly (Node and Chromium)');
out.push('');
out.push('The package and the page of `web/`, built with the `wasm` preset (Debian\'s emscripten 3.1.6,');
out.push('`-O3`), against the native library on the same text. Written by');
out.push('`web/bench/run-web-benchmarks.sh` (which builds both); repeat it to update this section.');
out.push('');
out.push(`- Text: \`bench/long_text.py ${copies}\` (${words(text)} words, ${node.speech.toFixed(0)} s of speech); for the first sound, \`bench/long_text.py ${longCopies}\` (${words(longText)} words)`);
out.push(`- Node ${process.version}; ${execFileSync(env('ORVENA_CHROMIUM'), ['--version'], { encoding: 'utf8' }).trim()} headless`);
out.push(`- Medians of ${repetitions} runs; load average ${loadavg()[0].toFixed(1)} on ${cpus().length} processors when done`);
out.push('');
out.push('| Measure | Figure | Target |');
out.push('|---|---|---|');
out.push(`| CPU per second of speech, native library (whole-text interface) | ${ms(perSecond(native))} ms | |`);
out.push(`| CPU per second of speech, WebAssembly in Node | ${ms(perSecond(node))} ms (${(perSecond(node) / perSecond(native)).toFixed(2)} times native) | within 3 times native |`);
out.push(`| Time per second of speech, WebAssembly in Chromium (wall, the page's thread) | ${ms(perSecond(browserCpu))} ms (${(perSecond(browserCpu) / perSecond(native)).toFixed(2)} times native) | within 3 times native |`);
out.push(`| Time per second of speech, WebAssembly in Chromium (wall, in a worker, as the page speaks) | ${ms(perSecond(browserWorker))} ms (${(perSecond(browserWorker) / perSecond(native)).toFixed(2)} times native) | within 3 times native |`);
out.push(...streamRows(streams));
out.push(`| First load, engine and default voice, gzip -9 | ${kib(engineAndVoice)} | under 1.5 MB |`);
out.push(`| First load, the whole page (${firstLoadFiles} files), gzip -9 / uncompressed | ${kib(gzipped)} / ${kib(raw)} | |`);
for (const [voice, size] of otherVoices) out.push(`| Voice ${voice}, fetched when chosen, gzip -9 | ${kib(size)} | |`);
out.push(`| Speak to first sound in Chromium, ${words(longText)}-word text | ${median(firstSound).toFixed(1)} ms | under 50 ms |`);
out.push(`| First phrase of the same text in Node (stream) | ${nodeFirst.toFixed(1)} ms | |`);
out.push(`| First phrase of an SSML document of ${(ssmlFirst.bytes / 1e6).toFixed(1)} MB (the text's paragraphs ${ssmlCopies} times) in Node (stream): the process grown by / phrases made / time | ${(ssmlFirst.growth / 2 ** 20).toFixed(0)} MiB / ${ssmlFirst.made} / ${ssmlFirst.time.toFixed(0)} ms | |`);
out.push('');
out.push('The native figure includes starting the process and loading the voice (about a');
out.push('millisecond); the Chromium figures are wall time of `engine.speak` in the page, the engine');
out.push('of `createEngine` on the page\'s thread and that of `createWorkerEngine` in a worker, whose');
out.push('phrases cross to the page one message each. Speak to first sound is measured in the page');
out.push('(which speaks through the worker) from the click on "Mów" to the time the first phrase is');
out.push('scheduled to sound (`AudioBufferSourceNode.start`, plus its 10 ms lead on the audio clock;');
out.push('the output device\'s own latency is not counted): the engine speaks the text in parts of 256');
out.push('characters, so the first phrase is ready without waiting for the rest. Through the worker');
out.push('the first sound also waits for the phrase to cross back and for the page to lay out what');
out.push('the click changed, some 10 ms more than the engine on the page\'s thread takes. An SSML');
out.push('document is spoken in one call of the engine, which sleeps after each phrase until the');
out.push('phrase has been taken: before its first phrase the engine reads the whole document through');
out.push('once (the time), and holds the document and two phrases (the growth, with the copy of the');
out.push('document the engine reads).');
out.push('');
out.push('The stream against the command (also alone: `node web/bench/stream-cpu.mjs build`): user plus');
out.push('system CPU of whole processes, each run its own, the three turn about: the command with');
out.push('`--raw -o /dev/null`, and Node taking every phrase of `engine.stream()` and writing its');
out.push('samples to /dev/null, its start, the compilation of the engine and the voice counted. Each');
out.push('phrase\'s samples are one copy out of the engine\'s memory; a worker sends its phrases to the');
out.push('caller in blocks, their buffers handed over and their events in a few flat arrays.');
out.push('Before that, and before the engine used WebAssembly SIMD (commit 1e341e5, on this machine):');
out.push('the command 2.09 s, Node 3.67 s (1.76 times) with the engine in its thread, 7.28 s (3.48');
out.push('times) with the engine in a worker, a request and an answer crossing for every phrase.');
console.log(out.join('\n'));
