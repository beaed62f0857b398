// Orvena in the browser and in Node: the engine's WebAssembly module behind
// a promise-based API.
//
//   import { createEngine } from 'orvena';
//   const engine = await createEngine();                 // the default voice
//   const { samples, events } = await engine.speak('Dzień dobry.');
//   for await (const phrase of engine.stream(longText)) play(phrase.samples);
//
// Samples are 16-bit mono at SAMPLE_RATE per second, the bytes the native
// library gives for the same text and settings. Event offsets are indices
// into the JavaScript string (UTF-16 units); sample positions count from the
// first sample of the call. Every failure rejects with an OrvenaError whose
// code says what went wrong and whose message says why.
import createOrvenaModule from './engine/orvena-engine.js';
import { wavFile } from './wav.js';
import { voice_descriptions } from './voices.js';

export { wavFile };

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

// Results of the engine's calls (orvena_text.h).
const OK = 0;
const STOPPED = 1;
const status_codes = new Map([
  [-1, 'argument'],
  [-2, 'no-voice'],
  [-3, 'voice'],
  [-4, 'encoding'],
  [-5, 'ssml'],
  [-6, 'busy'],
  [-7, 'memory'],
  [-8, 'dictionary'],
]);
const input_utf16 = 1;
const flag_ssml = 1;
const event_types = [undefined, 'word', 'sentence', 'mark', 'end', 'phrase'];

// Text is handed to the engine in parts of this many UTF-16 units when
// streamed, so that the first phrase is heard without waiting for the rest
// and a page stays responsive between parts.
const stream_part_units = 256;

// The longest the engine works before a stream gives the event loop a turn.
const slice_milliseconds = 10;

export class OrvenaError extends Error {
  constructor(code, message, details = {}) {
    super(message);
    this.name = 'OrvenaError';
    this.code = code;
    Object.assign(this, details);
  }
}

const in_node = typeof process === 'object' && process.versions != null && process.versions.node != null;

