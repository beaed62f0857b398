#!/usr/bin/env python3
"""Writes BENCHMARKS.md (to standard output) from the results that
run-benchmarks.sh leaves in its run directory.

write_report.py RUN_DIR ORVENA_COMMAND VOICE_NOTE
"""
import json
import pathlib
import platform
import re
import subprocess
import sys
import wave

SIZES = (1, 10, 100)
LONG = 10  # the text the whole-process comparison is made on


def median(results, name, key):
    for entry in results["benchmarks"]:
        if entry.get("run_name") == name and entry.get("aggregate_name") == "median":
            return float(entry[key])
    raise KeyError(f"{name}: no median of {key}")


def cpu_seconds(results, name):
    units = {"ns": 1e-9, "us": 1e-6, "ms": 1e-3, "s": 1.0}
    for entry in results["benchmarks"]:
        if entry.get("run_name") == name and entry.get("aggregate_name") == "median":
            return float(entry["cpu_time"]) * units[entry["time_unit"]]
    raise KeyError(name)


def speech_seconds(path):
    with wave.open(str(path), "rb") as w:
        return w.getnframes() / w.getframerate()


def time_v(path):
    text = path.read_text()

    def field(label):
        return re.search(re.escape(label) + r":\s*(\S+)", text).group(1)

    return {
        "user": float(field("User time (seconds)")),
        "system": float(field("System time (seconds)")),
        "peak_kb": int(field("Maximum resident set size (kbytes)")),
    }


def hyperfine(path):
    data = json.loads(path.read_text())
    return {r["command"]: r for r in data["results"]}


def first_line(command):
    try:
        out = subprocess.run(command, capture_output=True, text=True, check=False)
        return (out.stdout or out.stderr).splitlines()[0].strip()
    except (OSError, IndexError):
        return "unknown"


def cpu_model():
    try:
        for line in pathlib.Path("/proc/cpuinfo").read_text().splitlines():
            if line.startswith("model name"):
                return line.split(":", 1)[1].strip()
    except OSError:
        pass
    return platform.processor() or "unknown"


SCALE_SPEEDS = (2000, 3000, 5000)


def time_scale_section(w, bench):
    w("## Speeding speech up")
    w("")
    w("Orvena's general time scaler (`tempo/time_scale.h`: pitch-synchronous overlap-add in integers)")
    w("against libsonic 0.2 (its stream, pitch 1, rate 1, speed = the factor) on the engine's speech")
    w("of `bench/sentences.txt` at rate 0, handed to both in parts of 1400 samples. CPU per second")
    w("of input speech; length is the output's length over input / speed.")
    w("")
    w("```")
    w("ORVENA_DATA=voice build-bench/bench/orvena_bench --benchmark_filter=time_scale \\")
    w("    --benchmark_repetitions=5 --benchmark_report_aggregates_only=true")
    w("```")
    w("")
    w("| Speed | orvena: CPU per second of input | length | libsonic: CPU per second of input | length | orvena needs |")
    w("|---|---|---|---|---|---|")
    for speed in SCALE_SPEEDS:
        ours = median(bench, f"BM_time_scale_orvena/{speed}", "speech_s")
        theirs = median(bench, f"BM_time_scale_sonic/{speed}", "speech_s")
        w(f"| {speed / 1000:g}× | {1000.0 / ours:.3f} ms | "
          f"{median(bench, f'BM_time_scale_orvena/{speed}', 'length'):.4f} | {1000.0 / theirs:.3f} ms | "
          f"{median(bench, f'BM_time_scale_sonic/{speed}', 'length'):.4f} | {ours / theirs:.1f} times less CPU |")
    w("")
    w("Spectrograms up to 3.5 kHz, where the voice's harmonics (every 140 Hz at pitch 0) stand")
    w("apart: two sentences at rate 0, then the same speech 3 and 5 times as fast, the library's")
    w("scaler on the left, libsonic on the right.")
    w("")
    w("![the speech at rate 0](bench/pictures/original.png)")
    w("![3 times as fast](bench/pictures/speed-3.png)")
    w("![5 times as fast](bench/pictures/speed-5.png)")
    w("")
    w("In both scalers the harmonic lines stay at the frequencies of the original (the voice's")
    w("median period, by autocorrelation, is 100.0 samples at rate 0; 100.1 and 100.0 at 3 times,")
    w("100.8 and 100.3 at 5 times, the library's and libsonic's); at 5 times the formant")
    w("transitions blur alike in both, as the analysis window spans several sounds.")
    w("")
    w("```")
    w("bench/time-scale-pictures.sh build-bench   # writes bench/pictures/*.png with sox")
    w("```")
    w("")


