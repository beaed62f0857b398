// What both engines share: the package's facts (the sample rate, the
// voices), its error, and the checks and readings of what a caller gives.
import { voice_descriptions } from './voices.js';

export const SAMPLE_RATE = 14000;

/** The voices this package carries, by name, the default voice first. */
export const VOICES = Object.freeze(voice_descriptions.map((d) => d.name));

/**
 * What a voice this package carries is: { name, gender, source, licence, ... }
 * as its description says; undefined for a name not in VOICES.
 */
export function describeVoice(name) {
  const found = voice_descriptions.find((d) => d.name === name);
  return found === undefined ? undefined : Object.freeze({ ...found });
}

export class OrvenaError extends Error {
  constructor(code, message, details = {}) {
    super(message);
    this.name = 'OrvenaError';
    this.code = code;
    Object.assign(this, details);
  }
}

const in_node = typeof process === 'object' && process.versions != null && process.versions.node != null;

export async function readBytes(url) {
  if (in_node && url.protocol === 'file:') {
    const { readFile } = await import('node:fs/promises');
    try {
      return new Uint8Array(await readFile(url));
    } catch (error) {
      throw new OrvenaError('fetch', `cannot read ${url.pathname}: ${error.code ?? error.message}`);
    }
  }
  let response;
  try {
    response = await fetch(url);
  } catch (error) {
    throw new OrvenaError('fetch', `cannot fetch ${url.href}: ${error.message}`);
  }
  if (!response.ok) throw new OrvenaError('fetch', `cannot fetch ${url.href}: HTTP ${response.status}`);
  return new Uint8Array(await response.arrayBuffer());
}

function clamp(value, low, high, name) {
  if (value === undefined) return undefined;
  if (typeof value !== 'number' || !Number.isFinite(value))
    throw new OrvenaError('argument', `${name} must be a number, not ${String(value)}`);
  return Math.min(high, Math.max(low, Math.round(value)));
}

// Tempo crosses in thousandths of rate 0's speed; 0 leaves the speed to
// the rate.
function tempoOf(value, base) {
  if (value === undefined) return base;
  if (value === null || value === 0) return 0;
  if (typeof value !== 'number' || !Number.isFinite(value))
    throw new OrvenaError('argument', `tempo must be a number, not ${String(value)}`);
  return Math.min(6000, Math.max(500, Math.round(value * 1000)));
}

export function settingsOf(options, base = { rate: 0, pitch: 0, volume: 100, tempo: 0 }) {
  return {
    rate: clamp(options.rate, -10, 10, 'rate') ?? base.rate,
    pitch: clamp(options.pitch, -10, 10, 'pitch') ?? base.pitch,
    volume: clamp(options.volume, 0, 100, 'volume') ?? base.volume,
    tempo: tempoOf(options.tempo, base.tempo),
  };
}

export function checkOptions(text, options) {
  if (typeof text !== 'string') throw new OrvenaError('argument', 'the text must be a string');
  if (options === null || typeof options !== 'object')
    throw new OrvenaError('argument', 'the options must be an object');
  if (options.voice !== undefined)
    throw new OrvenaError('argument', 'the voice is chosen when the engine is made (createEngine or loadVoice)');
  if (options.dictionary !== undefined)
    throw new OrvenaError('argument', 'the dictionary is held by the engine (createEngine or loadDictionary)');
}

// A dictionary's text: as given, or lines "word<TAB>reading" from an object.
// An object's words and readings are strings of one line each, with no tab,
// so that every entry is one line of the text and nothing else: an entry
// that breaks this is refused, and nothing is loaded.
export function dictionaryText(dictionary) {
  if (typeof dictionary === 'string') return dictionary;
  if (dictionary === null || typeof dictionary !== 'object' || Array.isArray(dictionary))
    throw new OrvenaError('argument', 'a dictionary is a text of lines "word<TAB>reading", or an object of words and readings');
  const entries = Object.entries(dictionary);
  for (const [word, reading] of entries) {
    if (typeof reading !== 'string')
      throw new OrvenaError('argument', `the reading of "${word}" must be a string, not ${reading === null ? 'null' : typeof reading}`);
    for (const [what, value] of [['word', word], ['reading', reading]]) {
      const found = /[\t\n\r]/.exec(value);
      if (found !== null) {
        const name = { '\t': 'a tab', '\n': 'a line break', '\r': 'a carriage return' }[found[0]];
        throw new OrvenaError('argument', `the ${what} ${JSON.stringify(value)} holds ${name}: an entry is a word and its reading, each on one line`);
      }
    }
    if (word.startsWith('#')) throw new OrvenaError('argument', `the word ${JSON.stringify(word)} would be read as a comment`);
  }
  return entries.map(([word, reading]) => `${word}\t${reading}\n`).join('');
}

