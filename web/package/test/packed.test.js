// The package as npm packs it: unpacked into a project of its own and
// imported by name, it speaks what the native library speaks, in the
// importing thread and in a worker.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, mkdirSync, rmSync, writeFileSync, readdirSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { fileURLToPath } from 'node:url';
import path from 'node:path';

import { nativeSamples } from './native.js';

const packageDirectory = fileURLToPath(new URL('..', import.meta.url));

test('npm pack gives a package that works from node_modules', () => {
  const project = mkdtempSync(path.join(tmpdir(), 'orvena-packed-'));
  try {
    const tarball = execFileSync('npm', ['pack', '--silent', '--pack-destination', project], { cwd: packageDirectory, encoding: 'utf8' }).trim().split('\n').at(-1);
    const target = path.join(project, 'node_modules', 'orvena');
    mkdirSync(target, { recursive: true });
    execFileSync('tar', ['-xzf', path.join(project, tarball), '-C', target, '--strip-components=1']);
    assert.deepEqual(readdirSync(target).sort(), ['README.md', 'common.js', 'encode.js', 'engine', 'engine.js', 'orvena.d.ts', 'orvena.js', 'package.json', 'voices', 'voices.js', 'wav.js', 'worker-engine.js', 'worker.js']);
    const voiceFiles = ['adrlong.bin', 'daneshort.bin', 'dlugkaj.bin', 'intershort.bin', 'lenkaj.bin', 'voice.txt'];
    assert.deepEqual(readdirSync(path.join(target, 'voices')).sort(), ['ala', 'default']);
    for (const voice of ['ala', 'default']) assert.deepEqual(readdirSync(path.join(target, 'voices', voice)).sort(), voiceFiles);
    const text = 'Pakiet z rejestru mówi tak samo.';
    // Each engine, the one in a worker left undestroyed: it does not keep
    // the process from ending (a process still running after minutes is
    // ended, and the test fails).
    for (const [make, voice] of [['createEngine', 'default'], ['createWorkerEngine', 'ala']]) {
      writeFileSync(path.join(project, 'speak.mjs'), [
        `import { ${make} } from 'orvena';`,
        `const engine = await ${make}({ voice: '${voice}' });`,
        `const { samples } = await engine.speak(${JSON.stringify(text)});`,
        'process.stdout.write(Buffer.from(samples.buffer, samples.byteOffset, samples.byteLength));',
      ].join('\n'));
      const out = execFileSync(process.execPath, ['speak.mjs'], { cwd: project, maxBuffer: 1 << 26, timeout: 300000 });
      assert.deepEqual(new Int16Array(out.buffer, out.byteOffset, out.length / 2), nativeSamples(text, { voice }), make);
    }
  } finally {
    rmSync(project, { recursive: true, force: true });
  }
});
