// The engine in the caller's thread: the WebAssembly module and the
// engine's calls behind promises and async iterables.
import { encode } from './encode.js';
import createOrvenaModule from './engine/orvena-engine.js';
import {
  OrvenaError,
  checkOptions,
  collect,
  dictionaryText,
  readBytes,
  settingsOf,
  voiceFiles,
  voiceNameOf,
  served_by_worker,
} from './common.js';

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
const flag_literal = 2;
const flag_flat_melody = 4;
const event_types = [undefined, 'word', 'sentence', 'mark', 'end', 'phrase'];

// Text is handed to the engine in parts of this many UTF-16 units when
// streamed, so that the first phrase is heard without waiting for the rest
// and a page stays responsive between parts.
const stream_part_units = 256;

// The longest the engine works before a stream gives the event loop a turn.
const slice_milliseconds = 10;

let compiled_promise = null;

// The engine's code, compiled once per page or process on first use (the
// package compiles the bytes itself, fetched in a browser, read from disk in
// Node, so a damaged or missing module rejects with its reason); each engine
// gets an instance of its own, whose calls may sleep between two phrases
// without holding up another engine's.
function compileModule(engineUrl) {
  if (compiled_promise === null) {
    const url = engineUrl === undefined ? new URL('./engine/orvena-engine.wasm', import.meta.url) : new URL(engineUrl, globalThis.location?.href ?? import.meta.url);
    compiled_promise = readBytes(url)
      .then((bytes) => WebAssembly.compile(bytes))
      .catch((error) => {
        compiled_promise = null;
        throw error instanceof OrvenaError ? error : new OrvenaError('engine', `cannot start the engine: ${error.message}`);
      });
  }
  return compiled_promise;
}

async function loadModule(engineUrl) {
  const compiled = await compileModule(engineUrl);
  try {
    return await createOrvenaModule({
      orvenaListeners: new Map(),
      instantiateWasm(imports, receive) {
        WebAssembly.instantiate(compiled, imports).then(receive);
        return {};
      },
    });
  } catch (error) {
    throw new OrvenaError('engine', `cannot start the engine: ${error.message}`);
  }
}

const utf8 = new TextDecoder();

function cString(M, pointer) {
  const heap = M.HEAPU8;
  let end = pointer;
  while (heap[end] !== 0) end += 1;
  return utf8.decode(heap.subarray(pointer, end));
}

let next_handle = 1;

