// The page in the system's Chromium, driven headless: Polish text typed and
// spoken, the PCM handed to Web Audio compared with the native library, the
// words marked in order by the audio clock, Stop, the WAV download, and a
// screenshot kept under the build directory.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { createServer } from 'node:http';
import { execFileSync } from 'node:child_process';
import { createRequire } from 'node:module';
import { mkdirSync, readFileSync, mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';

function required(variable) {
  const value = process.env[variable];
  if (!value) throw new Error(`${variable} is not set (the test runs from ctest)`);
  return value;
}

const site = required('ORVENA_WEB_SITE');
const artifacts = required('ORVENA_ARTIFACTS');
const voiceOf = (name) => path.join(site, 'orvena/voices', name);
const voice = voiceOf('default');
const { chromium } = createRequire(path.join(required('ORVENA_BROWSER_DEPS'), 'package.json'))('playwright-core');

// The native library's samples and events for text (orvena-speak-reference).
function nativeSpeech(text, { rate = 0, pitch = 0, volume = 100, tempo = 0, dictionary, voice = 'default', ssml = false } = {}) {
  const directory = mkdtempSync(path.join(tmpdir(), 'orvena-page-'));
  try {
    const file = path.join(directory, 'samples.raw');
    const flags = ['--utf16', ...(ssml ? ['--ssml'] : []), '--rate', `${rate}`, '--pitch', `${pitch}`, '--volume', `${volume}`, '--tempo', `${Math.round(tempo * 1000)}`];
    if (dictionary !== undefined) {
      writeFileSync(path.join(directory, 'dictionary.txt'), dictionary);
      flags.push('--dictionary', path.join(directory, 'dictionary.txt'));
    }
    const out = execFileSync(required('ORVENA_REFERENCE'), [...flags, voiceOf(voice), file], { input: Buffer.from(text, 'utf16le') });
    const bytes = readFileSync(file);
    return { samples: new Int16Array(bytes.buffer, bytes.byteOffset, bytes.length / 2), events: JSON.parse(out).events };
  } finally {
    rmSync(directory, { recursive: true, force: true });
  }
}

const types = { '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.css': 'text/css', '.wasm': 'application/wasm' };

let server;
let origin;
let browser;

before(async () => {
  server = createServer((request, response) => {
    const url = new URL(request.url, 'http://127.0.0.1');
    const relative = path.normalize(decodeURIComponent(url.pathname)).replace(/^(\.\.[/\\])+/, '');
    const file = path.join(site, relative.endsWith('/') ? `${relative}index.html` : relative);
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
  origin = `http://127.0.0.1:${server.address().port}`;
  browser = await chromium.launch({
    executablePath: required('ORVENA_CHROMIUM'),
    args: [
      '--headless',
      '--disable-gpu',
      '--disable-quic',
      '--no-first-run',
      '--disable-background-networking',
      '--disable-component-update',
      '--disable-sync',
      '--autoplay-policy=no-user-gesture-required',
    ],
  });
});

after(async () => {
  await browser?.close();
  await new Promise((resolve) => server?.close(resolve));
});

// A page whose Web Audio hands are watched: every buffer filled, every source
// started and stopped, and every word the reading view marks.
async function openPage() {
  const context = await browser.newContext({ acceptDownloads: true, serviceWorkers: 'block', viewport: { width: 760, height: 600 } });
  const page = await context.newPage();
  const problems = [];
  page.on('pageerror', (error) => problems.push(error.message));
  await page.addInitScript(() => {
    const seen = (window.orvenaSeen = { buffers: 0, started: 0, stopped: 0, marked: [], compiled: 0, fromWorker: 0 });
    // Every phrase the engine's worker sends the page.
    const PageWorker = window.Worker;
    window.Worker = class extends PageWorker {
      constructor(...args) {
        super(...args);
        this.addEventListener('message', (event) => {
          if ((event.data?.value?.phrase ?? event.data?.phrase) !== undefined) seen.fromWorker += 1;
        });
      }
    };
    // The engine is compiled in the page's worker, never on its main thread.
    for (const name of ['compile', 'instantiate', 'compileStreaming', 'instantiateStreaming']) {
      const original = WebAssembly[name];
      WebAssembly[name] = function (...args) {
        seen.compiled += 1;
        return original.apply(this, args);
      };
    }
    window.orvenaPcm = [];
    const copy = AudioBuffer.prototype.copyToChannel;
    AudioBuffer.prototype.copyToChannel = function (data, channel, offset) {
      seen.buffers += 1;
      window.orvenaPcm.push(Int16Array.from(data, (v) => Math.round(v * 32768)));
      return copy.call(this, data, channel, offset);
    };
    const start = AudioBufferSourceNode.prototype.start;
    AudioBufferSourceNode.prototype.start = function (...args) {
      seen.started += 1;
      return start.apply(this, args);
    };
    const stop = AudioBufferSourceNode.prototype.stop;
    AudioBufferSourceNode.prototype.stop = function (...args) {
      seen.stopped += 1;
      return stop.apply(this, args);
    };
    new MutationObserver(() => {
      const mark = document.querySelector('#reading mark');
      if (mark && seen.marked.at(-1)?.offset !== mark.previousSibling?.length)
        seen.marked.push({ word: mark.textContent, offset: mark.previousSibling?.length ?? 0 });
    }).observe(document, { subtree: true, childList: true });
  });
  await page.goto(`${origin}/`);
  await page.getByRole('status').filter({ hasText: 'Gotowe' }).waitFor();
  return { page, context, problems };
}

const seen = (page) => page.evaluate(() => window.orvenaSeen);

test('speaks typed Polish text: the native PCM, words marked in order, a WAV download', async () => {
  const { page, context, problems } = await openPage();
  const text = 'Wlazł kotek na płotek i mruga. Ładna to piosenka, niedługa!';
  const settings = { rate: 3, pitch: -2, volume: 80 };
  await page.getByLabel('Tekst do przeczytania').fill(text);
  await page.getByLabel('Szybkość').fill(String(settings.rate));
  await page.getByLabel('Wysokość').fill(String(settings.pitch));
  await page.getByLabel('Głośność').fill(String(settings.volume));
  await page.getByRole('button', { name: 'Mów' }).click();
  await page.getByRole('status').filter({ hasText: 'Przeczytano cały tekst' }).waitFor({ timeout: 30000 });

  const native = nativeSpeech(text, settings);
  const heard = await seen(page);
  assert.ok(heard.buffers >= 2, 'each phrase is handed to Web Audio on its own');
  const pcm = await page.evaluate(() => window.orvenaPcm.flatMap((b) => Array.from(b)));
  assert.deepEqual(pcm, Array.from(native.samples), 'the PCM handed to Web Audio');
  const words = native.events.filter((e) => e.type === 1).map((e) => ({ word: text.slice(e.offset, e.offset + e.length), offset: e.offset }));
  assert.deepEqual(heard.marked, words, 'every word marked once, in the order of the text');
  assert.equal(heard.compiled, 0, 'the engine works in a worker, not on the page\'s thread');

  const [download] = await Promise.all([page.waitForEvent('download'), page.getByRole('button', { name: 'Pobierz WAV' }).click()]);
  const wav = readFileSync(await download.path());
  // Written into a file, as the page's download is: on a pipe the header
  // would give the sizes as unknown.
  const written = mkdtempSync(path.join(tmpdir(), 'orvena-wav-'));
  execFileSync(
    required('ORVENA_CLI'),
    [`--voice=${voice}`, `--rate=${settings.rate}`, `--pitch=${settings.pitch}`, `--volume=${settings.volume}`, '-o', path.join(written, 'speech.wav'), '-f', '-'],
    { input: text },
  );
  const expected = readFileSync(path.join(written, 'speech.wav'));
  rmSync(written, { recursive: true, force: true });
  assert.ok(wav.equals(expected), 'the downloaded WAV is the one the orvena command writes');
  assert.deepEqual(problems, []);
  await context.close();
});

test('Stop ends the speech at once, twice and during loading; bad SSML is reported', async () => {
  const { page, context, problems } = await openPage();
  const long = readFileSync('/usr/share/games/fortunes/pl/puchatek', 'utf8').replace(/^%$/gm, '').slice(0, 20000);
  await page.getByLabel('Tekst do przeczytania').fill(long);
  await page.getByRole('button', { name: 'Mów' }).click();
  await page.waitForFunction(() => window.orvenaSeen.marked.length >= 2, null, { timeout: 30000 });
  // Pause holds the words where they are; the button says it is pressed.
  await page.getByRole('button', { name: 'Pauza' }).click();
  await page.getByRole('status').filter({ hasText: 'Pauza' }).waitFor();
  const paused = (await seen(page)).marked.length;
  await page.waitForTimeout(800);
  assert.equal((await seen(page)).marked.length, paused, 'no word is marked while paused');
  assert.equal(await page.getByRole('button', { name: 'Wznów' }).getAttribute('aria-pressed'), 'true');
  await page.getByRole('button', { name: 'Wznów' }).click();
  await page.waitForFunction((n) => window.orvenaSeen.marked.length > n, paused, { timeout: 10000 });
  await page.getByRole('button', { name: 'Stop' }).click();
  await page.getByRole('status').filter({ hasText: 'Zatrzymano' }).waitFor();
  const atStop = await seen(page);
  assert.ok(atStop.stopped >= 1, 'the playing sources are stopped');
  await page.waitForTimeout(500);
  const later = await seen(page);
  assert.equal(later.buffers, atStop.buffers, 'no phrase is scheduled after Stop');
  assert.equal(later.marked.length, atStop.marked.length, 'no word is marked after Stop');
  assert.equal(await page.locator('#reading mark').count(), 0);
  assert.equal(await page.getByRole('button', { name: 'Stop' }).isDisabled(), true);
  // A second Stop (Escape) does nothing; Speak works again.
  await page.keyboard.press('Escape');
  await page.getByLabel('Tekst do przeczytania').fill('Jeszcze raz.');
  await page.getByRole('button', { name: 'Mów' }).click();
  await page.getByRole('status').filter({ hasText: 'Przeczytano cały tekst' }).waitFor({ timeout: 30000 });

  // Keep a picture of the page mid-speech.
  const before = (await seen(page)).marked.length;
  await page.getByLabel('Tekst do przeczytania').fill(
    'Litwo! Ojczyzno moja! ty jesteś jak zdrowie. Ile cię trzeba cenić, ten tylko się dowie, kto cię stracił.',
  );
  await page.getByRole('button', { name: 'Mów' }).click();
  await page.waitForFunction((n) => window.orvenaSeen.marked.length >= n + 7, before);
  mkdirSync(artifacts, { recursive: true });
  await page.screenshot({ path: path.join(artifacts, 'page.png'), fullPage: true });
  await page.getByRole('button', { name: 'Stop' }).click();

  await page.getByLabel('Tekst w SSML').check();
  await page.getByLabel('Tekst do przeczytania').fill('<speak>Ala ma <mark name="x"> kota</speak>');
  await page.getByRole('button', { name: 'Mów' }).click();
  await page.getByRole('alert').filter({ hasText: /\S/ }).waitFor();
  assert.match(await page.getByRole('alert').textContent(), /w miejscu \d+/);
  assert.equal(await page.getByRole('button', { name: 'Mów' }).isEnabled(), true);
  assert.deepEqual(problems, []);
  await context.close();

  // Stop pressed while the engine is still loading: nothing is spoken.
  const slow = await browser.newContext({ serviceWorkers: 'block' });
  const loading = await slow.newPage();
  await loading.route('**/daneshort.bin', async (route) => {
    await new Promise((resolve) => setTimeout(resolve, 1500));
    await route.continue();
  });
  await loading.goto(`${origin}/`);
  await loading.getByRole('button', { name: 'Mów' }).click();
  await loading.getByRole('button', { name: 'Stop' }).click();
  await loading.keyboard.press('Escape');
  await loading.getByRole('status').filter({ hasText: 'Gotowe' }).waitFor();
  await loading.waitForTimeout(300);
  assert.equal(await loading.evaluate(() => document.querySelectorAll('#reading mark').length), 0);
  await slow.close();
});

test('a long SSML document is made as it is heard, and Stop frees the engine at once', async () => {
  const { page, context, problems } = await openPage();
  const sayings = readFileSync('/usr/share/games/fortunes/pl/puchatek', 'utf8').split(/^%$/m).map((s) => s.trim()).filter((s) => s.length > 0 && s.length <= 400);
  const document = `<speak>${sayings.slice(0, 60).map((s) => `<p>${s.replace(/[<&>]/g, ' ')}</p>`).join('<mark name="akapit"/>')}</speak>`;
  await page.getByLabel('Tekst w SSML').check();
  await page.getByLabel('Tekst do przeczytania').fill(document);
  await page.getByRole('button', { name: 'Mów' }).click();
  await page.waitForFunction(() => window.orvenaSeen.marked.length >= 3, null, { timeout: 30000 });
  // The page keeps some seconds of speech scheduled; the worker makes no
  // more than the two phrases asked for beyond them.
  await page.waitForTimeout(500);
  const speaking = await seen(page);
  assert.ok(speaking.fromWorker <= speaking.buffers + 3, `${speaking.fromWorker} phrases made, ${speaking.buffers} scheduled`);
  await page.getByRole('button', { name: 'Stop' }).click();
  await page.getByRole('status').filter({ hasText: 'Zatrzymano' }).waitFor();
  const atStop = await seen(page);
  // Speak again at once: the engine is free, the rest of the document unmade.
  await page.getByLabel('Tekst w SSML').uncheck();
  await page.getByLabel('Tekst do przeczytania').fill('Jeszcze raz.');
  await page.evaluate(() => (window.orvenaPcm = []));
  await page.getByRole('button', { name: 'Mów' }).click();
  await page.getByRole('status').filter({ hasText: 'Przeczytano cały tekst' }).waitFor({ timeout: 30000 });
  const pcm = await page.evaluate(() => window.orvenaPcm.flatMap((b) => Array.from(b)));
  assert.deepEqual(pcm, Array.from(nativeSpeech('Jeszcze raz.').samples));
  const after = await seen(page);
  assert.ok(after.fromWorker - atStop.fromWorker <= 3 + (after.buffers - atStop.buffers), `${after.fromWorker - atStop.fromWorker} phrases made after Stop`);
  assert.deepEqual(problems, []);
  await context.close();
});

test('the dictionary box gives words readings of their own; a faulty line is named', async () => {
  const { page, context, problems } = await openPage();
  const text = 'Pan Schmidt kupił GUI.';
  await page.getByLabel('Tekst do przeczytania').fill(text);
  await page.getByText('Słownik własny').click();
  await page.getByLabel('Wymowa słów').fill('# nazwiska\nSchmidt = szmit\nGUI\tgu i');
  await page.getByRole('button', { name: 'Mów' }).click();
  await page.getByRole('status').filter({ hasText: 'Przeczytano cały tekst' }).waitFor({ timeout: 30000 });
  const native = nativeSpeech(text, { dictionary: '# nazwiska\nSchmidt\tszmit\nGUI\tgu i' });
  assert.notDeepEqual(native.samples, nativeSpeech(text).samples);
  const pcm = await page.evaluate(() => window.orvenaPcm.flatMap((b) => Array.from(b)));
  assert.deepEqual(pcm, Array.from(native.samples), 'the PCM with the dictionary');

  await page.getByLabel('Wymowa słów').fill('Schmidt = szmit\nbez wymowy');
  await page.getByRole('button', { name: 'Mów' }).click();
  await page.getByRole('alert').filter({ hasText: /line 2/ }).waitFor();
  assert.equal(await page.getByRole('button', { name: 'Mów' }).isEnabled(), true);
  // Mended, it speaks again.
  await page.getByLabel('Wymowa słów').fill('');
  await page.getByRole('button', { name: 'Mów' }).click();
  await page.getByRole('status').filter({ hasText: 'Przeczytano cały tekst' }).waitFor({ timeout: 30000 });
  assert.equal(await page.getByRole('alert').isHidden(), true);
  assert.deepEqual(problems, []);
  await context.close();
});

test('an SSML document is read on the page as the native library reads it', async () => {
  const { page, context, problems } = await openPage();
  const document = '<speak>Dzień <mark name="m"/>dobry.<break time="300ms"/><p>Jak <prosody rate="fast">się masz</prosody>?</p><p>Dobrze.</p></speak>';
  await page.getByLabel('Tekst w SSML').check();
  await page.getByLabel('Tekst do przeczytania').fill(document);
  await page.getByRole('button', { name: 'Mów' }).click();
  await page.getByRole('status').filter({ hasText: 'Przeczytano cały tekst' }).waitFor({ timeout: 30000 });
  const pcm = await page.evaluate(() => window.orvenaPcm.flatMap((b) => Array.from(b)));
  assert.deepEqual(pcm, Array.from(nativeSpeech(document, { ssml: true }).samples));
  assert.ok((await seen(page)).buffers >= 3, 'phrase by phrase');
  assert.deepEqual(problems, []);
  await context.close();
});

test('the voice chooser offers both voices, and each speaks its own samples', async () => {
  const { page, context, problems } = await openPage();
  const chooser = page.getByLabel('Głos', { exact: true });
  assert.deepEqual(await chooser.locator('option').allTextContents(), ['domyślny (męski)', 'ala (kobiecy)']);
  const text = 'Ala ma kota, a kot ma Alę.';
  await page.getByLabel('Tekst do przeczytania').fill(text);
  const spoken = [];
  for (const name of ['ala', 'default', 'ala']) {
    await chooser.selectOption(name);
    await page.getByRole('status').filter({ hasText: 'Gotowe' }).waitFor();
    await page.evaluate(() => (window.orvenaPcm = []));
    await page.getByRole('button', { name: 'Mów' }).click();
    await page.getByRole('status').filter({ hasText: 'Przeczytano cały tekst' }).waitFor({ timeout: 30000 });
    spoken.push(await page.evaluate(() => window.orvenaPcm.flatMap((b) => Array.from(b))));
    assert.deepEqual(spoken.at(-1), Array.from(nativeSpeech(text, { voice: name }).samples), `the ${name} voice`);
  }
  assert.notDeepEqual(spoken[0], spoken[1]);
  assert.deepEqual(problems, []);
  await context.close();
});

test('without a worker the page speaks on its own thread, the same samples', async () => {
  const context = await browser.newContext({ serviceWorkers: 'block' });
  const page = await context.newPage();
  await page.addInitScript(() => {
    window.orvenaPcm = [];
    const copy = AudioBuffer.prototype.copyToChannel;
    AudioBuffer.prototype.copyToChannel = function (data, channel, offset) {
      window.orvenaPcm.push(Int16Array.from(data, (v) => Math.round(v * 32768)));
      return copy.call(this, data, channel, offset);
    };
  });
  await page.route('**/orvena/worker.js', (route) => route.fulfill({ status: 404, body: '' }));
  await page.goto(`${origin}/`);
  await page.getByRole('status').filter({ hasText: 'Gotowe' }).waitFor();
  const text = 'Bez wątku roboczego też.';
  await page.getByLabel('Tekst do przeczytania').fill(text);
  await page.getByRole('button', { name: 'Mów' }).click();
  await page.getByRole('status').filter({ hasText: 'Przeczytano cały tekst' }).waitFor({ timeout: 30000 });
  const pcm = await page.evaluate(() => window.orvenaPcm.flatMap((b) => Array.from(b)));
  assert.deepEqual(pcm, Array.from(nativeSpeech(text).samples));
  assert.equal(await page.getByRole('alert').isHidden(), true);
  await context.close();
});

test('a voice that fails to load is reported on the page', async () => {
  const context = await browser.newContext({ serviceWorkers: 'block' });
  const page = await context.newPage();
  await page.route('**/lenkaj.bin', (route) => route.fulfill({ status: 200, body: Buffer.alloc(10) }));
  await page.goto(`${origin}/`);
  await page.getByRole('alert').filter({ hasText: /lenkaj\.bin/ }).waitFor();
  await page.getByRole('button', { name: 'Mów' }).click();
  await page.getByRole('status').filter({ hasText: 'Nie można mówić bez głosu' }).waitFor();
  await context.close();
});

test('once loaded, the page speaks offline', async () => {
  const context = await browser.newContext();
  const page = await context.newPage();
  await page.goto(`${origin}/`);
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.getByRole('status').filter({ hasText: 'Gotowe' }).waitFor();
  await context.setOffline(true);
  await page.reload();
  await page.getByRole('status').filter({ hasText: 'Gotowe' }).waitFor();
  await page.getByLabel('Tekst do przeczytania').fill('Bez sieci też mówię.');
  await page.getByRole('button', { name: 'Mów' }).click();
  await page.getByRole('status').filter({ hasText: 'Przeczytano cały tekst' }).waitFor({ timeout: 30000 });
  assert.equal(await page.getByRole('alert').isHidden(), true);
  await context.close();
});
