// The package's TypeScript declarations against the module itself: a
// program using every export and every method compiles under --strict with
// TypeScript from the committed lock, and misuses do not.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { createRequire } from 'node:module';
import { mkdirSync, mkdtempSync, rmSync, symlinkSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { pathToFileURL } from 'node:url';
import path from 'node:path';

function required(variable) {
  const value = process.env[variable];
  if (!value) throw new Error(`${variable} is not set (the test runs from ctest)`);
  return value;
}

const packageDirectory = required('ORVENA_WEB_PACKAGE');
const tsc = createRequire(path.join(required('ORVENA_BROWSER_DEPS'), 'package.json')).resolve('typescript/bin/tsc');

const program = (exports) => `
import { ${exports.join(', ')} } from 'orvena';
import type { AudioFormat, EncodedAudio, Engine, Phrase, SpeechEvent, OrvenaErrorCode, VoiceDescription, Speech } from 'orvena';

export async function use(): Promise<number> {
  const engines: Engine[] = [
    await createEngine({ voice: 'ala', dictionary: 'Schmidt\\tszmit\\n', engineUrl: new URL('file:///e.wasm') }),
    await createWorkerEngine({ voice: null, voiceBaseUrl: 'voices/' }),
  ];
  let total = 0;
  for (const engine of engines) {
    await engine.loadDictionary({ GUI: 'gu i' });
    await engine.loadVoice(VOICES[1], { baseUrl: 'http://127.0.0.1/' });
    await engine.loadVoice(engine.voiceFileNames().map(() => new Uint8Array(4)));
    const voice: string | null = engine.voice;
    const speech: Speech = await engine.speak('Tak.', {
      rate: 2, pitch: -1, volume: 50, tempo: 1.5, ssml: false, signal: new AbortController().signal,
      onEvent: (e: SpeechEvent) => { if (e.type === 'mark') total += e.name.length; },
    });
    const wav: Uint8Array = wavFile(speech.samples, SAMPLE_RATE);
    const file: EncodedAudio = await engine.encode(speech.samples, 'opus', { bitrate: 16000 });
    const format: AudioFormat = (await encode(speech.samples)).format;
    total += file.bytes.length + file.type.length + (file.reason?.length ?? 0) + format.length;
    const stream = engine.stream('Tak.', { tempo: null });
    for await (const phrase of stream) {
      const p: Phrase = phrase;
      total += p.phonemes.map((c) => engine.phonemeLabel(c)).length + p.firstSample;
    }
    stream.update({ volume: 50 });
    stream.stop();
    total += wav.length + (stream.stopped ? 1 : 0) + (voice?.length ?? 0);
    engine.destroy();
  }
  const described: VoiceDescription | undefined = describeVoice('ala');
  total += described?.gender.length ?? 0;
  try {
    await createEngine();
  } catch (error) {
    if (error instanceof OrvenaError) {
      const code: OrvenaErrorCode = error.code;
      total += code.length + (error.offset ?? 0) + (error.voiceUnit ?? 0);
    }
  }
  return total;
}

declare const engine: Engine;
// @ts-expect-error the dictionary is the engine's, not a call's
void engine.speak('x', { dictionary: 'a\\tb' });
// @ts-expect-error a rate is a number
void engine.speak('x', { rate: 'fast' });
// @ts-expect-error the formats are wav and opus
void engine.encode(new Int16Array(1), 'mp3');
// @ts-expect-error an error code the package does not give
const unknown: OrvenaErrorCode = 'not-available';
void unknown;
`;

test('the declarations describe every export and method, and refuse misuses', async () => {
  const exports = Object.keys(await import(pathToFileURL(path.join(packageDirectory, 'orvena.js')))).sort();
  assert.deepEqual(exports, ['OrvenaError', 'SAMPLE_RATE', 'VOICES', 'createEngine', 'createWorkerEngine', 'describeVoice', 'encode', 'wavFile']);
  const project = mkdtempSync(path.join(tmpdir(), 'orvena-types-'));
  try {
    mkdirSync(path.join(project, 'node_modules'));
    symlinkSync(packageDirectory, path.join(project, 'node_modules', 'orvena'), 'dir');
    writeFileSync(path.join(project, 'package.json'), JSON.stringify({ type: 'module' }));
    writeFileSync(path.join(project, 'use.ts'), program(exports));
    const flags = ['--noEmit', '--strict', '--module', 'nodenext', '--moduleResolution', 'nodenext', '--target', 'es2022', '--lib', 'es2022,dom'];
    try {
      execFileSync(process.execPath, [tsc, ...flags, 'use.ts'], { cwd: project, encoding: 'utf8' });
    } catch (error) {
      assert.fail(`tsc: ${error.stdout}${error.stderr}`);
    }
  } finally {
    rmSync(project, { recursive: true, force: true });
  }
});
