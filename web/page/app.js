// The page: speaks the text box phrase by phrase through Web Audio, each
// phrase scheduled as soon as it is made (by the engine in a worker, so the
// page stays free to answer), and marks the word being heard by the audio
// clock.
import { createEngine, createWorkerEngine, describeVoice, wavFile, SAMPLE_RATE, VOICES } from './orvena/orvena.js';

const $ = (id) => document.getElementById(id);
const ui = {
  form: $('controls'),
  text: $('text'),
  ssml: $('ssml'),
  voice: $('voice'),
  dictionary: $('dictionary'),
  speak: $('speak'),
  pause: $('pause'),
  stop: $('stop'),
  download: $('download'),
  status: $('status'),
  error: $('error'),
  reading: $('reading'),
  phrase: $('phrase'),
  phonemes: $('phonemes'),
};
const sliders = ['rate', 'pitch', 'volume', 'tempo'].map((name) => ({ name, input: $(name), output: $(`${name}-value`) }));
const tempoOn = $('tempo-on');

// The first phrase is scheduled this far ahead of the clock, so that its
// start is not cut while the context takes the buffer.
const lead_seconds = 0.01;
// Phrases are made at most this far ahead of what is heard, so a long text
// takes memory for its next seconds only and new settings are soon heard.
const ahead_seconds = 8;

// The dictionary text the engine holds (null: not known), so it is loaded
// again only when changed.
let loaded_dictionary = null;
let audio = null;
// The speech being heard: its stream, scheduled sources, events and the
// samples so far (for the WAV file).
let current = null;

function setStatus(message) {
  ui.status.textContent = message;
}

function showError(message) {
  ui.error.textContent = message;
  ui.error.hidden = message === '';
}

function settings() {
  const values = Object.fromEntries(sliders.map(({ name, input }) => [name, Number(input.value)]));
  // Without a steady tempo the rate decides the speed.
  if (!tempoOn.checked) values.tempo = 0;
  return values;
}

