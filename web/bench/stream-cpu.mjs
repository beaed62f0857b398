// The package's stream against the orvena command on the same text: CPU
// (user + system) of the whole command writing the raw samples to /dev/null,
// and of a whole Node process taking the same speech phrase by phrase from
// engine.stream() and writing each phrase's samples to /dev/null, with the
// engine in the process's thread and in a worker. Each run is a process of
// its own, its start, the engine's compilation and the voice included, the
// three turn about; the text is Debian's Polish fortunes, every saying.
//
//   node web/bench/stream-cpu.mjs [BUILD]     (BUILD: the native build, default build)
//
// prints the rows of the WebAssembly section of BENCHMARKS.md; measure.mjs
// prints the same rows in the section it writes.
import { execFileSync } from 'node:child_process';
import { closeSync, mkdtempSync, openSync, readFileSync, readdirSync, rmSync, statSync, writeFileSync, writeSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';

const fortunes_directory = '/usr/share/games/fortunes/pl';
const sample_rate = 14000;

// Every saying of every fortunes file, a paragraph each.
export function fortunesText() {
  const names = readdirSync(fortunes_directory).filter((name) => !/\.(dat|u8)$/.test(name)).sort();
  const sayings = [];
  for (const name of names) {
    const file = path.join(fortunes_directory, name);
    if (!statSync(file).isFile()) continue;
    for (const saying of readFileSync(file, 'utf8').split(/^%$/m)) if (saying.trim() !== '') sayings.push(saying.trim());
  }
  if (sayings.length === 0) throw new Error(`no sayings in ${fortunes_directory} (install fortunes-pl)`);
  return `${sayings.join('\n\n')}\n`;
}

// User + system CPU seconds of a whole process, and what it printed.
function cpuOf(command, args) {
  const output = execFileSync('sh', ['-c', '/usr/bin/time -f "cpu %U %S" "$@" 2>&1', 'sh', command, ...args], { encoding: 'utf8', maxBuffer: 1 << 24 });
  const line = output.trim().split('\n').findLast((l) => l.startsWith('cpu '));
  if (line === undefined) throw new Error(`${command} ${args.join(' ')}: ${output}`);
  const [user, system] = line.slice(4).split(' ').map(Number);
  return { cpu: user + system, output: output.slice(0, output.lastIndexOf('cpu ')).trim() };
}
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

// { command, inPage, inWorker, speech, words, bytes }: median CPU seconds of
// each over repetitions runs, the speech's length in seconds.
export function measureStreams({ cli, packageDirectory, repetitions = 5 }) {
  const directory = mkdtempSync(path.join(tmpdir(), 'orvena-stream-'));
  try {
    const text = fortunesText();
    const file = path.join(directory, 'fortunes.txt');
    writeFileSync(file, text);
    const voice = path.join(packageDirectory, 'voices/default');
    const command = [`--voice=${voice}`, '--raw', '-f', file];
    const bytes = Number(execFileSync('sh', ['-c', '"$@" -o - | wc -c', 'sh', cli, ...command], { encoding: 'utf8' }).trim());
    const consumer = fileURLToPath(import.meta.url);
    const runs = { command: [], inPage: [], inWorker: [] };
    for (let i = 0; i < repetitions; i += 1) {
      runs.command.push(cpuOf(cli, [...command, '-o', '/dev/null']).cpu);
      for (const [kind, name] of [['page', 'inPage'], ['worker', 'inWorker']]) {
        const { cpu, output } = cpuOf(process.execPath, [consumer, '--consume', kind, packageDirectory, file]);
        if (Number(output) * 2 !== bytes) throw new Error(`the ${kind} engine gave ${output} samples, the command ${bytes / 2}`);
        runs[name].push(cpu);
      }
    }
    return {
      command: median(runs.command),
      inPage: median(runs.inPage),
      inWorker: median(runs.inWorker),
      speech: bytes / 2 / sample_rate,
      words: text.split(/\s+/).filter((w) => /[\p{L}\p{N}]/u.test(w)).length,
      bytes: Buffer.byteLength(text),
      repetitions,
    };
  } finally {
    rmSync(directory, { recursive: true, force: true });
  }
}

export function streamRows(m) {
  const times = (cpu) => `${cpu.toFixed(2)} s (${(cpu / m.command).toFixed(2)} times the command)`;
  const what = `fortunes-pl, ${(m.bytes / 1e6).toFixed(1)} MB, ${m.words} words, ${m.speech.toFixed(0)} s of speech`;
  return [
    `| CPU of the \`orvena\` command writing the raw samples to /dev/null (${what}) | ${m.command.toFixed(2)} s | |`,
    `| CPU of Node taking the same speech from \`engine.stream()\`, the engine in Node's thread | ${times(m.inPage)} | at most 2 times the command |`,
    `| CPU of Node taking the same speech from \`engine.stream()\`, the engine in a worker | ${times(m.inWorker)} | at most 2 times the command |`,
  ];
}

// One run of the package: the speech of a file phrase by phrase, each
// phrase's samples written to /dev/null; prints the number of samples.
async function consume(kind, packageDirectory, file) {
  const orvena = await import(pathToFileURL(path.join(packageDirectory, 'orvena.js')));
  const text = readFileSync(file, 'utf8');
  const engine = kind === 'worker' ? await orvena.createWorkerEngine() : await orvena.createEngine();
  const sink = openSync('/dev/null', 'w');
  let samples = 0;
  for await (const phrase of engine.stream(text)) {
    writeSync(sink, phrase.samples);
    samples += phrase.samples.length;
  }
  closeSync(sink);
  engine.destroy();
  console.log(samples);
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  if (process.argv[2] === '--consume') {
    await consume(process.argv[3], process.argv[4], process.argv[5]);
  } else {
    const build = path.resolve(process.argv[2] ?? 'build');
    const m = measureStreams({ cli: path.join(build, 'cli/orvena'), packageDirectory: path.join(build, 'wasm/web/package') });
    console.log(streamRows(m).join('\n'));
  }
}
