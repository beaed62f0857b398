#!/bin/sh
# The speech server under load: wrk with 64 connections for 15 s posting
# short texts, for several numbers of engines; throughput, latency and
# errors of the second of two runs, and the server's memory at the start,
# after the first run and after the second (flat when the two are alike).
#
#   bench/server/run-server-bench.sh [BUILD_DIR] [WORKERS...]
#
# Needs wrk (apt-get install wrk) and a build with orvena-server.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
build=${1:-$root/build}
shift || true
workers=${*:-1 2 4 8 $(nproc)}
server=$build/server/orvena-server
[ -x "$server" ] || { echo "no $server: build with -DORVENA_BUILD_SERVER=ON" >&2; exit 1; }
command -v wrk >/dev/null || { echo "wrk is missing (apt-get install wrk)" >&2; exit 1; }
port=$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
rss() { sed -n 's/^VmRSS:[[:space:]]*\([0-9]*\).*/\1/p' "/proc/$1/status"; }

echo "| engines | requests/s | p50 | p99 | max | errors | memory: start, after one run, after two |"
echo "| --- | --- | --- | --- | --- | --- | --- |"
for n in $workers; do
  "$server" --voices "$root/voices" --http "127.0.0.1:$port" --workers "$n" --max-queue 256 2>/dev/null &
  pid=$!
  until curl -s "http://127.0.0.1:$port/health" >/dev/null 2>&1; do sleep 0.05; done
  start=$(rss "$pid")
  wrk -t4 -c64 -d15s -s "$here/speech.lua" "http://127.0.0.1:$port" >/dev/null
  sleep 1
  first=$(rss "$pid")
  line=$(wrk -t4 -c64 -d15s -s "$here/speech.lua" "http://127.0.0.1:$port" | sed -n 's/^RESULT //p')
  sleep 1
  second=$(rss "$pid")
  kill -TERM "$pid"
  wait "$pid"
  eval "$line"
  echo "| $n | $rps | $p50_ms ms | $p99_ms ms | $max_ms ms | $errors | $((start / 1024)), $((first / 1024)), $((second / 1024)) MiB |"
done
