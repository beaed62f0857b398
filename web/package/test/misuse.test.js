// The package against a careless caller, for an engine in this thread and
// one in a worker: callbacks that throw, stops at odd times, long SSML
// documents and huge texts, dictionary objects that would smuggle in lines.
import { describe, test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { Worker } from 'node:worker_threads';

import { createEngine, createWorkerEngine, OrvenaError } from '../orvena.js';
import { fortunes, nativeSamples, nativeSpeech } from './native.js';

function assertSameSamples(actual, expected, what) {
  assert.equal(actual.length, expected.length, `${what}: ${actual.length} samples, native ${expected.length}`);
  const first = actual.findIndex((v, i) => v !== expected[i]);
  assert.equal(first, -1, `${what}: sample ${first} differs`);
}

// The phrases a worker has sent to this thread so far, counted as their
// messages arrive (a message may carry several).
let crossed = 0;
const emit = Worker.prototype.emit;
Worker.prototype.emit = function (name, data, ...rest) {
  if (name === 'message' && Array.isArray(data?.value?.phrases?.samples)) crossed += data.value.phrases.samples.length;
  return emit.call(this, name, data, ...rest);
};

// How many phrases an engine has made: one in this thread reports each
// phrase's event as it makes it, a worker's phrases are counted as they
// arrive here. options go with the speech watched.
function watcher(inWorker) {
  let events = 0;
  const from = crossed;
  return {
    options: { onEvent: (e) => e.type === 'phrase' && (events += 1) },
    made: () => (inWorker ? crossed - from : events),
  };
}

const paragraphs = (count) => fortunes(['puchatek', 'sapkowski'], count).map((s) => `<p>${s.replace(/[<&>]/g, ' ')}</p>`);
const longDocument = `<speak>${paragraphs(40).join('<mark name="akapit"/>')}</speak>`;
const shortDocument = `<speak>${paragraphs(3).join('')}</speak>`;
const longText = fortunes(['puchatek'], 30).join('\n\n');

// How a call ended: { value } or { error }.
const outcome = (promise) => promise.then((value) => ({ value }), (error) => ({ error }));

const kinds = [
  ['an engine in this thread', createEngine, false],
  ['an engine in a worker', createWorkerEngine, true],
];

for (const [kind, make, inWorker] of kinds) {
  describe(kind, () => {
    let engine;
    before(async () => {
      engine = await make();
    });
    after(() => engine.destroy());

    const speaksOn = async (what) => assertSameSamples((await engine.speak('Tak.')).samples, nativeSamples('Tak.'), what);

    test('a callback that throws rejects that call with what it threw; the next call speaks', async () => {
      const thrown = [new Error('zły słuchacz'), new TypeError('nie ten typ'), 'napis', 42, undefined, null, { powód: 'obiekt' }];
      for (const [i, value] of thrown.entries()) {
        for (const [input, ssml] of [[longText, false], [shortDocument, true]]) {
          let events = 0;
          const onEvent = () => {
            events += 1;
            if (events === 1 + 3 * i) throw value;
          };
          const what = `${String(value)} thrown at event ${1 + 3 * i}${ssml ? ' of SSML' : ''}`;
          const ended = await outcome(engine.speak(input, { ssml, onEvent }));
          assert.ok('error' in ended, `${what}: the call resolved`);
          assert.equal(ended.error, value, what);
          assert.equal(events, 1 + 3 * i, `${what}: no event after the throw`);
          await speaksOn(`after ${what}`);
        }
      }
      // A stream whose callback throws ends its iteration with the error.
      const stream = engine.stream(longText, { onEvent: (e) => {
        if (e.type === 'sentence') throw new RangeError('za daleko');
      } });
      await assert.rejects((async () => {
        for await (const _ of stream);
      })(), { name: 'RangeError', message: 'za daleko' });
      await speaksOn('after a stream whose callback threw');
      // An engine whose callback threw is not left speaking: it can be destroyed.
      const own = await make();
      await assert.rejects(own.speak('Raz. Dwa.', { onEvent: () => {
        throw new Error('raz');
      } }), { message: 'raz' });
      own.destroy();
      await assert.rejects(own.speak('Tak.'), { code: 'destroyed' });
    });

    test('a long SSML document is spoken phrase by phrase, the engine a few phrases ahead', async () => {
      const watch = watcher(inWorker);
      const phrases = [];
      let ahead = 0;
      // A caller that takes its time over each phrase, as one playing them
      // does, and asks the engine what it may ask between two phrases.
      const labels = [];
      for await (const phrase of engine.stream(longDocument, { ssml: true, ...watch.options })) {
        phrases.push(phrase);
        ahead = Math.max(ahead, watch.made() - phrases.length);
        labels.push(phrase.phonemes.map((code) => engine.phonemeLabel(code)).join(''));
        assert.equal(engine.voiceFileNames().length, 5);
        await new Promise((resolve) => setTimeout(resolve, 2));
      }
      assert.deepEqual(labels, phrases.map((p) => p.phonemes.map((code) => engine.phonemeLabel(code)).join('')));
      assert.ok(phrases.length > 60, `${phrases.length} phrases`);
      // A phrase is handed out once the next is made; a worker has two more asked for.
      assert.ok(ahead <= (inWorker ? 3 : 1), `the engine was ${ahead} phrases ahead of its caller`);
      const native = nativeSpeech(longDocument, { ssml: true });
      const joined = new Int16Array(native.samples.length);
      let at = 0;
      for (const p of phrases) {
        assert.equal(p.firstSample, at, 'each phrase starts where the last ended');
        joined.set(p.samples.subarray(0, Math.max(0, Math.min(p.samples.length, joined.length - at))), at);
        at += p.samples.length;
      }
      assert.equal(at, native.samples.length);
      assertSameSamples(joined, native.samples, 'the document phrase by phrase');
      assert.deepEqual(phrases.flatMap((p) => p.events), native.events);
    });

    test('stop() of a long SSML document is heard at the next phrase, and the engine is free at once', async () => {
      for (const how of ['stop', 'signal', 'break']) {
        const watch = watcher(inWorker);
        const controller = new AbortController();
        const stream = engine.stream(longDocument, { ssml: true, signal: controller.signal, ...watch.options });
        let heard = 0;
        for await (const phrase of stream) {
          assert.ok(phrase.samples.length > 0);
          if (++heard < 2) continue;
          if (how === 'stop') stream.stop();
          else if (how === 'signal') controller.abort();
          else break;
        }
        assert.equal(heard, 2, how);
        assert.equal(stream.stopped, true, how);
        assert.ok(watch.made() <= 2 + 3, `${how}: ${watch.made()} phrases made`);
        await speaksOn(`after ${how}`);
      }
    });

    test('stop() twice, before the speech, after its end, and a call right after a stop', async () => {
      for (const ssml of [false, true]) {
        const input = ssml ? longDocument : longText;
        // Before the speech: nothing is spoken.
        const early = engine.stream(input, { ssml });
        early.stop();
        early.stop();
        let phrases = 0;
        for await (const _ of early) phrases += 1;
        assert.equal(phrases, 0);
        assert.equal(early.stopped, true);
        // Twice during it: as once.
        const twice = engine.stream(input, { ssml });
        let heard = 0;
        for await (const _ of twice) {
          if (++heard === 3) {
            twice.stop();
            twice.stop();
          }
        }
        assert.equal(heard, 3);
        assert.equal(twice.stopped, true);
        await speaksOn(`a call right after a stop${ssml ? ' of SSML' : ''}`);
        // After its end: it stays a speech that ended by itself.
        const whole = engine.stream(ssml ? shortDocument : 'Raz. Dwa.', { ssml });
        for await (const _ of whole);
        whole.stop();
        whole.stop();
        assert.equal(whole.stopped, false);
        await speaksOn('after a stop with nothing running');
      }
    });

    test('a huge plain text is spoken a part at a time, and breaking off frees the engine', async () => {
      let huge = '';
      while (huge.length < 4e6) huge += `${longText}\n\n`;
      const watch = watcher(inWorker);
      const iterator = engine.stream(huge, watch.options)[Symbol.asyncIterator]();
      const first = [];
      for (let i = 0; i < 3; i += 1) first.push((await iterator.next()).value);
      // The phrases of a part of the text, and those a worker has asked for.
      assert.ok(watch.made() <= 3 + 12, `${watch.made()} phrases made for the first three`);
      await iterator.return();
      const expected = (await engine.speak(longText)).phrases.slice(0, 3);
      for (const [i, phrase] of first.entries()) assertSameSamples(phrase.samples, expected[i].samples, `phrase ${i + 1} of the huge text`);
      await speaksOn('after a huge text broken off');
    });

    test('a dictionary object whose entries hold a line break or a tab is refused, nothing loaded', async () => {
      // A reading the engine would not give by itself (it says Schmidt "szmit").
      const text = 'Pan Schmidt i pan Vaclav, kot i pies.';
      const own = await make({ dictionary: { Schmidt: 'szmitek' } });
      try {
        const held = nativeSamples(text, { dictionary: 'Schmidt\tszmitek\n' });
        assert.notDeepEqual(held, nativeSamples(text));
        assertSameSamples((await own.speak(text)).samples, held, 'the dictionary as loaded');
        const refused = [
          [{ kot: 'pies\nVaclav\twaclaw' }, /reading "pies\\nVaclav\\twaclaw" holds a line break/],
          [{ 'Vaclav\nkot': 'pies' }, /word "Vaclav\\nkot" holds a line break/],
          [{ kot: 'pies\r\nVaclav\twaclaw' }, /holds a carriage return/],
          [{ kot: 'pies\r' }, /holds a carriage return/],
          [{ kot: 'pies\u2028' }, null],
          [{ 'kot\tVaclav': 'waclaw' }, /word "kot\\tVaclav" holds a tab/],
          [{ Vaclav: 'wac\tlaw' }, /holds a tab/],
          [{ Vaclav: null }, /reading of "Vaclav" must be a string, not null/],
          [{ Vaclav: 5 }, /must be a string, not number/],
          [{ '#Vaclav': 'waclaw' }, /read as a comment/],
        ];
        for (const [dictionary, why] of refused) {
          const what = JSON.stringify(dictionary);
          const loaded = await outcome(own.loadDictionary(dictionary));
          if (why === null) {
            // Other separators are the loader's to judge: it names the line.
            assert.equal(loaded.error?.code, 'dictionary', what);
            assert.match(loaded.error.message, /line 1/);
            await own.loadDictionary({ Schmidt: 'szmitek' });
            continue;
          }
          assert.ok(loaded.error instanceof OrvenaError, `${what} was loaded`);
          assert.equal(loaded.error.code, 'argument', what);
          assert.match(loaded.error.message, why, what);
          assertSameSamples((await own.speak(text)).samples, held, `the dictionary held after ${what}`);
          await assert.rejects(make({ dictionary }), { code: 'argument' }, what);
        }
      } finally {
        own.destroy();
      }
    });
  });
}