// The walk behind every stream, kept off the engine's public face.
const walk = Symbol('walk');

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
    // What a callback throws never crosses the engine's code: the walk is
    // stopped at once, and the call rejects with it once the engine returns.
    const guarded = (callback) => (...args) => {
      try {
        return callback(...args);
      } catch (error) {
        this.#listener.threw(error);
        return 1;
      }
    };
    M.orvenaListeners.set(this.#handle, {
      audio: guarded((pointer, count) => this.#listener.audio(pointer, count)),
      event: guarded((...args) => this.#listener.event(...args)),
      suspended: (finished) => this.#listener.suspended(finished),
    });
  }

  /** The UTF-8 label of a phoneme code (0-41 sounds, 42 a pause, 43 a word boundary). */
  phonemeLabel(code) {
    return cString(this.#M, this.#M._orvena_phoneme_label(code));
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

  /** An audio file of samples: see encode() of the package. */
  encode(samples, format, options) {
    return encode(samples, format, options);
  }

  /**
   * Speaks a text phrase by phrase: an async iterable of { samples,
   * firstSample, text, phonemes, events }, each phrase as soon as it is
   * ready, plain text or SSML; the engine works at most a phrase ahead of
   * the caller. The settings may be changed with update() while it runs;
   * stop() or options.signal ends it at the next phrase.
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

  // The walk behind SpeechStream: runs the engine over the text and yields
  // each finished phrase. Plain text is written in parts, and the phrases
  // each part completes are handed out before the next is written; an SSML
  // document is spoken in one call, which sleeps after each phrase until
  // that phrase has been taken. Either way the engine works at most a phrase
  // ahead of the caller, and a stop is heard at the next phrase.
  async *[walk](text, options, control) {
    this.#checkIdle();
    if (this.voice === null) throw new OrvenaError('no-voice', 'no voice has been loaded');
    const call = this.#listen(options, control);
    this.#speaking = true;
    try {
      call.apply();
      const status = yield* (call.ssml ? this.#speakDocument(text, call) : this.#speakParts(text, call));
      if (call.thrown !== null) throw call.thrown.error;
      if (status < 0) throw this.#fail(status);
      if (status === STOPPED) control.stopped = true;
      const { ready, pending } = call;
      if (pending.length > 0) {
        if (ready.length > 0) ready[ready.length - 1].events.push(...pending);
        else ready.push({ firstSample: pending[0].firstSample, text: '', phonemes: [], events: pending, samples: new Int16Array(0) });
      }
      yield* call.handOut();
    } finally {
      this.#speaking = false;
      this.#listener = null;
    }
  }

  // The state of one call, kept up by the listener the engine's callbacks
  // reach: the phrases made and not yet handed out (ready), the end's events
  // (pending), what a callback threw (thrown, as { error }: the engine is
  // stopped, and the call rejects with it), and for a sleeping SSML call the
  // wake-up that resumes it with a callback's result (wake) and the promise
  // of what it returns in the end (finished).
  #listen(options, control) {
    const M = this.#M;
    const ssml = options.ssml === true;
    const flags = (ssml ? flag_ssml : 0) | (options.literal === true ? flag_literal : 0) |
      (options.melody === false ? flag_flat_melody : 0);
    const call = {
      ssml,
      ready: [],
      pending: [],
      thrown: null,
      wake: null,
      finished: null,
      apply: () => {
        const s = control.settings;
        M._orvena_web_speech_set(this.#speech, input_utf16, flags, s.rate, s.pitch, s.volume, s.tempo);
      },
      halted: () => control.stopped || call.thrown !== null,
      stop: () => {
        control.stopped = true;
      },
      // Hands out the phrases made so far but the last keep, unless the
      // speech has been stopped.
      *handOut(keep = 0) {
        while (call.ready.length > keep && !call.halted()) yield call.ready.shift();
      },
    };
    let current = null;
    this.#listener = {
      audio: (pointer, count) => {
        const samples = M.HEAP16.slice(pointer >> 1, (pointer >> 1) + count);
        if (current === null) current = { firstSample: 0, text: '', phonemes: [], events: [] };
        current.samples = samples;
        call.ready.push(current);
        current = null;
        call.apply();
        if (call.halted()) return 1;
        // An SSML call sleeps once a phrase is complete: when the next one's
        // audio is made, so that the end travels with the last.
        if (!ssml || call.ready.length < 2) return 0;
        return (resume) => {
          call.wake = resume;
        };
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
        if (type === 4) call.pending.push(event);
        else (current ?? (current = { firstSample: first, text: '', phonemes: [], events: [] })).events.push(event);
        if (options.onEvent) options.onEvent(event);
        return call.halted() ? 1 : 0;
      },
      suspended: (promise) => {
        call.finished = promise;
      },
      threw: (error) => {
        call.thrown ??= { error };
      },
    };
    return call;
  }

  // An SSML document in one call, woken after each phrase it has handed out;
  // returns the call's result. Left early, the call is woken with a stop.
  async *#speakDocument(text, call) {
    const M = this.#M;
    const pointer = this.#copyText(text);
    try {
      let status = M._orvena_speak_text(this.#engine, pointer, text.length, this.#speech);
      while (call.wake !== null) {
        yield* call.handOut(1);
        const resume = call.wake;
        call.wake = null;
        call.apply();
        resume(call.halted() ? 1 : 0);
      }
      if (call.finished !== null) status = await call.finished;
      return status;
    } finally {
      while (call.wake !== null) {
        const resume = call.wake;
        call.wake = null;
        call.stop();
        resume(1);
      }
      call.finished?.catch(() => {});
      M._free(pointer);
    }
  }

  // Plain text written in parts, the phrases of each part handed out before
  // the next is written; returns the stream's result. Left early, the stream
  // is ended all the same, its callbacks stopping it at once.
  async *#speakParts(text, call) {
    const M = this.#M;
    let status = M._orvena_stream_begin(this.#engine, this.#speech);
    if (status !== OK) return status;
    let open = true;
    const part = M._malloc(stream_part_units * 2);
    try {
      for (let at = 0; status === OK && at < text.length; at += stream_part_units) {
        const piece = text.slice(at, at + stream_part_units);
        for (let i = 0; i < piece.length; i += 1) M.HEAPU16[(part >> 1) + i] = piece.charCodeAt(i);
        call.apply();
        status = M._orvena_stream_write(this.#engine, part, piece.length);
        yield* call.handOut();
        if (call.halted() && status === OK) status = STOPPED;
      }
      open = false;
      const end = M._orvena_stream_end(this.#engine);
      return status === OK ? end : status;
    } finally {
      M._free(part);
      if (open) {
        call.stop();
        M._orvena_stream_end(this.#engine);
      }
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
    this.#control = { stopped: false, ended: false, settings: { rate: 0, pitch: 0, volume: 100, tempo: 0 } };
  }

  get stopped() {
    return this.#control.stopped;
  }

  /** New rate, pitch or volume, read before the next phrase. */
  update(settings) {
    this.#control.settings = settingsOf(settings, this.#control.settings);
  }

  /** Ends the speech at the next phrase; a speech that has ended stays as it ended. */
  stop() {
    if (!this.#control.ended) this.#control.stopped = true;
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
      const sliced = this.#options[served_by_worker] !== true;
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
      this.#control.ended = true;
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
