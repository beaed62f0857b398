// Audio files of the engine's samples. WAV always; Opus where the runtime
// has a browser codec for it (WebCodecs' AudioEncoder: Chromium, Firefox,
// Safari), its packets put in an Ogg Opus file by mediabunny's Ogg writer,
// loaded only then. Where no codec serves (Node, an older browser, a page
// that is not a secure context) the file is WAV, and the result says so:
// its format is 'wav' and its reason why Opus was not made. Nothing here
// encodes audio itself.
import { OrvenaError, SAMPLE_RATE } from './common.js';
import { wavFile } from './wav.js';

const formats = ['wav', 'opus'];
// Bits per second of Opus for speech, as the orvena command writes it.
const default_opus_bitrate = 24000;
// Samples handed to the encoder at a time: a second of speech.
const block_samples = SAMPLE_RATE;

function wavResult(samples, reason) {
  const result = { format: 'wav', type: 'audio/wav', bytes: wavFile(samples) };
  if (reason !== undefined) result.reason = reason;
  return result;
}

function checkArguments(samples, format, bitrate) {
  if (!(samples instanceof Int16Array)) {
    throw new OrvenaError('argument', `encode takes the samples as an Int16Array, not ${Object.prototype.toString.call(samples)}`);
  }
  if (!formats.includes(format)) throw new OrvenaError('argument', `encode takes the format 'wav' or 'opus', not ${JSON.stringify(format)}`);
  if (!Number.isInteger(bitrate) || bitrate < 6000 || bitrate > 320000) {
    throw new OrvenaError('argument', `bitrate takes bits per second, a whole number from 6000 to 320000, not ${bitrate}`);
  }
}

function opusConfig(bitrate) {
  return { codec: 'opus', sampleRate: SAMPLE_RATE, numberOfChannels: 1, bitrate };
}

/** Why this runtime cannot make Opus, or undefined when it can. */
async function opusUnavailable(bitrate) {
  if (typeof globalThis.AudioEncoder !== 'function' || typeof globalThis.AudioData !== 'function') {
    return 'this runtime has no WebCodecs AudioEncoder';
  }
  try {
    const { supported } = await globalThis.AudioEncoder.isConfigSupported(opusConfig(bitrate));
    return supported ? undefined : 'the browser\'s AudioEncoder does not encode Opus';
  } catch (error) {
    return `the browser's AudioEncoder refused Opus: ${error.message}`;
  }
}

async function encodeOpus(samples, bitrate) {
  const { Output, OggOutputFormat, BufferTarget, EncodedAudioPacketSource, EncodedPacket } = await import('mediabunny');
  const output = new Output({ format: new OggOutputFormat(), target: new BufferTarget() });
  const source = new EncodedAudioPacketSource('opus');
  output.addAudioTrack(source);
  await output.start();
  // The packets go to the file one after another, the first with the
  // decoder's configuration (the Opus header).
  let written = Promise.resolve();
  let first = true;
  let failure = null;
  const encoder = new globalThis.AudioEncoder({
    output: (chunk, metadata) => {
      const packet = EncodedPacket.fromEncodedChunk(chunk);
      const meta = first ? metadata : undefined;
      first = false;
      written = written.then(() => source.add(packet, meta));
    },
    error: (error) => {
      failure = error;
    },
  });
  try {
    encoder.configure(opusConfig(bitrate));
    for (let at = 0; at < samples.length; at += block_samples) {
      const part = samples.slice(at, Math.min(at + block_samples, samples.length));
      const data = new globalThis.AudioData({
        format: 's16',
        sampleRate: SAMPLE_RATE,
        numberOfChannels: 1,
        numberOfFrames: part.length,
        timestamp: Math.round((at * 1e6) / SAMPLE_RATE),
        data: part,
      });
      encoder.encode(data);
      data.close();
    }
    await encoder.flush();
  } finally {
    if (encoder.state !== 'closed') encoder.close();
  }
  await written;
  if (failure !== null) throw new OrvenaError('codec', `the browser's Opus encoder failed: ${failure.message}`);
  await output.finalize();
  return new Uint8Array(output.target.buffer);
}

/**
 * An audio file of samples (16-bit mono at SAMPLE_RATE): resolves with
 * { format, type, bytes }, format 'wav' or 'opus' (Ogg Opus, type
 * 'audio/ogg; codecs=opus'). Opus asked for where no browser codec serves
 * gives WAV, with reason saying why.
 */
export async function encode(samples, format = 'wav', { bitrate = default_opus_bitrate } = {}) {
  checkArguments(samples, format, bitrate);
  if (format === 'wav') return wavResult(samples);
  const reason = await opusUnavailable(bitrate);
  if (reason !== undefined) return wavResult(samples, reason);
  return { format: 'opus', type: 'audio/ogg; codecs=opus', bytes: await encodeOpus(samples, bitrate) };
}
