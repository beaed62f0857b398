// Word timings of the whole text: each word as it stands in the original
// text, where it starts and ends in the concatenated audio.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace orvena_cli {

struct word_timing {
    std::string text;         // UTF-8, as in the original text
    std::size_t text_offset;  // byte offset in the original text
    uint64_t start;           // in samples from the start of the audio
    uint64_t end;
};

// What one spoken phrase tells about its words: the engine's word starts
// (element indices of its image, entry 0 the phrase start) and count, and
// the phrase's sample count.
struct phrase_words {
    std::size_t start, end;  // the phrase in the Windows-1250 text
    bool is_number;
    uint64_t audio_offset;   // samples of the audio before this phrase
    uint64_t samples;
    std::vector<uint32_t> word_starts;  // count + 1 entries: the engine's word index
};

// How a span [from, to) of the Windows-1250 text reads in the original:
// its UTF-8 text and its offset there.
using original_span = std::function<std::pair<std::string, std::size_t>(std::size_t from, std::size_t to)>;

// Adds the words of a phrase: the runs of letters between blanks of a
// letter phrase, each timed from its own start to the next word's start
// (the last one to the engine's end-of-word mark); a number phrase is one
// word, however many number words the engine read for it. When the engine
// counted other words than the text shows, the words it did not time share
// the last time it gave.
void add_phrase_words(const phrase_words &phrase, const std::string &text,
                      const original_span &original, std::vector<word_timing> &words);

std::string words_as_json(const std::vector<word_timing> &words);
std::string words_as_webvtt(const std::vector<word_timing> &words);

} // namespace orvena_cli
