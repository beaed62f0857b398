// The engine in a worker: the same Engine, driven by messages (worker.js),
// behind a proxy with the same methods. Each request gets an answer
// { id, value } or { id, error }; a stream is pulled a few phrases ahead of
// its listener, in blocks of phrases for a listener that outruns it.
import { encode } from './encode.js';
import { OrvenaError, checkOptions, collect, dictionaryText, settingsOf, unpackPhrases, voiceFiles, voiceNameOf } from './common.js';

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
let next_stream = 1;
// How many phrases a worker's stream keeps asked for beyond those handed
// out: worker_phrases_ahead for its first worker_phrases_first phrases;
// after that twice as many each time a quick caller (one back for the next
// phrase within quick_caller_milliseconds) has to wait for the worker, up
// to worker_phrases_most, and half as many each time the phrases were there
// before the caller asked (so that new settings are soon heard again),
// asked for and sent in blocks of at least half that. A caller that takes
// its time over each phrase, as a player does, keeps the worker two ahead.
const worker_phrases_ahead = 2;
const worker_phrases_first = 8;
const worker_phrases_most = 64;
const quick_caller_milliseconds = 0.5;

class WorkerEngine {
  #channel;
  #pending = new Map();
  #next_id = 1;
  #labels = [];
  #names = [];
  #failure = null;
  #open_streams = 0;
  voice = null;

  constructor(channel) {
    this.#channel = channel;
    channel.listen(
      (answer) => {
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

  /** An audio file of samples: see encode() of the package. */
  encode(samples, format, options) {
    return encode(samples, format, options);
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
  #ended = false;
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
    if (this.#ended) return;
    this.#stopped = true;
    if (this.#id !== 0) this.#engine[post]('stop', { stream: this.#id });
  }

  // The stream is opened and its first phrases asked for at once, one a
  // request, so that the first comes as soon as it is made; more are asked
  // for as they are handed out, so the worker makes the next ones while the
  // caller takes these. A caller that takes them faster than they come lets
  // the worker run further ahead, its phrases crossing in blocks.
  async *[Symbol.asyncIterator]() {
    const options = this.#options;
    checkOptions(this.#text, options);
    settingsOf(options);
    const { rate, pitch, volume, tempo, ssml, literal, melody } = options;
    const signal = options.signal;
    const onAbort = () => this.stop();
    if (signal?.aborted) this.stop();
    signal?.addEventListener('abort', onAbort);
    this.#counted(true);
    const engine = this.#engine;
    const id = next_stream++;
    // The requests sent and not yet taken, in order: { count, answer, arrived }.
    const asked = [];
    let owed = 0;
    let ahead = worker_phrases_ahead;
    const ask = (count) => {
      const sent = { count, arrived: false };
      sent.answer = engine[request]('more', { stream: id, count });
      sent.answer.then(() => (sent.arrived = true), () => {});
      asked.push(sent);
      owed += count;
    };
    const opened = engine[request]('stream', { stream: id, text: this.#text, options: { rate, pitch, volume, tempo, ssml, literal, melody } });
    for (let i = 0; i < worker_phrases_ahead; i += 1) ask(1);
    const queue = [];
    let open = true;
    let failure = null;
    let handed = 0;
    let quick = false;
    try {
      this.#id = id;
      for (const settings of this.#updates) this.update(settings);
      if (this.#stopped) this.stop();
      await opened;
      for (;;) {
        if (queue.length === 0) {
          if (!open) {
            if (failure !== null) throw failure;
            return;
          }
          const sent = asked.shift();
          if (handed >= worker_phrases_first && sent.arrived) ahead = Math.max(worker_phrases_ahead, ahead / 2);
          else if (handed >= worker_phrases_first && quick) ahead = Math.min(worker_phrases_most, ahead * 2);
          let answer;
          try {
            answer = await sent.answer;
          } catch (error) {
            open = false;
            throw error;
          }
          owed -= sent.count;
          queue.push(...unpackPhrases(answer.phrases));
          if (answer.done) {
            open = false;
            if (answer.stopped) this.#stopped = true;
            if (answer.error) failure = errorOf(answer.error);
          }
          continue;
        }
        const phrase = queue.shift();
        handed += 1;
        if (open && queue.length + owed <= ahead / 2) ask(ahead - queue.length - owed);
        // A phrase made before the stop reached the worker is not heard.
        if (this.#stopped) continue;
        if (options.onEvent) for (const event of phrase.events) options.onEvent(event);
        const given = performance.now();
        yield phrase;
        quick = performance.now() - given < quick_caller_milliseconds;
      }
    } finally {
      this.#ended = true;
      signal?.removeEventListener('abort', onAbort);
      for (const sent of asked) sent.answer.catch(() => {});
      opened.catch(() => {});
      // Left early: the worker ends the stream, and the engine is free again
      // once this returns.
      if (open) {
        this.#stopped = true;
        await engine[request]('return', { stream: id }).catch(() => {});
      }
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