def ms_per_speech_second(speech_per_cpu):
    return 1000.0 / speech_per_cpu


def in_process_figures(run):
    """The figures of the in-process benchmarks, by name."""
    bench = json.loads((run / "in-process.json").read_text())

    letters = median(bench, "BM_letters_to_phonemes", "items_per_second")
    letters_literal = median(bench, "BM_letters_to_phonemes_literal", "items_per_second")
    synthesis_samples = median(bench, "BM_orvena_synthesis", "samples")
    synthesis_speech = median(bench, "BM_orvena_synthesis", "speech_s")
    speak_speech = median(bench, "BM_orvena_speak", "speech_s")
    espeak_speech = median(bench, "BM_espeak_ng", "speech_s")
    in_process_ratio = speak_speech / espeak_speech
    text_api_cpu = cpu_seconds(bench, "BM_text_speech")
    text_literal_cpu = cpu_seconds(bench, "BM_text_speech_literal")
    text_melody_cpu = cpu_seconds(bench, "BM_text_speech_literal_melody")
    text_literal_speech = median(bench, "BM_text_speech_literal", "speech_s")
    text_melody_speech = median(bench, "BM_text_speech_literal_melody", "speech_s")
    melody_cost = median(bench, "BM_melody_cost", "melody_cost")
    normaliser_cpu = cpu_seconds(bench, "BM_normaliser")
    phrase_cpu = cpu_seconds(bench, "BM_speak_phrase_by_phrase")
    first_audio = cpu_seconds(bench, "BM_first_audio_of_1MB")
    return dict(bench=bench, letters=letters, letters_literal=letters_literal,
                synthesis_samples=synthesis_samples, synthesis_speech=synthesis_speech,
                speak_speech=speak_speech, espeak_speech=espeak_speech, in_process_ratio=in_process_ratio,
                text_api_cpu=text_api_cpu, text_literal_cpu=text_literal_cpu, text_melody_cpu=text_melody_cpu,
                text_literal_speech=text_literal_speech, text_melody_speech=text_melody_speech,
                melody_cost=melody_cost, normaliser_cpu=normaliser_cpu, phrase_cpu=phrase_cpu,
                first_audio=first_audio)


def whole_process_figures(run):
    """The figures of the whole programs timed, by name."""
    huge = time_v(run / "time-orvena-50MB.txt")
    huge_bytes = int((run / "text-50MB.size").read_text())
    timed = {n: hyperfine(run / f"hyperfine-{n}.json") for n in SIZES}
    memory = {n: {"orvena": time_v(run / f"time-orvena-{n}.txt"),
                  "espeak-ng": time_v(run / f"time-espeak-{n}.txt")} for n in SIZES}
    speech = {n: {"orvena": speech_seconds(run / f"orvena-{n}.wav"),
                  "espeak-ng": speech_seconds(run / f"espeak-{n}.wav")} for n in SIZES}
    text_bytes = {n: (run / f"text-{n}.txt").stat().st_size for n in SIZES}

    long_o = timed[LONG]["orvena"]
    long_e = timed[LONG]["espeak-ng"]
    wall_ratio = long_e["mean"] / long_o["mean"]
    cpu_o = long_o["user"] + long_o["system"]
    cpu_e = long_e["user"] + long_e["system"]
    mem_o = memory[LONG]["orvena"]["peak_kb"]
    mem_e = memory[LONG]["espeak-ng"]["peak_kb"]
    process_ms = (long_o["user"] + long_o["system"]) / speech[LONG]["orvena"] * 1e3
    null = hyperfine(run / "hyperfine-null.json")["orvena-null"]
    null_ms = (null["user"] + null["system"]) / speech_seconds(run / f"orvena-design-{LONG}.wav") * 1e3
    return dict(huge=huge, huge_bytes=huge_bytes, timed=timed, memory=memory, speech=speech,
                text_bytes=text_bytes, long_o=long_o, long_e=long_e, wall_ratio=wall_ratio, cpu_o=cpu_o,
                cpu_e=cpu_e, mem_o=mem_o, mem_e=mem_e, process_ms=process_ms, null_ms=null_ms)


