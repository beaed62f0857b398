// Orvena in the browser and in Node: the engine's WebAssembly module behind
// a promise-based API.
//
//   import { createEngine } from 'orvena';
//   const engine = await createEngine();                 // the default voice
//   const { samples, events } = await engine.speak('Dzień dobry.');
//   for await (const phrase of engine.stream(longText)) play(phrase.samples);
//   const file = await engine.encode(samples, 'opus');  // Ogg Opus where a browser codec serves, else WAV
//
// Samples are 16-bit mono at SAMPLE_RATE per second, the bytes the native
// library gives for the same text and settings. Event offsets are indices
// into the JavaScript string (UTF-16 units); sample positions count from the
// first sample of the call. Every failure rejects with an OrvenaError whose
// code says what went wrong and whose message says why; a call whose onEvent
// throws rejects with what it threw.
export { OrvenaError, SAMPLE_RATE, VOICES, describeVoice } from './common.js';
export { createEngine } from './engine.js';
export { createWorkerEngine } from './worker-engine.js';
export { wavFile } from './wav.js';
export { encode } from './encode.js';
