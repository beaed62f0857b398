// The worker behind createWorkerEngine: one engine, run by the requests of
// the page's proxy. Requests are served one after another, in the order
// sent, except stop and update, which reach a stream at once, between two
// of its phrases.
import { OrvenaError, packPhrases, served_by_worker } from './common.js';
import { createEngine } from './engine.js';

// A Web Worker listens at once (before any await, so no message is missed);
// a Node worker thread's port holds messages until it is listened to.
const in_web_worker = typeof WorkerGlobalScope === 'function';
let port = in_web_worker ? self : null;

let engine = null;
const streams = new Map();
let queue = Promise.resolve();

function errorOf(error) {
  if (error instanceof OrvenaError) return { ...error, message: error.message };
  return { code: 'engine', message: String(error?.message ?? error) };
}

const labels = (e) => Array.from({ length: 256 }, (_, code) => e.phonemeLabel(code));

const served = {
  async create({ engineUrl }) {
    engine = await createEngine({ voice: null, engineUrl });
    return { value: { labels: labels(engine), names: engine.voiceFileNames() } };
  },
  async loadVoice({ files }) {
    await engine.loadVoice(files);
    return {};
  },
  async loadDictionary({ dictionary }) {
    await engine.loadDictionary(dictionary);
    return {};
  },
  async stream({ stream: id, text, options }) {
    // Marked as served here: the stream gives this worker's event loop a turn
    // at every phrase asked for, when a stop or new settings may come in.
    options[served_by_worker] = true;
    const stream = engine.stream(text, options);
    streams.set(id, { stream, iterator: stream[Symbol.asyncIterator]() });
    return {};
  },
  // The next phrases of a stream, at most count of them, sent in one block
  // (packPhrases). A stream that failed to open, or has ended, has nothing
  // more to give; one that fails after some phrases sends them with its error.
  async more({ stream: id, count }) {
    if (!streams.has(id)) return { value: { phrases: packPhrases([]).block, done: true, stopped: true } };
    const { stream, iterator } = streams.get(id);
    const phrases = [];
    let done = false;
    let error;
    try {
      while (phrases.length < count) {
        const step = await iterator.next();
        if (step.done) {
          done = true;
          break;
        }
        phrases.push(step.value);
      }
    } catch (thrown) {
      if (phrases.length === 0) {
        streams.delete(id);
        throw thrown;
      }
      done = true;
      error = errorOf(thrown);
    }
    if (done) streams.delete(id);
    const { block, transfer } = packPhrases(phrases);
    return { value: { phrases: block, done, stopped: stream.stopped, error }, transfer };
  },
  async return({ stream: id }) {
    const open = streams.get(id);
    streams.delete(id);
    await open?.iterator.return();
    return {};
  },
};

const immediate = {
  stop: ({ stream: id }) => streams.get(id)?.stream.stop(),
  update: ({ stream: id, settings }) => streams.get(id)?.stream.update(settings),
};

function receive(message) {
  if (immediate[message.op]) {
    try {
      immediate[message.op](message);
    } catch {
      // Settings were checked by the proxy before they were sent.
    }
    return;
  }
  queue = queue.then(async () => {
    try {
      const { value, transfer = [] } = await served[message.op](message);
      port.postMessage({ id: message.id, value }, transfer);
    } catch (error) {
      port.postMessage({ id: message.id, error: errorOf(error) });
    }
  });
}

if (in_web_worker) {
  self.addEventListener('message', (event) => receive(event.data));
} else {
  port = (await import('node:worker_threads')).parentPort;
  port.on('message', receive);
}