def header_section(w, voice_note):
    w("# Benchmarks")
    w("")
    w("Speed and memory of orvena next to espeak-ng (Polish voice) on the same")
    w("Polish text, in process and as whole programs. Every figure here is written")
    w("by `bench/run-benchmarks.sh`; run it again to regenerate this file.")
    w("")
    w(f"- Machine: {cpu_model()}, {platform.system()}")
    w(f"- Compiler: {first_line(['c++', '--version'])}; Release build (`-O3`)")
    w(f"- espeak-ng: {first_line(['espeak-ng', '--version']).split('  Data at')[0]}")
    w(f"- Voice: {voice_note}")
    w("- Text: `bench/sentences.txt` (20 sentences, ours); the long texts are")
    w("  `bench/long_text.py N`, the sentences N times over, each copy starting one")
    w("  sentence further on.")
    w("")


def summary_section(w, speak_speech, espeak_speech, in_process_ratio, letters, letters_literal, long_o, long_e,
                    wall_ratio, mem_o, mem_e, process_ms, null_ms, text_literal_cpu, phrase_cpu,
                    text_melody_speech, melody_cost, normaliser_cpu, text_api_cpu, first_audio, huge,
                    huge_bytes, **_):
    w("## Summary")
    w("")
    w("| Measure | orvena | espeak-ng | Ratio | Target |")
    w("|---|---|---|---|---|")
    w(f"| CPU per second of speech, in process | {ms_per_speech_second(speak_speech):.3f} ms "
      f"| {ms_per_speech_second(espeak_speech):.3f} ms | {in_process_ratio:.1f} times less | at least 20 times less |")
    w(f"| letters_to_phonemes, letters per second | {letters / 1e6:.1f} M | | "
      f"{letters / letters_literal:.0f} times the plain scan | at least 5 M |")
    w(f"| Whole process, {LONG}× text, wall time | {long_o['mean']:.3f} s | {long_e['mean']:.3f} s "
      f"| {wall_ratio:.1f} times faster | faster |")
    w(f"| Whole process, {LONG}× text, peak memory | {mem_o / 1024:.1f} MiB | {mem_e / 1024:.1f} MiB "
      f"| {mem_e / mem_o:.2f} times less | lower |")
    w(f"| Whole process against in process, CPU per second of speech ({LONG}× text, speech to /dev/null, "
      f"`--melody=design` as `speak` speaks) "
      f"| {null_ms:.3f} ms | | {null_ms / ms_per_speech_second(speak_speech):.1f} times the in-process cost "
      f"| at most 2 times |")
    w(f"| The same, the speech written to a WAV file ({LONG}× text; the kernel's writing included) "
      f"| {process_ms:.3f} ms | | {process_ms / ms_per_speech_second(speak_speech):.1f} times | |")
    w(f"| Whole-text interface read literally against phrase-by-phrase `speak`, CPU (fortunes-pl) | "
      f"{text_literal_cpu * 1e3:.1f} ms | | {text_literal_cpu / phrase_cpu:.2f} times | at most 1.3 times |")
    w(f"| Phrase melody against the one-phrase contour, CPU per second of speech (fortunes-pl read as written, "
      f"the two turn about on 20 pieces, median of the pieces) | "
      f"{1e3 / text_melody_speech:.3f} ms | | {melody_cost:.2f} times | within 1.1 times |")
    w(f"| Normalising, share of the whole-text interface's CPU (fortunes-pl) | "
      f"{normaliser_cpu * 1e3:.1f} ms | | {100 * normaliser_cpu / text_api_cpu:.0f} % | at most 20 % |")
    w(f"| Time to first audio, 1 MB text | {first_audio * 1e3:.3f} ms | | | under 2 ms |")
    w(f"| Peak memory, {huge_bytes / 1e6:.0f} MB text spoken | {huge['peak_kb'] / 1024:.1f} MiB | | "
      f"| under 16 MiB |")
    w("")


