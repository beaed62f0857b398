// Orvena in the browser and in Node: Polish text-to-speech as WebAssembly.

/** Samples per second of every result: 16-bit mono PCM. */
export const SAMPLE_RATE: 14000;

/** The voices this package carries, by name, the default voice first ('default', 'ala'). */
export const VOICES: readonly string[];

/** A voice's description, as it came with the voice. */
export interface VoiceDescription {
  readonly name: string;
  /** 'male' or 'female'. */
  readonly gender: string;
  /** What the voice was made from. */
  readonly source: string;
  readonly licence: string;
  readonly [key: string]: string;
}

/** The description of a voice of VOICES; undefined for another name. */
export function describeVoice(name: string): VoiceDescription | undefined;

export type OrvenaErrorCode =
  | 'argument' // a bad text, option or setting
  | 'no-voice' // the engine has no voice
  | 'voice' // a voice that could not be loaded (see voiceFile, voiceUnit)
  | 'fetch' // a file of the engine or the voice could not be fetched or read
  | 'encoding' // a lone UTF-16 surrogate in the text (see offset)
  | 'codec' // the browser's audio encoder failed (encode)
  | 'ssml' // a malformed SSML document (see offset)
  | 'dictionary' // a dictionary that could not be read (the message names the line)
  | 'busy' // the engine is already speaking
  | 'memory' // the engine ran out of memory
  | 'destroyed' // the engine has been destroyed
  | 'engine'; // the WebAssembly module could not start

export class OrvenaError extends Error {
  readonly name: 'OrvenaError';
  readonly code: OrvenaErrorCode;
  /** Where in the text an encoding or SSML error was found (UTF-16 units). */
  readonly offset?: number;
  /** The voice file that failed to load. */
  readonly voiceFile?: string | null;
  /** The damaged unit of that file, when one was found. */
  readonly voiceUnit?: number | null;
}

export interface Settings {
  /** -10 (slow) to 10 (twice as fast); clamped. Default 0. */
  rate?: number;
  /** -10 (low) to 10 (high); clamped. Default 0. */
  pitch?: number;
  /** 0 to 100; clamped. Default 100. */
  volume?: number;
  /**
   * The speed as a multiple of rate 0's, 0.5 to 6 (clamped), the pitch kept;
   * the rate is then ignored. 0 or null: the rate decides (the default).
   */
  tempo?: number | null;
}

export interface SpeakOptions extends Settings {
  /** The text is an SSML document. */
  ssml?: boolean;
  /** Read the text as written: numbers, dates, abbreviations and symbols are not expanded. */
  literal?: boolean;
  /** false: no phrase melody, each phrase level until its last two vowels (the one-phrase contour). */
  melody?: boolean;
  /** Stops the speech at the next phrase. */
  signal?: AbortSignal;
  /**
   * Called for every event as the engine reports it. What it throws stops
   * the speech, and the call rejects with it.
   */
  onEvent?: (event: SpeechEvent) => void;
  /** The dictionary is the engine's: see Engine.loadDictionary. Rejects with 'argument'. */
  dictionary?: never;
}

/**
 * Readings of words the engine gets wrong (names, foreign words): lines
 * "word<TAB>reading", the word in letters only (at most 40), the reading in
 * letters and blanks as Polish spells it; blank lines and lines starting
 * with '#' are passed over. Or an object of words and their readings, each
 * a string of one line without a tab (else the load rejects with
 * 'argument' and the dictionary loaded before stays).
 */
export type Dictionary = string | Record<string, string>;

interface EventBase {
  /** Where it stands in the text, in UTF-16 units (string indices). */
  offset: number;
  /** Its length there; 0 for marks and the end. */
  length: number;
  /** Its first sample, counted from the start of the call. */
  firstSample: number;
  /** One past a word's or phrase's last sample; firstSample for the others. */
  endSample: number;
}

export interface WordEvent extends EventBase {
  type: 'word';
}
export interface SentenceEvent extends EventBase {
  type: 'sentence';
}
export interface MarkEvent extends EventBase {
  type: 'mark';
  /** The SSML mark's name. */
  name: string;
}
export interface EndEvent extends EventBase {
  type: 'end';
}
export interface PhraseEvent extends EventBase {
  type: 'phrase';
  /** The phrase as the engine read it. */
  text: string;
  /** Its phoneme codes: 0-41 sounds, 42 a pause, 43 a word boundary. */
  phonemes: number[];
}
export type SpeechEvent = WordEvent | SentenceEvent | MarkEvent | EndEvent | PhraseEvent;