// The dictionary box's lines as the engine reads them: "word = reading"
// becomes "word<TAB>reading", line for line, so a fault names the same line.
function dictionaryText() {
  return ui.dictionary.value
    .split('\n')
    .map((line) => line.replace(/^(\s*[^\s=#][^\s=]*)\s*=\s*/, '$1\t'))
    .join('\n');
}

// The engine, made once; its voice changes with the chooser. What uses the
// engine (a voice to load, a text to speak) waits for what came before it:
// a speech stopped lets go of the engine first. voice_promise resolves with
// the engine once the chosen voice is loaded, or rejects with why not.
let engine = null;
let engine_queue = Promise.resolve();
let voice_promise = null;

function withEngine(task) {
  const run = engine_queue.then(task);
  engine_queue = run.catch(() => {});
  return run;
}

function loadVoice(name) {
  voice_promise = withEngine(async () => {
    // A browser without module workers speaks on the page's own thread.
    engine ??= await createWorkerEngine({ voice: null }).catch(() => createEngine({ voice: null }));
    loaded_dictionary = null;
    await engine.loadVoice(name);
    return engine;
  });
  voice_promise.then(
    () => setStatus('Gotowe. Wpisz tekst i naciśnij „Mów”.'),
    (error) => {
      setStatus('Nie udało się wczytać głosu.');
      showError(`Nie udało się wczytać silnika lub głosu: ${error.message}`);
    },
  );
}

function showReading(text, word) {
  const view = ui.reading;
  view.replaceChildren();
  if (word === null) {
    view.append(text);
    return;
  }
  const mark = document.createElement('mark');
  mark.textContent = text.slice(word.offset, word.offset + word.length);
  view.append(text.slice(0, word.offset), mark, text.slice(word.offset + word.length));
  const top = mark.offsetTop - view.offsetTop;
  if (top < view.scrollTop || top > view.scrollTop + view.clientHeight - mark.offsetHeight)
    view.scrollTop = Math.max(0, top - view.clientHeight / 3);
}

function showPhrase(phrase) {
  ui.phrase.textContent = phrase ? phrase.text.trim() : '';
  // The sounds word by word; pauses are left out.
  const words = [[]];
  for (const code of phrase ? phrase.phonemes : []) {
    if (code === 43) words.push([]);
    else if (code !== 42) words.at(-1).push(current.engine.phonemeLabel(code));
  }
  ui.phonemes.textContent = words
    .filter((w) => w.length > 0)
    .map((w) => w.join(' '))
    .join('  |  ');
}

function setSpeaking(speaking) {
  ui.speak.disabled = speaking;
  ui.stop.disabled = !speaking;
  ui.pause.disabled = !speaking;
  if (!speaking) {
    ui.pause.textContent = 'Pauza';
    ui.pause.setAttribute('aria-pressed', 'false');
  }
}

// The sample being heard now, from the scheduled segments and the clock.
function heardSample(speech) {
  const now = audio.currentTime;
  let heard = -1;
  for (const segment of speech.segments) {
    if (now < segment.start) break;
    heard = segment.firstSample + Math.min(segment.length, Math.floor((now - segment.start) * SAMPLE_RATE));
  }
  return heard;
}

function follow(speech) {
  if (current !== speech) return;
  const heard = heardSample(speech);
  let word = null;
  while (speech.nextWord < speech.words.length && speech.words[speech.nextWord].firstSample <= heard) {
    word = speech.words[speech.nextWord];
    speech.nextWord += 1;
  }
  if (word !== null) {
    showReading(speech.text, word);
    while (speech.nextPhrase < speech.phrases.length && speech.phrases[speech.nextPhrase].firstSample <= heard) {
      showPhrase(speech.phrases[speech.nextPhrase]);
      speech.nextPhrase += 1;
    }
  }
  if (speech.done && heard >= speech.sampleCount) {
    finish(speech, 'Przeczytano cały tekst.');
    return;
  }
  requestAnimationFrame(() => follow(speech));
}

function schedule(speech, samples) {
  if (samples.length === 0) return;
  const buffer = audio.createBuffer(1, samples.length, SAMPLE_RATE);
  const floats = new Float32Array(samples.length);
  for (let i = 0; i < samples.length; i += 1) floats[i] = samples[i] / 32768;
  buffer.copyToChannel(floats, 0);
  const source = audio.createBufferSource();
  source.buffer = buffer;
  source.connect(audio.destination);
  // A phrase made later than the previous one ends starts at once.
  const start = Math.max(speech.nextTime, audio.currentTime + lead_seconds);
  source.start(start);
  speech.sources.push(source);
  source.onended = () => speech.sources.splice(speech.sources.indexOf(source), 1);
  speech.segments.push({ start, firstSample: speech.sampleCount, length: samples.length });
  speech.nextTime = start + samples.length / SAMPLE_RATE;
  speech.sampleCount += samples.length;
  speech.chunks.push(samples);
}

function finish(speech, message) {
  if (current !== speech) return;
  current = null;
  setSpeaking(false);
  ui.download.disabled = speech.sampleCount === 0;
  lastSpeech = speech;
  setStatus(message);
}

let lastSpeech = null;

// Speaks the text box: the speech before is stopped, this one starts once
// the engine is free and has its voice.
async function speak() {
  showError('');
  stop(false);
  const text = ui.text.value;
  audio ??= new AudioContext();
  if (audio.state === 'suspended') await audio.resume();
  const speech = {
    text,
    stream: null,
    engine: null,
    sources: [],
    segments: [],
    chunks: [],
    words: [],
    phrases: [],
    nextWord: 0,
    nextPhrase: 0,
    nextTime: 0,
    sampleCount: 0,
    done: false,
    cancelled: false,
  };
  current = speech;
  setSpeaking(true);
  ui.download.disabled = true;
  // The text is shown once its first phrase is on its way: laying out a long
  // text takes the page a while, and the first sound need not wait for it.
  ui.reading.replaceChildren();
  showPhrase(null);
  setStatus('Wczytywanie…');
  const voiced = voice_promise;
  await withEngine(async () => {
    let engine;
    try {
      engine = await voiced;
    } catch {
      finish(speech, 'Nie można mówić bez głosu.');
      return;
    }
    // Stop pressed while the engine was still loading.
    if (speech.cancelled) return;
    const dictionary = dictionaryText();
    if (dictionary !== loaded_dictionary) {
      try {
        loaded_dictionary = null;
        await engine.loadDictionary(dictionary);
        loaded_dictionary = dictionary;
      } catch (error) {
        showError(`Słownik: ${error.message}`);
        finish(speech, 'Popraw słownik, by czytać dalej.');
        return;
      }
      if (speech.cancelled) return;
    }
    await speakWith(engine, speech);
  });
}

async function speakWith(engine, speech) {
  speech.engine = engine;
  speech.stream = engine.stream(speech.text, { ...settings(), ssml: ui.ssml.checked });
  setStatus('Mówię…');
  requestAnimationFrame(() => follow(speech));
  try {
    for await (const phrase of speech.stream) {
      if (speech.cancelled) break;
      for (const event of phrase.events) if (event.type === 'word') speech.words.push(event);
      if (phrase.text !== '' || phrase.phonemes.length > 0) speech.phrases.push(phrase);
      schedule(speech, phrase.samples);
      if (speech.chunks.length === 1 && speech.nextWord === 0) showReading(speech.text, null);
      while (!speech.cancelled && speech.nextTime - audio.currentTime > ahead_seconds)
        await new Promise((resolve) => setTimeout(resolve, 100));
    }
  } catch (error) {
    const where = typeof error.offset === 'number' ? ` (w miejscu ${error.offset})` : '';
    showError(`${error.message}${where}`);
    finish(speech, 'Tego tekstu nie da się przeczytać.');
    return;
  }
  speech.done = true;
  if (speech.sampleCount === 0) finish(speech, 'W tekście nie ma nic do przeczytania.');
}

function stop(announce = true) {
  const speech = current;
  if (speech === null) return;
  speech.cancelled = true;
  speech.stream?.stop();
  for (const source of [...speech.sources]) source.stop();
  speech.sources.length = 0;
  if (audio?.state === 'suspended') audio.resume();
  showReading(speech.text, null);
  showPhrase(null);
  finish(speech, announce ? 'Zatrzymano.' : '');
}

function togglePause() {
  if (current === null || audio === null) return;
  if (audio.state === 'running') {
    audio.suspend();
    ui.pause.textContent = 'Wznów';
    ui.pause.setAttribute('aria-pressed', 'true');
    setStatus('Pauza.');
  } else {
    audio.resume();
    ui.pause.textContent = 'Pauza';
    ui.pause.setAttribute('aria-pressed', 'false');
    setStatus('Mówię…');
  }
}

function download() {
  const speech = lastSpeech;
  if (speech === null) return;
  const samples = new Int16Array(speech.sampleCount);
  let at = 0;
  for (const chunk of speech.chunks) {
    samples.set(chunk, at);
    at += chunk.length;
  }
  const url = URL.createObjectURL(new Blob([wavFile(samples)], { type: 'audio/wav' }));
  const link = document.createElement('a');
  link.href = url;
  link.download = 'orvena.wav';
  document.body.append(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(url), 1000);
}

const genders = { male: 'męski', female: 'kobiecy' };
for (const name of VOICES) {
  const gender = genders[describeVoice(name).gender];
  ui.voice.append(new Option(`${name === 'default' ? 'domyślny' : name}${gender ? ` (${gender})` : ''}`, name));
}
ui.voice.addEventListener('change', () => {
  stop();
  showError('');
  setStatus('Wczytywanie głosu…');
  loadVoice(ui.voice.value);
});
for (const { input, output } of sliders) {
  input.addEventListener('input', () => {
    output.textContent = input.step.includes('.') ? Number(input.value).toFixed(1) : input.value;
    current?.stream?.update(settings());
  });
}
tempoOn.addEventListener('change', () => {
  $('tempo').disabled = !tempoOn.checked;
  current?.stream?.update(settings());
});
ui.form.addEventListener('submit', (event) => {
  event.preventDefault();
  speak();
});
ui.stop.addEventListener('click', () => stop());
ui.pause.addEventListener('click', togglePause);
ui.download.addEventListener('click', download);
document.addEventListener('keydown', (event) => {
  if (event.key === 'Escape') stop();
});

if ('serviceWorker' in navigator && location.protocol !== 'file:')
  navigator.serviceWorker.register('service-worker.js').catch(() => {});

showReading(ui.text.value, null);
loadVoice(ui.voice.value || 'default');