// A whole speech from its stream: every phrase, joined.
export async function collect(speech) {
  const phrases = [];
  for await (const phrase of speech) phrases.push(phrase);
  const count = phrases.reduce((sum, p) => sum + p.samples.length, 0);
  const samples = new Int16Array(count);
  let at = 0;
  for (const p of phrases) {
    samples.set(p.samples, at);
    at += p.samples.length;
  }
  return {
    samples,
    sampleRate: SAMPLE_RATE,
    events: phrases.flatMap((p) => p.events),
    phrases,
    stopped: speech.stopped,
  };
}

// A block of phrases as it crosses from a worker to its proxy: the samples'
// buffers handed over, not copied, and everything else in a few flat arrays
// rather than an object for each event, which would be copied one by one.
const event_names = ['word', 'sentence', 'mark', 'end', 'phrase'];

export function packPhrases(phrases) {
  const numbers = [];
  const strings = [];
  const codes = [];
  const addCodes = (list) => {
    numbers.push(list.length);
    for (const code of list) codes.push(code);
  };
  for (const p of phrases) {
    numbers.push(p.firstSample, p.events.length);
    strings.push(p.text);
    addCodes(p.phonemes);
    for (const e of p.events) {
      const kind = event_names.indexOf(e.type);
      numbers.push(kind, e.offset, e.length, e.firstSample, e.endSample);
      if (kind < 0) strings.push(e.type);
      if (e.type === 'mark') {
        strings.push(e.name);
      } else if (e.type === 'phrase') {
        // The phrase's own text and phonemes, or others of its own.
        const shared = e.text === p.text && e.phonemes === p.phonemes;
        numbers.push(shared ? 1 : 0);
        if (!shared) {
          strings.push(e.text);
          addCodes(e.phonemes);
        }
      }
    }
  }
  const samples = phrases.map((p) => p.samples);
  return {
    block: { samples, numbers: Float64Array.from(numbers), strings, codes: Uint8Array.from(codes) },
    transfer: [...new Set(samples.map((s) => s.buffer))],
  };
}

export function unpackPhrases({ samples, numbers, strings, codes }) {
  let n = 0;
  let s = 0;
  let c = 0;
  const takeCodes = () => {
    const count = numbers[n++];
    c += count;
    return Array.from(codes.subarray(c - count, c));
  };
  return samples.map((phraseSamples) => {
    const firstSample = numbers[n++];
    const eventCount = numbers[n++];
    const text = strings[s++];
    const phonemes = takeCodes();
    const events = [];
    for (let i = 0; i < eventCount; i += 1) {
      const kind = numbers[n++];
      const event = {
        type: kind < 0 ? undefined : event_names[kind],
        offset: numbers[n++],
        length: numbers[n++],
        firstSample: numbers[n++],
        endSample: numbers[n++],
      };
      if (kind < 0) event.type = strings[s++];
      if (event.type === 'mark') {
        event.name = strings[s++];
      } else if (event.type === 'phrase') {
        const shared = numbers[n++] === 1;
        event.text = shared ? text : strings[s++];
        event.phonemes = shared ? phonemes : takeCodes();
      }
      events.push(event);
    }
    return { firstSample, text, phonemes, events, samples: phraseSamples };
  });
}

// The option worker.js sets (true) on every stream it serves: such a stream
// gives its worker's event loop a turn after every phrase, when the next is
// asked for, so it is not also cut into slices of time.
export const served_by_worker = Symbol.for('orvena.worker');

// The five files of a voice, in the engine's order (names): fetched for a
// name from VOICES or a URL, else taken from the object or array given.
export async function voiceFiles(voice, names, baseUrl) {
  let files;
  if (typeof voice === 'string' || voice instanceof URL) {
    let directory;
    if (typeof voice === 'string' && VOICES.includes(voice))
      directory = new URL(`./voices/${voice}/`, baseUrl ?? import.meta.url);
    else if (voice instanceof URL || /^[a-z]+:|^\.{0,2}\//i.test(voice))
      directory = new URL(String(voice).replace(/\/?$/, '/'), baseUrl ?? globalThis.location?.href ?? import.meta.url);
    else throw new OrvenaError('voice', `there is no voice named "${voice}" (known: ${VOICES.join(', ')})`);
    files = await Promise.all(names.map((name) => readBytes(new URL(name, directory))));
  } else if (Array.isArray(voice)) {
    files = voice;
  } else if (voice !== null && typeof voice === 'object') {
    files = names.map((name) => voice[name]);
  } else {
    throw new OrvenaError('argument', 'a voice is a name, a URL or the five voice files');
  }
  if (files.length !== names.length)
    throw new OrvenaError('voice', `a voice is ${names.length} files (${names.join(', ')}), not ${files.length}`);
  return files;
}

// What engine.voice says of a voice loaded.
export function voiceNameOf(voice) {
  if (typeof voice === 'string') return voice;
  return voice instanceof URL ? voice.href : 'custom';
}
