// encode() where no browser codec serves, as in Node: WAV, and the result
// says it is WAV and why; a careless caller is refused.
import { test } from 'node:test';
import assert from 'node:assert/strict';

import { createEngine, createWorkerEngine, encode, wavFile, OrvenaError } from '../orvena.js';

test('Opus asked for in Node gives WAV, saying so', async () => {
  assert.equal(typeof globalThis.AudioEncoder, 'undefined', 'this Node has WebCodecs: the test expects none');
  const engine = await createEngine();
  try {
    const { samples } = await engine.speak('Ala ma kota.');
    for (const made of [await encode(samples, 'opus'), await engine.encode(samples, 'opus', { bitrate: 16000 })]) {
      assert.equal(made.format, 'wav');
      assert.equal(made.type, 'audio/wav');
      assert.match(made.reason, /WebCodecs AudioEncoder/);
      assert.deepEqual(made.bytes, wavFile(samples));
    }
    const wav = await encode(samples);
    assert.deepEqual(wav, { format: 'wav', type: 'audio/wav', bytes: wavFile(samples) });
  } finally {
    engine.destroy();
  }
  const worker = await createWorkerEngine({ voice: null });
  try {
    assert.equal((await worker.encode(new Int16Array(14000), 'opus')).format, 'wav');
  } finally {
    worker.destroy();
  }
});

test('encode refuses what is not samples, an unknown format and a bitrate out of range', async () => {
  for (const [args, message] of [
    [[[1, 2, 3], 'wav'], /Int16Array/],
    [[new Float32Array(3), 'opus'], /Int16Array/],
    [[new Int16Array(3), 'mp3'], /'wav' or 'opus'/],
    [[new Int16Array(3), 'opus', { bitrate: 1000 }], /6000 to 320000/],
    [[new Int16Array(3), 'opus', { bitrate: 24000.5 }], /6000 to 320000/],
  ]) {
    await assert.rejects(encode(...args), (error) => error instanceof OrvenaError && error.code === 'argument' && message.test(error.message));
  }
});