export interface Phrase {
  /** The phrase's samples, in a buffer of their own. */
  samples: Int16Array;
  /** Where they start in the whole speech. */
  firstSample: number;
  /** The phrase as the engine read it. */
  text: string;
  /** Its phoneme codes. */
  phonemes: number[];
  /**
   * Its events: SSML marks that stand before it (between two paragraphs), the
   * phrase, a sentence where one begins, words and marks, the end after the last.
   */
  events: SpeechEvent[];
}

export interface Speech {
  samples: Int16Array;
  sampleRate: 14000;
  events: SpeechEvent[];
  phrases: Phrase[];
  /** True when the speech was stopped before its end. */
  stopped: boolean;
}

export interface SpeechStream extends AsyncIterable<Phrase> {
  /** True once the speech has been stopped. */
  readonly stopped: boolean;
  /** New settings for the phrases not made yet. */
  update(settings: Settings): void;
  /** Ends the speech at the next phrase; nothing once it has ended. */
  stop(): void;
}

/** A voice: a name from VOICES, the URL of a directory with the five voice files, or the files. */
export type Voice = string | URL | Record<string, ArrayBuffer | ArrayBufferView> | Array<ArrayBuffer | ArrayBufferView>;

export interface Engine {
  /** The voice loaded, or null. */
  readonly voice: string | null;
  loadVoice(voice?: Voice, options?: { baseUrl?: string | URL }): Promise<Engine>;
  /**
   * Replaces the engine's dictionary ('' clears it). A word of the text
   * matches an entry whole, letter case aside; the first entry of a word
   * holds. Rejects with code 'dictionary', the faulty line named in the
   * message, and leaves the dictionary empty.
   */
  loadDictionary(dictionary: Dictionary): Promise<Engine>;
  /** Speaks a whole text. Rejects with an OrvenaError. */
  speak(text: string, options?: SpeakOptions): Promise<Speech>;
  /**
   * Speaks a text phrase by phrase, each as soon as it is ready, plain text
   * or SSML: the engine works at most a phrase ahead of the caller (in a
   * worker, the two asked for beyond it; once eight are out, up to 64 for a
   * caller that keeps outrunning the worker, sent in blocks).
   */
  stream(text: string, options?: SpeakOptions): SpeechStream;
  /** An audio file of samples: see encode(). */
  encode(samples: Int16Array, format?: AudioFormat, options?: EncodeOptions): Promise<EncodedAudio>;
  /** The label of a phoneme code, as the orvena command prints it. */
  phonemeLabel(code: number): string;
  /** The names of the five voice files, in the order loadVoice takes them as an array. */
  voiceFileNames(): string[];
  /** Frees the engine (and ends its worker); it cannot be used afterwards. Throws 'busy' while it speaks. */
  destroy(): void;
}

export interface EngineOptions {
  /** The voice to load ('default' when not given; null for none). */
  voice?: Voice | null;
  /** The engine's dictionary (see Engine.loadDictionary). */
  dictionary?: Dictionary;
  /** Where a page serves the voices when not beside this module. */
  voiceBaseUrl?: string | URL;
  /** Where a page serves orvena-engine.wasm when not beside this module. */
  engineUrl?: string | URL;
}

/** An engine working in this thread. */
export function createEngine(options?: EngineOptions): Promise<Engine>;

/**
 * An engine working in a worker of its own (a Web Worker in a browser, a
 * worker thread in Node), so that speaking never holds up the page: the
 * same options, methods and results. onEvent is called for each phrase's
 * events as the phrase arrives; a worker that fails rejects every call with
 * code 'engine'.
 */
export function createWorkerEngine(options?: EngineOptions): Promise<Engine>;

/** A WAV file (16-bit mono) of samples, as the orvena command writes it. */
export function wavFile(samples: Int16Array, sampleRate?: number): Uint8Array;

export type AudioFormat = 'wav' | 'opus';

export interface EncodeOptions {
  /** Bits per second of Opus, 6000 to 320000 (default 24000). */
  bitrate?: number;
}

export interface EncodedAudio {
  /** What the bytes are: 'opus' (Ogg Opus) only where a browser codec made it. */
  format: AudioFormat;
  /** Its media type: 'audio/ogg; codecs=opus' or 'audio/wav'. */
  type: string;
  bytes: Uint8Array;
  /** Why Opus was asked for and WAV given. */
  reason?: string;
}

/**
 * An audio file of samples (16-bit mono at SAMPLE_RATE). 'opus' gives Ogg
 * Opus where the runtime has a WebCodecs AudioEncoder for Opus (browsers),
 * else WAV with reason set; 'wav' (the default) always WAV. Rejects with
 * code 'argument' for anything but an Int16Array, an unknown format or a
 * bitrate out of range.
 */
export function encode(samples: Int16Array, format?: AudioFormat, options?: EncodeOptions): Promise<EncodedAudio>;
