-- wrk: POST /v1/audio/speech with short Polish texts in turn, WAV back.
local texts = {
  "Dzień dobry.",
  "Włącz światło w kuchni.",
  "Jest godzina 21:15.",
  "Temperatura na zewnątrz wynosi 5 stopni.",
  "Pociąg do Krakowa odjeżdża z peronu trzeciego.",
  "Masz nową wiadomość od Ani.",
}
local bodies = {}
for i, t in ipairs(texts) do
  bodies[i] = '{"model":"tts-1","input":"' .. t .. '","voice":"default","response_format":"wav"}'
end
local n = 0
request = function()
  n = n % #bodies + 1
  return wrk.format("POST", "/v1/audio/speech", {["Content-Type"] = "application/json"}, bodies[n])
end
done = function(summary, latency, requests)
  io.write(string.format("RESULT requests=%d errors=%d rps=%.1f p50_ms=%.2f p99_ms=%.2f max_ms=%.2f\n",
    summary.requests,
    summary.errors.connect + summary.errors.read + summary.errors.write + summary.errors.status +
      summary.errors.timeout,
    summary.requests / (summary.duration / 1e6), latency:percentile(50) / 1000,
    latency:percentile(99) / 1000, latency.max / 1000))
end
