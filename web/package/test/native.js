// The native build as the reference: the orvena command named by ORVENA_CLI,
// speaking with the voice this package carries.
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, readdirSync, rmSync, writeFileSync } from 'node:fs';
import { fileURLToPath } from 'node:url';
import { tmpdir } from 'node:os';
import path from 'node:path';

// The directory of a voice this package carries.
export const voiceDirectoryOf = (name) => fileURLToPath(new URL(`../voices/${name}/`, import.meta.url));
export const voiceDirectory = voiceDirectoryOf('default');

function command(variable, what) {
  const value = process.env[variable];
  if (!value) throw new Error(`${variable} must name ${what}`);
  return value;
}

const cli = () => command('ORVENA_CLI', 'the native orvena command');

function settingsArguments({ rate = 0, pitch = 0, volume = 100, voice = 'default' } = {}) {
  return [`--voice=${voiceDirectoryOf(voice)}`, `--rate=${rate}`, `--pitch=${pitch}`, `--volume=${volume}`];
}

// What the native library's whole-text interface gives for text (handed to
// it as UTF-16, as the package hands it) with the engine's dictionary given
// as text: { samples, events, status, message, offset }, events as the
// package reports them. A dictionary the library refuses throws an error
// whose message is the library's.
export function nativeSpeech(text, { rate = 0, pitch = 0, volume = 100, tempo = 0, ssml = false, dictionary, voice = 'default' } = {}) {
  const reference = command('ORVENA_REFERENCE', 'orvena-speak-reference');
  const directory = mkdtempSync(path.join(tmpdir(), 'orvena-reference-'));
  try {
    const file = path.join(directory, 'samples.raw');
    const flags = ['--utf16', ...(ssml ? ['--ssml'] : []), '--rate', `${rate}`, '--pitch', `${pitch}`, '--volume', `${volume}`, '--tempo', `${Math.round(tempo * 1000)}`];
    if (dictionary !== undefined) {
      const words = path.join(directory, 'dictionary.txt');
      writeFileSync(words, dictionary);
      flags.push('--dictionary', words);
    }
    let out;
    try {
      out = execFileSync(reference, [...flags, voiceDirectoryOf(voice), file], { input: Buffer.from(text, 'utf16le'), maxBuffer: 1 << 30, stdio: ['pipe', 'pipe', 'pipe'] });
    } catch (error) {
      throw new Error(error.stderr.toString('utf8').trim().replace(/^orvena-speak-reference: /, ''));
    }
    const result = JSON.parse(out.toString('utf8'));
    const bytes = readFileSync(file);
    const types = [undefined, 'word', 'sentence', 'mark', 'end', 'phrase'];
    return {
      samples: new Int16Array(bytes.buffer, bytes.byteOffset, bytes.length / 2),
      status: result.status,
      message: result.message,
      offset: result.offset,
      events: result.events.map((e) => ({
        type: types[e.type],
        offset: e.offset,
        length: e.length,
        firstSample: e.first,
        endSample: e.end,
        ...(e.type === 3 ? { name: e.name } : {}),
        ...(e.type === 5 ? { text: e.name, phonemes: e.phonemes } : {}),
      })),
    };
  } finally {
    rmSync(directory, { recursive: true, force: true });
  }
}

export const nativeSamples = (text, settings) => nativeSpeech(text, settings).samples;

// The WAV file the native build writes for text (into a file: on a pipe
// its header would give the sizes as unknown); extra are more of the
// command's options (--literal, --melody=design).
export function nativeWav(text, settings, extra = []) {
  const directory = mkdtempSync(path.join(tmpdir(), 'orvena-wav-'));
  try {
    const file = path.join(directory, 'speech.wav');
    execFileSync(cli(), [...settingsArguments(settings), ...extra, '-o', file, '-f', '-'], { input: text, maxBuffer: 1 << 30 });
    return new Uint8Array(readFileSync(file));
  } finally {
    rmSync(directory, { recursive: true, force: true });
  }
}

// Sayings from Debian's Polish fortunes: the first count of each file named,
// at most maxLength characters each.
export function fortunes(files, count, maxLength = 400) {
  const root = '/usr/share/games/fortunes/pl';
  const available = new Set(readdirSync(root));
  const sayings = [];
  for (const name of files) {
    if (!available.has(name)) throw new Error(`the fortunes file ${name} is missing (install fortunes-pl)`);
    const chosen = readFileSync(path.join(root, name), 'utf8')
      .split(/^%$/m)
      .map((s) => s.trim())
      .filter((s) => s.length > 0 && s.length <= maxLength)
      .slice(0, count);
    sayings.push(...chosen);
  }
  return sayings;
}