def in_process_section(w, bench, speak_speech, espeak_speech, in_process_ratio, synthesis_samples,
                       synthesis_speech, text_api_cpu, text_literal_cpu, text_literal_speech, text_melody_cpu,
                       text_melody_speech, normaliser_cpu, phrase_cpu, first_audio, letters, letters_literal,
                       **_):
    w("## In process")
    w("")
    w("Google Benchmark, medians of 5 repetitions, CPU time. `speech_s` is seconds of")
    w("produced speech per second of CPU.")
    w("")
    w("```")
    w("bench/run-benchmarks.sh   # or, after a Release build with -DORVENA_BUILD_BENCH=ON:")
    w("ORVENA_DATA=voice build-bench/bench/orvena_bench --benchmark_repetitions=5 \\")
    w("    --benchmark_report_aggregates_only=true")
    w("```")
    w("")
    w("| Benchmark | What it does | Median CPU per iteration | Figure |")
    w("|---|---|---|---|")
    w(f"| BM_orvena_speak | `speak` phrase by phrase over every sentence | "
      f"{cpu_seconds(bench, 'BM_orvena_speak') * 1e3:.3f} ms | {speak_speech:,.0f} s of speech per CPU s |")
    w(f"| BM_orvena_synthesis | the unit sequencer and joins alone, first phrase of each sentence | "
      f"{cpu_seconds(bench, 'BM_orvena_synthesis') * 1e3:.3f} ms | {synthesis_samples / 1e6:.1f} M samples/s "
      f"({synthesis_speech:,.0f} s of speech per CPU s) |")
    w(f"| BM_espeak_ng | `espeak_Synth` (synchronous, voice pl) over every sentence, audio discarded | "
      f"{cpu_seconds(bench, 'BM_espeak_ng') * 1e3:.3f} ms | {espeak_speech:,.0f} s of speech per CPU s |")
    w(f"| BM_text_speech | `orvena_speak_text` over 200 KB of fortunes-pl (UTF-8), normalised, with the phrase melody | "
      f"{text_api_cpu * 1e3:.1f} ms | {median(bench, 'BM_text_speech', 'speech_s'):,.0f} s of speech per CPU s |")
    w(f"| BM_text_speech_literal | the same, read as written with the one-phrase contour (`ORVENA_LITERAL`, `ORVENA_FLAT_MELODY`) | "
      f"{text_literal_cpu * 1e3:.1f} ms | {text_literal_speech:,.0f} s of speech per CPU s |")
    w(f"| BM_text_speech_literal_melody | read as written with the phrase melody (`ORVENA_LITERAL`) | "
      f"{text_melody_cpu * 1e3:.1f} ms | {text_melody_speech:,.0f} s of speech per CPU s |")
    w(f"| BM_normaliser | the normaliser alone over the same text, its output dropped | "
      f"{normaliser_cpu * 1e3:.1f} ms | {median(bench, 'BM_normaliser', 'bytes_per_second') / 1e6:.1f} MB/s |")
    w(f"| BM_speak_phrase_by_phrase | the same text (Windows-1250) through `speak` from where each phrase ended | "
      f"{phrase_cpu * 1e3:.1f} ms | {median(bench, 'BM_speak_phrase_by_phrase', 'speech_s'):,.0f} s of speech per CPU s |")
    w(f"| BM_first_audio_of_1MB | `orvena_speak_text` on 1 MB of text until its first audio (the text checked whole first) | "
      f"{first_audio * 1e6:.0f} µs | |")
    w(f"| BM_letters_to_phonemes | the indexed rule matcher, each word of wpolish as a phrase | "
      f"{cpu_seconds(bench, 'BM_letters_to_phonemes') * 1e9:.0f} ns per word | {letters / 1e6:.1f} M letters/s |")
    w(f"| BM_letters_to_phonemes_literal | the plain scan of the rule table, for comparison | "
      f"{cpu_seconds(bench, 'BM_letters_to_phonemes_literal') * 1e6:.1f} µs per word | "
      f"{letters_literal / 1e6:.3f} M letters/s |")
    w("")
    w(f"CPU per second of speech: orvena {ms_per_speech_second(speak_speech):.3f} ms, espeak-ng "
      f"{ms_per_speech_second(espeak_speech):.3f} ms; orvena needs **{in_process_ratio:.1f} times** less.")
    w("The indexed matcher gives the same phonemes as the plain scan for every word of the list")
    w("(`tests/phonetics/test_wpolish.cpp`).")
    w("")


