// The package in Node against the native build, the engine in this thread
// and in a worker: the same samples, the same word timing and WAV file, and
// the failures a caller can meet.
import { describe, test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import path from 'node:path';
import { Worker } from 'node:worker_threads';

import { createEngine, createWorkerEngine, describeVoice, wavFile, OrvenaError, SAMPLE_RATE, VOICES } from '../orvena.js';
import { fortunes, nativeSamples, nativeSpeech, nativeWav, voiceDirectory, voiceDirectoryOf } from './native.js';

function assertSameSamples(actual, expected, what) {
  assert.equal(actual.length, expected.length, `${what}: ${actual.length} samples, native ${expected.length}`);
  const first = actual.findIndex((v, i) => v !== expected[i]);
  assert.equal(first, -1, `${what}: sample ${first} differs`);
}

const cases = [
  { text: 'Dzień dobry. Jak się masz? Mam 25 lat.', settings: {} },
  { text: 'Zażółć gęślą jaźń, 1234567 złotych i -17 stopni; ul. Piękna 3/5.', settings: { rate: 7, pitch: -4, volume: 60 } },
  { text: 'Wolno, nisko i cicho: xero, Vistula, café.', settings: { rate: -10, pitch: 10, volume: 5 } },
  { text: 'Ćma\u0301 — e\u0301 — 😀 — 12-15 — pół-żartem', settings: { rate: 3 } },
  { text: 'Szybciej, ale tym samym głosem: trzy i pół raza.', settings: { tempo: 3.5, pitch: 2 } },
  { text: 'Wolniej niż zwykle, powoli.', settings: { tempo: 0.6, rate: 9 } },
];

// Every test, for an engine in this thread and for one in a worker.
const kinds = [
  ['an engine in this thread', createEngine],
  ['an engine in a worker', createWorkerEngine],
];

for (const [kind, make] of kinds) {
  describe(kind, () => {
    let engine;
    before(async () => {
      engine = await make();
    });
    after(() => engine.destroy());

    test('speaks the bytes the native build gives, with any settings', async () => {
      for (const { text, settings } of cases) {
        const result = await engine.speak(text, settings);
        assert.equal(result.sampleRate, SAMPLE_RATE);
        assertSameSamples(result.samples, nativeSamples(text, settings), JSON.stringify(text));
      }
    });

    test('speaks Polish sayings as the native build does, whole or phrase by phrase', async () => {
      const sayings = fortunes(['sapkowski', 'puchatek', 'pratchett'], 12);
      assert.ok(sayings.length >= 24, `only ${sayings.length} sayings found`);
      for (const text of sayings) {
        const expected = nativeSamples(text);
        assertSameSamples((await engine.speak(text)).samples, expected, JSON.stringify(text));
      }
      // A long text: streamed phrases arrive one by one and add up to the whole.
      const long = sayings.join('\n\n');
      const parts = [];
      let firstAt = null;
      for await (const phrase of engine.stream(long)) {
        firstAt ??= parts.length;
        assert.ok(phrase.samples instanceof Int16Array);
        parts.push(phrase);
      }
      assert.ok(parts.length > 20, `${parts.length} phrases`);
      const joined = new Int16Array(parts.reduce((n, p) => n + p.samples.length, 0));
      let at = 0;
      for (const p of parts) {
        assert.equal(p.firstSample, at, 'each phrase starts where the last ended');
        joined.set(p.samples, at);
        at += p.samples.length;
      }
      assertSameSamples(joined, nativeSamples(long), 'the sayings as one text');
    });

    test('literal and melody: false read as the command does with --literal and --melody=design', async () => {
      const text = 'Dnia 23.12.2026 o 14:30 kupiłem 3 kg jabłek. Czy pójdziesz ze mną do kina?';
      for (const [options, extra] of [
        [{ literal: true }, ['--literal']],
        [{ melody: false }, ['--melody=design']],
        [{ literal: true, melody: false }, ['--literal', '--melody=design']],
      ]) {
        const { samples } = await engine.speak(text, options);
        assert.deepEqual(wavFile(samples), nativeWav(text, {}, extra), JSON.stringify(options));
      }
      const melody = (await engine.speak(text)).samples;
      const level = (await engine.speak(text, { melody: false })).samples;
      assert.notDeepEqual(melody, level, 'the melody is on unless turned off');
    });

    test('events are the native events, with offsets into the string', async () => {
      for (const { text, settings } of cases) {
        const { events, samples } = await engine.speak(text, settings);
        assert.deepEqual(events, nativeSpeech(text, settings).events, JSON.stringify(text));
        const words = events.filter((e) => e.type === 'word');
        assert.ok(words.length >= 4);
        for (const w of words) assert.match(text.slice(w.offset, w.offset + w.length), /^-?[\p{L}\p{N}]/u);
        for (let i = 1; i < words.length; i += 1) assert.ok(words[i].firstSample >= words[i - 1].endSample);
        const last = events.at(-1);
        assert.equal(last.type, 'end');
        assert.equal(last.firstSample, samples.length);
      }
      // A streamed text reports what the whole text reports.
      const text = fortunes(['puchatek'], 20).join('\n');
      const streamed = [];
      for await (const phrase of engine.stream(text)) streamed.push(...phrase.events);
      assert.deepEqual(streamed, nativeSpeech(text).events);
    });

    test('each phrase comes with what the engine read and its phoneme codes', async () => {
      const { phrases, events } = await engine.speak('Ala ma kota. Kot ma Alę.');
      assert.deepEqual(
        phrases.map((p) => p.text.trim()),
        ['Ala ma kota', 'Kot ma Alę'],
      );
      for (const p of phrases) {
        assert.ok(p.phonemes.length > 0 && p.phonemes.every((c) => c >= 0 && c <= 43));
        assert.equal(p.events[0].type, 'phrase');
      }
      const labels = phrases[0].phonemes.filter((c) => c < 42).map((c) => engine.phonemeLabel(c)).join('');
      assert.match(labels, /^.*a.*l.*a.*m.*a.*k.*o.*t.*a/);
      assert.equal(engine.phonemeLabel(42), '*');
      assert.equal(engine.phonemeLabel(43), '+');
      assert.deepEqual(
        events.filter((e) => e.type === 'sentence').map((e) => e.offset),
        [0, 13],
      );
    });

    test('SSML: marks, breaks and the same speech as the native library', async () => {
      const documents = [
        '<speak>Dzień <mark name="m1"/>dobry. <mark name="drugi"/>Jak się masz?</speak>',
        '<speak>Tak.<break time="500ms"/>Nie. <prosody rate="fast" pitch="high">Może</prosody> jutro.</speak>',
        '<?xml version="1.0"?><speak version="1.0" xml:lang="pl-PL"><p><s>Ala &amp; kot.</s><s>Koniec</s></p></speak>',
        // Long enough for many phrases, which a worker hands on one by one.
        `<speak>${fortunes(['puchatek'], 8).map((s) => `<p>${s.replace(/[<&>]/g, ' ')}</p>`).join('<mark name="akapit"/>')}</speak>`,
      ];
      for (const document of documents) {
        const spoken = await engine.speak(document, { ssml: true, rate: 2 });
        const native = nativeSpeech(document, { ssml: true, rate: 2 });
        assert.equal(native.status, 0, native.message);
        assertSameSamples(spoken.samples, native.samples, document);
        assert.deepEqual(spoken.events, native.events, document);
      }
      const marks = (await engine.speak(documents[0], { ssml: true })).events.filter((e) => e.type === 'mark');
      assert.deepEqual(marks.map((m) => m.name), ['m1', 'drugi']);
    });

    test('malformed SSML is rejected with the native reason and place, and the engine speaks on', async () => {
      for (const document of ['<speak>Ala <mark name="x"> ma kota</speak>', '<speak>Ala ma kota', '<speak>Tak</mówi>', '<speak><break time="x"/>Tak</speak>']) {
        const native = nativeSpeech(document, { ssml: true });
        assert.equal(native.status, -5, `${document}: ${native.message}`);
        await assert.rejects(engine.speak(document, { ssml: true }), (error) => {
          assert.ok(error instanceof OrvenaError);
          assert.equal(error.code, 'ssml');
          assert.equal(error.message, native.message);
          assert.equal(error.offset, native.offset);
          return true;
        });
      }
      await assert.rejects(engine.speak('<speak>Ala ma kota', { ssml: true }), { code: 'ssml' });
      await assert.rejects(engine.speak('Zepsute \ud800 znaki'), { code: 'encoding', offset: 8 });
      assertSameSamples((await engine.speak('Dalej.')).samples, nativeSamples('Dalej.'), 'after the rejections');
    });

    test('a voice that fails to load rejects with the file and the reason', async () => {
      const names = ['daneshort.bin', 'adrlong.bin', 'intershort.bin', 'dlugkaj.bin', 'lenkaj.bin'];
      const files = Object.fromEntries(names.map((n) => [n, readFileSync(path.join(voiceDirectory, n))]));
      await assert.rejects(make({ voice: { ...files, 'adrlong.bin': files['adrlong.bin'].subarray(0, 100) } }), {
        name: 'OrvenaError',
        code: 'voice',
        voiceFile: 'adrlong.bin',
        message: /adrlong\.bin is too short/,
      });
      // A unit pointing outside the sample pool.
      const damaged = Buffer.from(files['adrlong.bin']);
      damaged.writeInt32LE(0x7fffff00, 4 * 7);
      await assert.rejects(make({ voice: { ...files, 'adrlong.bin': damaged } }), (error) => {
        assert.equal(error.code, 'voice');
        assert.equal(error.voiceUnit, 7);
        assert.match(error.message, /damaged/);
        return true;
      });
      const { 'lenkaj.bin': _, ...four } = files;
      await assert.rejects(make({ voice: four }), { code: 'voice', message: /lenkaj\.bin is missing/ });
      await assert.rejects(make({ voice: 'męski' }), { code: 'voice', message: /no voice named "męski"/ });
      await assert.rejects(make({ voice: new URL('file:///nonexistent-voice/') }), { code: 'fetch' });
      // An engine without a voice refuses to speak; the good voice then loads.
      const bare = await make({ voice: null });
      await assert.rejects(bare.speak('Tak.'), { code: 'no-voice' });
      await bare.loadVoice(files);
      assertSameSamples((await bare.speak('Tak.')).samples, nativeSamples('Tak.'), 'the voice given as files');
      bare.destroy();
    });

    test('every voice carried speaks its own bytes, and an engine changes voice', async () => {
      assert.deepEqual(VOICES, ['default', 'ala']);
      for (const name of VOICES) {
        // Its description is the one that came with it.
        const lines = readFileSync(path.join(voiceDirectoryOf(name), 'voice.txt'), 'utf8').split('\n').filter((l) => l.includes('='));
        const described = Object.fromEntries(lines.map((l) => [l.slice(0, l.indexOf('=')), l.slice(l.indexOf('=') + 1)]));
        assert.deepEqual(describeVoice(name), { ...described, name });
      }
      assert.equal(describeVoice('ala').gender, 'female');
      assert.equal(describeVoice('default').gender, 'male');
      assert.equal(describeVoice('męski'), undefined);

      const ala = await make({ voice: 'ala' });
      try {
        assert.equal(ala.voice, 'ala');
        for (const { text, settings } of cases.slice(0, 3)) {
          const native = nativeSpeech(text, { ...settings, voice: 'ala' });
          const spoken = await ala.speak(text, settings);
          assertSameSamples(spoken.samples, native.samples, `ala: ${JSON.stringify(text)}`);
          assert.deepEqual(spoken.events, native.events, `ala: ${JSON.stringify(text)}`);
          assert.notDeepEqual(spoken.samples, nativeSamples(text, settings), 'ala is not the default voice');
        }
        // One engine, the voices in turn.
        const text = cases[0].text;
        await ala.loadVoice('default');
        assertSameSamples((await ala.speak(text)).samples, nativeSamples(text), 'back to the default voice');
        await ala.loadVoice('ala');
        assertSameSamples((await ala.speak(text)).samples, nativeSamples(text, { voice: 'ala' }), 'ala again');
      } finally {
        ala.destroy();
      }
    });

    test('bad arguments and misplaced options are rejected', async () => {
      await assert.rejects(engine.speak(42), { code: 'argument' });
      await assert.rejects(engine.speak('Tak.', { rate: 'szybko' }), { code: 'argument' });
      await assert.rejects(engine.speak('Tak.', { tempo: 'szybko' }), { code: 'argument', message: /tempo/ });
      await assert.rejects(engine.speak('Tak.', { dictionary: { GUI: 'gui' } }), { code: 'argument', message: /loadDictionary/ });
      // Out-of-range settings are clamped, as the native build clamps them.
      assertSameSamples((await engine.speak('Tak.', { rate: 99, volume: -5 })).samples, nativeSamples('Tak.', { rate: 10, volume: 0 }), 'clamped');
      assertSameSamples((await engine.speak('Tak, tak.', { tempo: 9 })).samples, nativeSamples('Tak, tak.', { tempo: 6 }), 'tempo clamped');
      const nothing = await engine.speak(' ,.;');
      assert.equal(nothing.samples.length, 0);
    });

    test('stopping ends the speech after the phrase being made; the engine is free again', async () => {
      const text = fortunes(['puchatek'], 30).join('\n\n');
      const controller = new AbortController();
      let phrases = 0;
      const stopped = await engine.speak(text, {
        signal: controller.signal,
        onEvent: (e) => {
          if (e.type === 'phrase' && ++phrases === 3) controller.abort();
        },
      });
      assert.equal(stopped.stopped, true);
      assert.ok(stopped.phrases.length <= 3);
      assert.ok(stopped.events.every((e) => e.type !== 'end'));
      // Breaking off a stream and speaking twice at once.
      const stream = engine.stream(text);
      const iterator = stream[Symbol.asyncIterator]();
      await iterator.next();
      await assert.rejects(engine.speak('Tak.'), { code: 'busy' });
      await iterator.return();
      assertSameSamples((await engine.speak('Tak.')).samples, nativeSamples('Tak.'), 'after a stop');
      // An SSML document stops the same way, though it is spoken in one call.
      const document = `<speak>${fortunes(['puchatek'], 8).map((s) => `<p>${s.replace(/[<&>]/g, ' ')}</p>`).join('')}</speak>`;
      const ssml = engine.stream(document, { ssml: true });
      let heard = 0;
      for await (const phrase of ssml) {
        assert.ok(phrase.samples.length > 0);
        if (++heard === 2) ssml.stop();
      }
      assert.equal(heard, 2);
      assert.equal(ssml.stopped, true);
      assertSameSamples((await engine.speak('Tak.')).samples, nativeSamples('Tak.'), 'after an SSML stop');
      const aborted = new AbortController();
      aborted.abort();
      const none = await engine.speak(text, { signal: aborted.signal });
      assert.equal(none.stopped, true);
    });

    test('settings changed during a stream apply to the phrases not made yet', async () => {
      const text = fortunes(['puchatek'], 12).join('\n');
      const stream = engine.stream(text);
      const parts = [];
      for await (const phrase of stream) {
        parts.push(phrase);
        if (parts.length === 1) stream.update({ rate: 10, volume: 50 });
      }
      const slow = await engine.speak(text);
      const fast = await engine.speak(text, { rate: 10, volume: 50 });
      assertSameSamples(parts[0].samples, slow.phrases[0].samples, 'the first phrase');
      assertSameSamples(parts.at(-1).samples, fast.phrases.at(-1).samples, 'the last phrase');
    });

    test('a destroyed engine refuses every call; a speaking one cannot be destroyed', async () => {
      const short = await make();
      const stream = short.stream(fortunes(['puchatek'], 10).join('\n'));
      const iterator = stream[Symbol.asyncIterator]();
      await iterator.next();
      assert.throws(() => short.destroy(), { code: 'busy' });
      await iterator.return();
      short.destroy();
      short.destroy();
      await assert.rejects(short.speak('Tak.'), { code: 'destroyed' });
      await assert.rejects(short.loadVoice('ala'), { code: 'destroyed' });
      await assert.rejects(short.loadDictionary(''), { code: 'destroyed' });
    });

    test('wavFile writes the WAV file the orvena command writes', async () => {
      const text = 'Plik dźwiękowy, proszę. Zapisany w całości.';
      const { samples } = await engine.speak(text, { pitch: 3 });
      assert.deepEqual(wavFile(samples), nativeWav(text, { pitch: 3 }));
    });

    test('the engine\'s dictionary: the native readings, replaced, cleared, and its faults by line', async () => {
      const entries = '# imiona\nVaclav\twaclaw\nŻÓŁW\tżółwik\n\nGUI\tgu i\r\nSchmidt\tszmit\n';
      const text = 'Vaclav i VACLAV oraz żółw; GUI pana Schmidta i pan Schmidt.';
      const own = await make({ dictionary: entries });
      try {
        const plain = nativeSpeech(text);
        const read = nativeSpeech(text, { dictionary: entries });
        assert.notDeepEqual(read.samples, plain.samples, 'the dictionary changes the speech');
        const spoken = await own.speak(text);
        assertSameSamples(spoken.samples, read.samples, 'with the dictionary');
        assert.deepEqual(spoken.events, read.events, 'word events point at the words as written');
        // The same entries as an object; a load replaces the dictionary, '' clears it.
        await own.loadDictionary({ Vaclav: 'waclaw', 'ŻÓŁW': 'żółwik', GUI: 'gu i', Schmidt: 'szmit' });
        assertSameSamples((await own.speak(text)).samples, read.samples, 'the dictionary as an object');
        await own.loadDictionary('Schmidt\tszmit\n');
        assertSameSamples((await own.speak(text)).samples, nativeSamples(text, { dictionary: 'Schmidt\tszmit\n' }), 'replaced');
        await own.loadDictionary('');
        assertSameSamples((await own.speak(text)).samples, plain.samples, 'cleared');

        // Faults name their line, as the native library names it, and leave the
        // dictionary empty.
        const faults = [
          ['kot\tpies\nbez tabulatora\n', 2],
          ['kot\tpies\n\n\tpies\n', 3],
          ['Vaclav\twaclaw\nkot\t\n', 2],
          ['dwa słowa\tpies\n', 1],
          ['kot\tpies2\n', 1],
          [`${'a'.repeat(41)}\tpies\n`, 1],
        ];
        for (const [faulty, line] of faults) {
          await own.loadDictionary(entries);
          const why = (() => {
            try {
              nativeSpeech('Tak.', { dictionary: faulty });
            } catch (error) {
              return error.message;
            }
            assert.fail(`the native library took ${JSON.stringify(faulty)}`);
          })();
          await assert.rejects(own.loadDictionary(faulty), (error) => {
            assert.ok(error instanceof OrvenaError);
            assert.equal(error.code, 'dictionary');
            assert.match(error.message, new RegExp(`, line ${line}: `));
            assert.equal(error.message.slice(error.message.indexOf(', line ')), why.slice(why.lastIndexOf(', line ')), JSON.stringify(faulty));
            return true;
          });
          assertSameSamples((await own.speak(text)).samples, plain.samples, `after ${JSON.stringify(faulty)}`);
        }
        await assert.rejects(own.loadDictionary(42), { code: 'argument' });
        await assert.rejects(make({ dictionary: 'kot\n' }), { code: 'dictionary', message: /line 1/ });
      } finally {
        own.destroy();
      }
      // The shared engine has no dictionary of its own.
      assertSameSamples((await engine.speak(text)).samples, nativeSamples(text), 'another engine');
    });
  });
}

test('a worker whose engine cannot be read rejects with the reason', async () => {
  await assert.rejects(createWorkerEngine({ engineUrl: new URL('file:///nonexistent/orvena-engine.wasm') }), {
    name: 'OrvenaError',
    code: 'fetch',
    message: /nonexistent/,
  });
});

test('an SSML document\'s phrases leave the engine one by one as they are made, not at its end', async () => {
  const engine = await createEngine();
  try {
    const document = `<speak>${fortunes(['puchatek'], 8).map((s) => `<p>${s.replace(/[<&>]/g, ' ')}</p>`).join('')}</speak>`;
    const whole = await engine.speak(document, { ssml: true });
    assert.ok(whole.phrases.length > 4, `${whole.phrases.length} phrases`);
    const order = [];
    const phrases = [];
    for await (const phrase of engine.stream(document, { ssml: true, onEvent: (e) => e.type === 'phrase' && order.push('made') })) {
      order.push('handed out');
      phrases.push(phrase);
    }
    // Each phrase is handed out once the one after it has begun; the last
    // once the document has ended, with the end.
    const n = phrases.length;
    assert.deepEqual(order, ['made', ...Array.from({ length: n - 1 }, () => ['made', 'handed out']).flat(), 'handed out']);
    assert.deepEqual(phrases, whole.phrases);
    assert.equal(phrases.at(-1).events.at(-1).type, 'end');
  } finally {
    engine.destroy();
  }
});

test('a worker\'s phrases cross in blocks to a caller that outruns it, each its own buffer, the native speech, and singly again once it slows', async () => {
  const engine = await createWorkerEngine();
  const emit = Worker.prototype.emit;
  let messages = 0;
  let crossed = 0;
  Worker.prototype.emit = function (name, data, ...rest) {
    if (name === 'message' && data?.value?.phrases !== undefined) {
      messages += 1;
      crossed += data.value.phrases.samples.length;
    }
    return emit.call(this, name, data, ...rest);
  };
  try {
    const sayings = fortunes(['sapkowski', 'pratchett', 'bajki'], 60);
    const text = sayings.join('\n\n');
    const document = `<speak>${sayings.map((s) => `<p>${s.replace(/[<&>]/g, ' ')}</p>`).join('<mark name="akapit"/>')}</speak>`;
    for (const [input, ssml] of [[text, false], [document, true]]) {
      messages = 0;
      const phrases = [];
      for await (const phrase of engine.stream(input, { ssml })) phrases.push(phrase);
      assert.ok(phrases.length > 100, `${phrases.length} phrases`);
      assert.ok(messages * 4 < phrases.length, `${phrases.length} phrases in ${messages} messages`);
      const buffers = new Set(phrases.map((p) => p.samples.buffer));
      assert.equal(buffers.size, phrases.length, 'every phrase has a buffer of its own');
      assert.ok(phrases.every((p) => p.samples.byteOffset === 0 && p.samples.byteLength === p.samples.buffer.byteLength));
      const native = nativeSpeech(input, { ssml });
      const joined = new Int16Array(phrases.reduce((n, p) => n + p.samples.length, 0));
      let at = 0;
      for (const p of phrases) {
        assert.equal(p.firstSample, at);
        joined.set(p.samples, at);
        at += p.samples.length;
      }
      assertSameSamples(joined, native.samples, ssml ? 'the document' : 'the text');
      assert.deepEqual(phrases.flatMap((p) => p.events), native.events);
      for (const p of phrases) {
        const own = p.events.find((e) => e.type === 'phrase');
        if (own !== undefined) assert.deepEqual([own.text, own.phonemes], [p.text, p.phonemes]);
      }
    }
    // A caller that slows down, as a player does once it has its next
    // seconds: the worker falls back to two phrases ahead, so that new
    // settings are soon heard.
    const stream = engine.stream(text);
    let handed = 0;
    let ahead = 0;
    crossed = 0;
    for await (const _ of stream) {
      handed += 1;
      if (handed <= 200) continue;
      await new Promise((resolve) => setTimeout(resolve, 1));
      if (handed > 300) ahead = Math.max(ahead, crossed - handed);
      if (handed === 320) stream.stop();
    }
    assert.equal(handed, 320);
    assert.ok(ahead <= 3, `the worker was ${ahead} phrases ahead of a slow caller`);
  } finally {
    Worker.prototype.emit = emit;
    engine.destroy();
  }
});
