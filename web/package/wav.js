// A WAV file of 16-bit mono samples: the 44-byte header the orvena command
// writes, then the samples little-endian. The library's orvena_wav_header()
// writes the same header; the package writes it here, for any sample rate,
// without a call into the module.
const sample_rate = 14000;
// Typed arrays hold their numbers in the machine's order: where that is
// little-endian, as nearly everywhere, the samples are copied whole.
const little_endian = new Uint8Array(new Uint16Array([1]).buffer)[0] === 1;

export function wavFile(samples, sampleRate = sample_rate) {
  const data_bytes = samples.length * 2;
  const bytes = new Uint8Array(44 + data_bytes);
  const view = new DataView(bytes.buffer);
  const text = (at, s) => {
    for (let i = 0; i < s.length; i += 1) bytes[at + i] = s.charCodeAt(i);
  };
  text(0, 'RIFF');
  view.setUint32(4, 36 + data_bytes, true);
  text(8, 'WAVEfmt ');
  view.setUint32(16, 16, true); // format chunk size
  view.setUint16(20, 1, true); // PCM
  view.setUint16(22, 1, true); // mono
  view.setUint32(24, sampleRate, true);
  view.setUint32(28, sampleRate * 2, true); // bytes per second
  view.setUint16(32, 2, true); // bytes per frame
  view.setUint16(34, 16, true); // bits per sample
  text(36, 'data');
  view.setUint32(40, data_bytes, true);
  if (little_endian) new Int16Array(bytes.buffer, 44, samples.length).set(samples);
  else for (let i = 0; i < samples.length; i += 1) view.setInt16(44 + 2 * i, samples[i], true);
  return bytes;
}