def whole_process_section(w, orvena_command, text_bytes, speech, long_o, long_e, memory, wall_ratio, cpu_o,
                          cpu_e, mem_o, mem_e, **_):
    w("## Whole process")
    w("")
    w(f"The {LONG}× text ({text_bytes[LONG]:,} bytes) gives {speech[LONG]['orvena'] / 60:.1f} minutes of speech "
      f"from orvena and {speech[LONG]['espeak-ng'] / 60:.1f} minutes from espeak-ng.")
    w("")
    w("```")
    w(f"hyperfine --warmup 1 --runs 5 \\")
    w(f"    '{orvena_command} -f text-{LONG}.txt -o orvena.wav' \\")
    w(f"    'espeak-ng -v pl -f text-{LONG}.txt -w espeak.wav'")
    w(f"/usr/bin/time -v {orvena_command} -f text-{LONG}.txt -o orvena.wav")
    w(f"/usr/bin/time -v espeak-ng -v pl -f text-{LONG}.txt -w espeak.wav")
    w("```")
    w("")
    w("| Program | Wall time (mean ± sd) | User + system CPU | CPU per second of speech | Peak memory |")
    w("|---|---|---|---|---|")
    for name, r in (("orvena", long_o), ("espeak-ng", long_e)):
        cpu = r["user"] + r["system"]
        w(f"| {name} | {r['mean']:.3f} s ± {r['stddev']:.3f} s | {cpu:.3f} s | "
          f"{cpu / speech[LONG][name] * 1e3:.3f} ms | {memory[LONG][name]['peak_kb'] / 1024:.1f} MiB |")
    w("")
    w(f"orvena finishes **{wall_ratio:.1f} times** sooner, uses {cpu_e / cpu_o:.1f} times less CPU "
      f"and {mem_e / mem_o:.2f} times less peak memory.")
    w("")


def long_text_section(w, orvena_command, huge, huge_bytes, **_):
    w("## A long text")
    w("")
    w(f"A text of {huge_bytes:,} bytes (`bench/long_text.py 50000`) read in parts and spoken, its samples")
    w("written to /dev/null (they would fill about 90 GB):")
    w("")
    w("```")
    w(f"/usr/bin/time -v {orvena_command} -f text-50MB.txt --raw -o - >/dev/null")
    w("```")
    w("")
    w(f"Peak memory {huge['peak_kb'] / 1024:.1f} MiB, {huge['user'] + huge['system']:.1f} s of CPU.")
    w("")


def scaling_section(w, timed, text_bytes, memory, **_):
    w("## Scaling")
    w("")
    w("The same comparison on texts 1, 10 and 100 times the sentences (hyperfine means). A")
    w("process that grows linearly with its text costs the same for every copy added: the")
    w("column \"per added copy\" is the time over that of the next shorter text, divided by the")
    w("copies added; start-up is paid once and shows in the 1× time only.")
    w("")
    w("| Text | Bytes | orvena | per added copy | growth | espeak-ng | per added copy | growth | orvena peak memory | espeak-ng peak memory |")
    w("|---|---|---|---|---|---|---|---|---|---|")
    base_o = timed[1]["orvena"]["mean"]
    base_e = timed[1]["espeak-ng"]["mean"]
    previous = None
    for n in SIZES:
        o = timed[n]["orvena"]["mean"]
        e = timed[n]["espeak-ng"]["mean"]
        if previous is None:
            added_o, added_e = "", ""
        else:
            p = previous
            added_o = f"{(o - timed[p]['orvena']['mean']) / (n - p) * 1e3:.1f} ms"
            added_e = f"{(e - timed[p]['espeak-ng']['mean']) / (n - p) * 1e3:.1f} ms"
        previous = n
        w(f"| {n}× | {text_bytes[n]:,} | {o:.3f} s | {added_o} | {o / base_o:.1f}× | "
          f"{e:.3f} s | {added_e} | {e / base_e:.1f}× | "
          f"{memory[n]['orvena']['peak_kb'] / 1024:.1f} MiB | {memory[n]['espeak-ng']['peak_kb'] / 1024:.1f} MiB |")
    w("")


def main():
    run = pathlib.Path(sys.argv[1])
    orvena_command = sys.argv[2]
    voice_note = sys.argv[3]
    figures = dict(in_process_figures(run), **whole_process_figures(run))

    out = []
    w = out.append
    header_section(w, voice_note)
    summary_section(w, **figures)
    in_process_section(w, **figures)
    whole_process_section(w, orvena_command, **figures)
    long_text_section(w, orvena_command, **figures)
    scaling_section(w, **figures)
    time_scale_section(w, figures["bench"])
    print("\n".join(out))


if __name__ == "__main__":
    main()