async function readBytes(url) {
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

let module_promise = null;

// One module per page or process, made on first use; every engine lives in
// it. The package compiles the bytes itself (fetched in a browser, read from
// disk in Node), so a damaged or missing module rejects with its reason.
function loadModule(engineUrl) {
  if (module_promise === null) {
    const url = engineUrl === undefined ? new URL('./engine/orvena-engine.wasm', import.meta.url) : new URL(engineUrl, globalThis.location?.href ?? import.meta.url);
    module_promise = readBytes(url)
      .then((bytes) => WebAssembly.compile(bytes))
      .then((compiled) =>
        createOrvenaModule({
          orvenaListeners: new Map(),
          instantiateWasm(imports, receive) {
            WebAssembly.instantiate(compiled, imports).then(receive);
            return {};
          },
        }),
      )
      .catch((error) => {
        module_promise = null;
        throw error instanceof OrvenaError ? error : new OrvenaError('engine', `cannot start the engine: ${error.message}`);
      });
  }
  return module_promise;
}

function cString(M, pointer) {
  const heap = M.HEAPU8;
  let end = pointer;
  while (heap[end] !== 0) end += 1;
  return new TextDecoder().decode(heap.subarray(pointer, end));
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

function settingsOf(options, base = { rate: 0, pitch: 0, volume: 100, tempo: 0 }) {
  return {
    rate: clamp(options.rate, -10, 10, 'rate') ?? base.rate,
    pitch: clamp(options.pitch, -10, 10, 'pitch') ?? base.pitch,
    volume: clamp(options.volume, 0, 100, 'volume') ?? base.volume,
    tempo: tempoOf(options.tempo, base.tempo),
  };
}

function checkOptions(text, options) {
  if (typeof text !== 'string') throw new OrvenaError('argument', 'the text must be a string');
  if (options === null || typeof options !== 'object')
    throw new OrvenaError('argument', 'the options must be an object');
  if (options.voice !== undefined)
    throw new OrvenaError('argument', 'the voice is chosen when the engine is made (createEngine or loadVoice)');
  if (options.dictionary !== undefined)
    throw new OrvenaError('argument', 'the dictionary is held by the engine (createEngine or loadDictionary)');
}

// A dictionary's text: as given, or lines "word<TAB>reading" from an object.
function dictionaryText(dictionary) {
  if (typeof dictionary === 'string') return dictionary;
  if (dictionary !== null && typeof dictionary === 'object' && !Array.isArray(dictionary))
    return Object.entries(dictionary)
      .map(([word, reading]) => `${word}\t${reading}\n`)
      .join('');
  throw new OrvenaError('argument', 'a dictionary is a text of lines "word<TAB>reading", or an object of words and readings');
}

let next_handle = 1;

// A whole speech from its stream: every phrase, joined.
async function collect(speech) {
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

// The walk behind every stream, kept off the engine's public face.
const walk = Symbol('walk');

// The option worker.js sets on every stream it serves: { made }, made a
// function given each phrase of an SSML document as soon as it is made,
// while the whole document is spoken in one call (the last phrase, with the
// end, is handed out as usual). Such a stream gives its worker's event loop
// a turn after every phrase, when the next is asked for, so it is not also
// cut into slices of time.
const worker_hooks = Symbol.for('orvena.worker');

// The five files of a voice, in the engine's order (names): fetched for a
// name from VOICES or a URL, else taken from the object or array given.
async function voiceFiles(voice, names, baseUrl) {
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
function voiceNameOf(voice) {
  if (typeof voice === 'string') return voice;
  return voice instanceof URL ? voice.href : 'custom';
}

class Engine {
  #M;
  #engine;
  #speech;
  #handle;
  #speaking = false;
  #listener = null;
  voice = null;

  constructor(M) {
    this.#M = M;
    this.#engine = M._orvena_engine_create();
    if (this.#engine === 0) throw new OrvenaError('memory', 'the engine could not be allocated');
    this.#handle = next_handle++;
    this.#speech = M._orvena_web_speech_create(this.#handle);
    if (this.#speech === 0) throw new OrvenaError('memory', 'the engine could not be allocated');
    M.orvenaListeners.set(this.#handle, {
      audio: (pointer, count) => this.#listener.audio(pointer, count),
      event: (...args) => this.#listener.event(...args),
    });
  }

  /** The UTF-8 label of a phoneme code (0-41 sounds, 42 a pause, 43 a word boundary). */
  phonemeLabel(code) {
    return cString(this.#M, this.#M._orvena_web_phoneme_label(code));
  }

  /**
   * Loads a voice: a name from VOICES, a URL of a directory holding the five
   * voice files, or the five files themselves (an object keyed by file name,
   * or an array in the engine's order). Rejects with code 'voice' or 'fetch'.
   */
  async loadVoice(voice = 'default', { baseUrl } = {}) {
    this.#checkIdle();
    const M = this.#M;
    const names = this.voiceFileNames();
    const files = await voiceFiles(voice, names, baseUrl);
    this.#checkIdle();
    const pointers = [];
    const table = M._malloc(names.length * 8);
    try {
      files.forEach((file, i) => {
        if (file == null) throw new OrvenaError('voice', `the voice file ${names[i]} is missing`, { voiceFile: names[i] });
        const bytes = ArrayBuffer.isView(file) ? new Uint8Array(file.buffer, file.byteOffset, file.byteLength) : new Uint8Array(file);
        const pointer = M._malloc(Math.max(1, bytes.length));
        if (pointer === 0) throw new OrvenaError('memory', 'no memory for the voice');
        pointers.push(pointer);
        M.HEAPU8.set(bytes, pointer);
        M.HEAPU32[(table >> 2) + i] = pointer;
        M.HEAPU32[(table >> 2) + names.length + i] = bytes.length;
      });
      const status = M._orvena_engine_load_voice_from_memory(this.#engine, table, table + names.length * 4);
      if (status !== OK) {
        const voiceFile = cString(M, M._orvena_engine_voice_file(this.#engine)) || null;
        const unit = M._orvena_engine_voice_unit(this.#engine);
        throw new OrvenaError('voice', cString(M, M._orvena_engine_message(this.#engine)), {
          voiceFile,
          voiceUnit: unit < 0 ? null : unit,
        });
      }
    } finally {
      for (const pointer of pointers) M._free(pointer);
      M._free(table);
    }
    this.voice = voiceNameOf(voice);
    return this;
  }

  /** The names of the five voice files, in the order loadVoice takes them as an array. */
  voiceFileNames() {
    const M = this.#M;
    const names = [];
    for (let i = 0; i < M._orvena_web_voice_file_count(); i += 1) names.push(cString(M, M._orvena_web_voice_file_name(i)));
    return names;
  }

  /**
   * Loads the engine's dictionary: readings of words the engine gets wrong,
   * a text of lines "word<TAB>reading" (or an object of words and their
   * readings). It replaces the one loaded before; '' clears it. Rejects with
   * code 'dictionary' and the faulty line in the message, leaving the
   * dictionary empty.
   */
  async loadDictionary(dictionary) {
    this.#checkIdle();
    const M = this.#M;
    const bytes = new TextEncoder().encode(dictionaryText(dictionary));
    const pointer = M._malloc(Math.max(1, bytes.length));
    if (pointer === 0) throw new OrvenaError('memory', 'no memory for the dictionary');
    try {
      M.HEAPU8.set(bytes, pointer);
      const status = M._orvena_engine_load_dictionary(this.#engine, pointer, bytes.length);
      if (status !== OK) throw this.#fail(status);
    } finally {
      M._free(pointer);
    }
    return this;
  }

  /**
   * Speaks a whole text. Resolves with { samples, sampleRate, events,
   * phrases, stopped }; stopped is true when options.signal was aborted.
   */
  speak(text, options = {}) {
    return collect(this.stream(text, options));
  }

  /**
   * Speaks a text phrase by phrase: an async iterable of { samples,
   * firstSample, text, phonemes, events }, each phrase as soon as it is
   * ready (plain text; an SSML document is read whole first, except by an
   * engine in a worker, which hands each phrase on as it is made). The settings
   * may be changed with update() while it runs; stop() or options.signal
   * ends it after the phrase being made.
   */
  stream(text, options = {}) {
    return new SpeechStream(this, text, options);
  }

  /** Frees the engine; it cannot be used afterwards. */
  destroy() {
    if (this.#engine === 0) return;
    this.#checkIdle();
    this.#M._orvena_web_speech_destroy(this.#speech);
    this.#M._orvena_engine_destroy(this.#engine);
    this.#M.orvenaListeners.delete(this.#handle);
    this.#engine = 0;
  }

  #checkIdle() {
    if (this.#engine === 0) throw new OrvenaError('destroyed', 'the engine has been destroyed');
    if (this.#speaking) throw new OrvenaError('busy', 'the engine is already speaking');
  }

  #fail(status) {
    const M = this.#M;
    const message = cString(M, M._orvena_engine_message(this.#engine)) || `the engine returned ${status}`;
    const details = {};
    if (status === -4 || status === -5) details.offset = M._orvena_engine_error_offset(this.#engine);
    return new OrvenaError(status_codes.get(status) ?? 'engine', message, details);
  }

  // The walk behind SpeechStream: runs the engine over the text and hands
  // each finished phrase to deliver. Yields to the event loop between parts.
  async *[walk](text, options, control) {
    this.#checkIdle();
    if (this.voice === null) throw new OrvenaError('no-voice', 'no voice has been loaded');
    const M = this.#M;
    const ssml = options.ssml === true;
    const apply = () => {
      const s = control.settings;
      M._orvena_web_speech_set(this.#speech, input_utf16, ssml ? flag_ssml : 0, s.rate, s.pitch, s.volume, s.tempo);
    };
    let ready = [];
    let current = null;
    let pending = [];
    const deliver = ssml ? options[worker_hooks]?.made : undefined;
    let held = null;
    this.#listener = {
      audio: (pointer, count) => {
        const samples = M.HEAP16.slice(pointer >> 1, (pointer >> 1) + count);
        if (current === null) current = { firstSample: 0, text: '', phonemes: [], events: [] };
        current.samples = samples;
        if (deliver === undefined) ready.push(current);
        else {
          if (held !== null) deliver(held);
          held = current;
        }
        current = null;
        apply();
        return control.stopped ? 1 : 0;
      },
      event: (type, offset, length, first, end, name, phonemes, phonemeCount) => {
        const event = { type: event_types[type] ?? String(type), offset, length, firstSample: first, endSample: end };
        if (type === 5) {
          // Marks reported before the phrase (between two paragraphs) travel with it.
          current = {
            firstSample: first,
            text: cString(M, name),
            phonemes: Array.from(M.HEAPU8.subarray(phonemes, phonemes + phonemeCount)),
            events: current?.events ?? [],
          };
          event.text = current.text;
          event.phonemes = current.phonemes;
        } else if (type === 3) {
          event.name = cString(M, name);
        }
        if (type === 4) pending.push(event);
        else (current ?? (current = { firstSample: first, text: '', phonemes: [], events: [] })).events.push(event);
        if (options.onEvent) options.onEvent(event);
        return control.stopped ? 1 : 0;
      },
    };
    this.#speaking = true;
    let open = false;
    try {
      apply();
      let status;
      if (ssml) {
        const pointer = this.#copyText(text);
        try {
          status = M._orvena_speak_text(this.#engine, pointer, text.length, this.#speech);
        } finally {
          M._free(pointer);
        }
        if (held !== null) ready.push(held);
      } else {
        status = M._orvena_stream_begin(this.#engine, this.#speech);
        open = status === OK;
        const part = M._malloc(stream_part_units * 2);
        try {
          for (let at = 0; status === OK && at < text.length; at += stream_part_units) {
            const piece = text.slice(at, at + stream_part_units);
            for (let i = 0; i < piece.length; i += 1) M.HEAPU16[(part >> 1) + i] = piece.charCodeAt(i);
            apply();
            status = M._orvena_stream_write(this.#engine, part, piece.length);
            while (ready.length > 0 && !control.stopped) yield ready.shift();
            if (control.stopped && status === OK) status = STOPPED;
          }
        } finally {
          M._free(part);
        }
        open = false;
        const end = M._orvena_stream_end(this.#engine);
        if (status === OK) status = end;
      }
      if (status < 0) throw this.#fail(status);
      if (status === STOPPED) control.stopped = true;
      if (pending.length > 0) {
        if (ready.length > 0) ready[ready.length - 1].events.push(...pending);
        else ready.push({ firstSample: pending[0].firstSample, text: '', phonemes: [], events: pending, samples: new Int16Array(0) });
      }
      while (ready.length > 0 && !control.stopped) yield ready.shift();
    } finally {
      // A stream left early (stop, or the caller broke off) is ended all the
      // same, so the engine is free again; its callbacks stop it at once.
      if (open) {
        control.stopped = true;
        M._orvena_stream_end(this.#engine);
      }
      this.#speaking = false;
      this.#listener = null;
    }
  }

  #copyText(text) {
    const M = this.#M;
    const pointer = M._malloc(Math.max(2, text.length * 2));
    if (pointer === 0) throw new OrvenaError('memory', 'no memory for the text');
    for (let i = 0; i < text.length; i += 1) M.HEAPU16[(pointer >> 1) + i] = text.charCodeAt(i);
    return pointer;
  }
}

class SpeechStream {
  #engine;
  #text;
  #options;
  #control;

  constructor(engine, text, options) {
    this.#engine = engine;
    this.#text = text;
    this.#options = options;
    this.#control = { stopped: false, settings: { rate: 0, pitch: 0, volume: 100, tempo: 0 } };
  }

  get stopped() {
    return this.#control.stopped;
  }

  /** New rate, pitch or volume, read before the next phrase. */
  update(settings) {
    this.#control.settings = settingsOf(settings, this.#control.settings);
  }

  stop() {
    this.#control.stopped = true;
  }

  async *[Symbol.asyncIterator]() {
    checkOptions(this.#text, this.#options);
    this.#control.settings = settingsOf(this.#options);
    const signal = this.#options.signal;
    const onAbort = () => this.stop();
    if (signal) {
      if (signal.aborted) this.stop();
      signal.addEventListener('abort', onAbort);
    }
    try {
      const sliced = this.#options[worker_hooks] === undefined;
      let since = performance.now();
      for await (const phrase of this.#engine[walk](this.#text, this.#options, this.#control)) {
        yield phrase;
        // Let a page handle its input (Stop) now and then between phrases.
        if (sliced && performance.now() - since > slice_milliseconds) {
          await new Promise((resolve) => setTimeout(resolve, 0));
          since = performance.now();
        }
      }
    } finally {
      signal?.removeEventListener('abort', onAbort);
    }
  }
}

/**
 * An engine with a voice (options.voice: a name from VOICES, a URL or the
 * five files; 'default' when not given; null for none) and, when given,
 * options.dictionary. options.engineUrl points at orvena-engine.wasm where
 * the page serves it elsewhere.
 */
export async function createEngine(options = {}) {
  const M = await loadModule(options.engineUrl);
  const engine = new Engine(M);
  try {
    if (options.voice !== null) await engine.loadVoice(options.voice ?? 'default', { baseUrl: options.voiceBaseUrl });
    if (options.dictionary !== undefined) await engine.loadDictionary(options.dictionary);
  } catch (error) {
    engine.destroy();
    throw error;
  }
  return engine;
}

// The engine in a worker: the same Engine, driven by messages (worker.js),
// behind a proxy with the same methods. Each request gets an answer
// { id, value } or { id, error }; a stream is pulled phrase by phrase, so
// the worker makes no more than its listener asks for.

// The worker's answer to a failed request, as an OrvenaError again.
function errorOf(error) {
  const { code, message, ...details } = error;
  delete details.name;
  return new OrvenaError(code, message, details);
}

// A worker with the package's worker.js: a module worker in a browser, a
// worker thread in Node. Kept out of the way of Node's exit while no answer
// is awaited.
async function openWorker() {
  const url = new URL('./worker.js', import.meta.url);
  if (typeof Worker === 'function') {
    const worker = new Worker(url, { type: 'module' });
    return {
      post: (message, transfer) => worker.postMessage(message, transfer),
      listen(receive, fail) {
        worker.onmessage = (event) => receive(event.data);
        worker.onerror = (event) => {
          event.preventDefault();
          fail(event.message || 'the worker could not be started');
        };
      },
      waiting() {},
      close: () => worker.terminate(),
    };
  }
  const { Worker: Thread } = await import('node:worker_threads');
  const worker = new Thread(url);
  return {
    post: (message, transfer) => worker.postMessage(message, transfer),
    listen(receive, fail) {
      worker.on('message', receive);
      worker.on('error', (error) => fail(error.message));
      worker.on('exit', () => fail('the worker has ended'));
    },
    waiting: (yes) => (yes ? worker.ref() : worker.unref()),
    close: () => worker.terminate(),
  };
}

// The proxy's own requests, kept off its public face.
const request = Symbol('request');
const post = Symbol('post');
const start = Symbol('start');
const inbox = Symbol('inbox');
let next_stream = 1;
// How many phrases a worker's stream has asked for beyond those handed out.
const worker_phrases_ahead = 2;

class WorkerEngine {
  #channel;
  #pending = new Map();
  #next_id = 1;
  #labels = [];
  #names = [];
  #failure = null;
  #open_streams = 0;
  #inboxes = new Map();
  voice = null;

  constructor(channel) {
    this.#channel = channel;
    channel.listen(
      (answer) => {
        if (answer.made !== undefined) {
          this.#inboxes.get(answer.made)?.(answer.phrase);
          return;
        }
        const waiting = this.#pending.get(answer.id);
        if (waiting === undefined) return;
        this.#pending.delete(answer.id);
        this.#channel.waiting(this.#pending.size > 0);
        if (answer.error) waiting.reject(errorOf(answer.error));
        else waiting.resolve(answer.value);
      },
      (why) => this.#end(new OrvenaError('engine', `the engine's worker failed: ${why}`)),
    );
    channel.waiting(false);
  }

  async [start](options) {
    const engineUrl = options.engineUrl === undefined ? undefined : String(new URL(options.engineUrl, globalThis.location?.href ?? import.meta.url));
    const { labels, names } = await this[request]('create', { engineUrl });
    this.#labels = labels;
    this.#names = names;
    if (options.voice !== null) await this.loadVoice(options.voice ?? 'default', { baseUrl: options.voiceBaseUrl });
    if (options.dictionary !== undefined) await this.loadDictionary(options.dictionary);
  }

  [request](op, message = {}, transfer = []) {
    if (this.#failure !== null) return Promise.reject(this.#failure);
    const id = this.#next_id++;
    return new Promise((resolve, reject) => {
      this.#pending.set(id, { resolve, reject });
      this.#channel.waiting(true);
      this.#channel.post({ ...message, op, id }, transfer);
    });
  }

  // Where the phrases a stream's worker sends as it makes them go (null: nowhere).
  [inbox](stream, deliver) {
    if (deliver === null) this.#inboxes.delete(stream);
    else this.#inboxes.set(stream, deliver);
  }

  // A message that needs no answer (stop, update).
  [post](op, message) {
    if (this.#failure === null) this.#channel.post({ ...message, op, id: 0 });
  }

  #end(failure) {
    if (this.#failure !== null) return;
    this.#failure = failure;
    for (const { reject } of this.#pending.values()) reject(failure);
    this.#pending.clear();
    this.#channel.close();
  }

  #checkUsable() {
    if (this.#failure !== null) throw this.#failure;
  }

  voiceFileNames() {
    return [...this.#names];
  }

  phonemeLabel(code) {
    const index = Math.trunc(Number(code));
    return index >= 0 && index < this.#labels.length ? this.#labels[index] : '?';
  }

  async loadVoice(voice = 'default', { baseUrl } = {}) {
    this.#checkUsable();
    const files = await voiceFiles(voice, this.#names, baseUrl);
    const copies = files.map((file) => {
      if (file == null) return file;
      return ArrayBuffer.isView(file) ? new Uint8Array(file.buffer, file.byteOffset, file.byteLength) : new Uint8Array(file);
    });
    await this[request]('loadVoice', { files: copies });
    this.voice = voiceNameOf(voice);
    return this;
  }

  async loadDictionary(dictionary) {
    this.#checkUsable();
    await this[request]('loadDictionary', { dictionary: dictionaryText(dictionary) });
    return this;
  }

  speak(text, options = {}) {
    return collect(this.stream(text, options));
  }

  stream(text, options = {}) {
    return new WorkerStream(this, text, options, (open) => {
      this.#open_streams += open ? 1 : -1;
    });
  }

  destroy() {
    if (this.#failure !== null && this.#failure.code === 'destroyed') return;
    if (this.#open_streams > 0) throw new OrvenaError('busy', 'the engine is already speaking');
    this.#end(new OrvenaError('destroyed', 'the engine has been destroyed'));
  }
}

class WorkerStream {
  #engine;
  #text;
  #options;
  #counted;
  #id = 0;
  #stopped = false;
  #updates = [];

  constructor(engine, text, options, counted) {
    this.#engine = engine;
    this.#text = text;
    this.#options = options;
    this.#counted = counted;
  }

  get stopped() {
    return this.#stopped;
  }

  update(settings) {
    settingsOf(settings);
    if (this.#id === 0) this.#updates.push(settings);
    else {
      const { rate, pitch, volume, tempo } = settings;
      this.#engine[post]('update', { stream: this.#id, settings: { rate, pitch, volume, tempo } });
    }
  }

  stop() {
    this.#stopped = true;
    if (this.#id !== 0) this.#engine[post]('stop', { stream: this.#id });
  }

  // The stream is opened and its first phrases asked for at once; one more
  // is asked for as each is handed out, so the worker makes the next ones
  // while the caller takes this one. The phrases of
  // an SSML document, spoken in one call, come unasked as they are made,
  // before the answer that ends that call.
  async *[Symbol.asyncIterator]() {
    const options = this.#options;
    checkOptions(this.#text, options);
    settingsOf(options);
    const { rate, pitch, volume, tempo, ssml } = options;
    const signal = options.signal;
    const onAbort = () => this.stop();
    if (signal?.aborted) this.stop();
    signal?.addEventListener('abort', onAbort);
    this.#counted(true);
    const engine = this.#engine;
    const id = next_stream++;
    const made = [];
    let arrived = null;
    engine[inbox](id, (phrase) => {
      made.push(phrase);
      arrived?.();
    });
    const ask = () => engine[request]('next', { stream: id });
    const opened = engine[request]('stream', { stream: id, text: this.#text, options: { rate, pitch, volume, tempo, ssml } });
    const asked = Array.from({ length: worker_phrases_ahead }, ask);
    let open = true;
    const handOut = (phrase) => {
      // A phrase made before the stop reached the worker is not heard.
      if (this.#stopped) return false;
      if (options.onEvent) for (const event of phrase.events) options.onEvent(event);
      return true;
    };
    try {
      this.#id = id;
      for (const settings of this.#updates) this.update(settings);
      if (this.#stopped) this.stop();
      await opened;
      for (;;) {
        while (made.length > 0) {
          const phrase = made.shift();
          if (handOut(phrase)) yield phrase;
        }
        let answer;
        try {
          answer = await Promise.race([asked[0], new Promise((resolve) => (arrived = resolve))]);
        } catch (error) {
          open = false;
          throw error;
        } finally {
          arrived = null;
        }
        if (answer === undefined) continue;
        if (made.length > 0) continue;
        if (answer.done) {
          open = false;
          if (answer.stopped) this.#stopped = true;
          return;
        }
        asked.shift();
        asked.push(ask());
        if (handOut(answer.phrase)) yield answer.phrase;
      }
    } finally {
      signal?.removeEventListener('abort', onAbort);
      engine[inbox](id, null);
      for (const answer of asked) answer.catch(() => {});
      opened.catch(() => {});
      // Left early: the worker ends the stream, and the engine is free again
      // once this returns.
      if (open) await engine[request]('return', { stream: id }).catch(() => {});
      this.#counted(false);
    }
  }
}

/**
 * An engine like createEngine's, working in a worker of its own (a Web
 * Worker in a browser, a worker thread in Node), so that speaking a long
 * text never holds up the page. The same options, methods and results.
 */
export async function createWorkerEngine(options = {}) {
  const engine = new WorkerEngine(await openWorker());
  try {
    await engine[start](options);
  } catch (error) {
    engine.destroy();
    throw error;
  }
  return engine;
}
