#include "cli/text_walker.h"

#include <cstring>

#include "cli/utf8_conversion.h"

namespace orvena_cli {

namespace {

// Windows-1250: the Polish letters with diacritics, lower case then capitals
// (ą ć ę ł ń ó ś ź ż, Ą Ć Ę Ł Ń Ó Ś Ź Ż).
constexpr unsigned char polish_diacritic_letters[] = {0xB9, 0xE6, 0xEA, 0xB3, 0xF1, 0xF3,
                                                      0x9C, 0x9F, 0xBF, 0xA5, 0xC6, 0xCA,
                                                      0xA3, 0xD1, 0xD3, 0x8C, 0x8F, 0xAF};
// Vowels, for cutting a single overlong word behind a syllable
// (a e i o u y and ą ę ó, both cases).
constexpr char vowel_letters[] = "aeiouyAEIOUY\xB9\xEA\xF3\xA5\xCA\xD3";

bool is_vowel(unsigned char b)
{
    return b != 0 && std::strchr(vowel_letters, b) != nullptr;
}

bool in_any_set(unsigned char b)
{
    return is_phrase_letter(b) || is_number_start(b);
}

unsigned char at(const std::string &text, std::size_t i)
{
    return static_cast<unsigned char>(text[i]);
}

class walker {
public:
    walker(const std::string &text, const phrase_engine &engine, const walk_callbacks &callbacks)
        : text_(text), engine_(engine), callbacks_(callbacks)
    {
    }

    walk_result run();

private:
    const std::string &text_;
    const phrase_engine &engine_;
    const walk_callbacks &callbacks_;
    bool stop_ = false;
    bool engine_failed_ = false;

    std::size_t letter_cut(std::size_t start, std::size_t run_end) const;
    void speak_piece(std::size_t start, std::size_t end, bool is_number);
    void split_letters(std::size_t start, std::size_t end);
    void split_number(std::size_t start, std::size_t end);
    bool report_spoken(const walked_phrase &phrase);
};

bool walker::report_spoken(const walked_phrase &phrase)
{
    if (callbacks_.spoken && !callbacks_.spoken(phrase))
        stop_ = true;
    return !stop_;
}

// Where to end a piece of the letter run [start, run_end) that is too long
// for one request: at the last blank that keeps the piece within the
// limits, or inside a single overlong word behind its last vowel that is
// followed by a consonant.
std::size_t walker::letter_cut(std::size_t start, std::size_t run_end) const
{
    const std::size_t limit = std::min(run_end, start + longest_letter_run);
    std::size_t last_blank = 0;
    std::size_t words = 0;
    bool in_word = false;
    for (std::size_t i = start; i < limit; ++i) {
        const bool blank = at(text_, i) == ' ';
        if (blank && in_word) {
            if (words >= most_words_per_phrase)
                return i;
            last_blank = i;
        }
        if (!blank && !in_word)
            ++words;
        in_word = !blank;
    }
    if (limit == run_end && words <= most_words_per_phrase)
        return run_end;
    if (last_blank > start)
        return last_blank;
    for (std::size_t i = limit - 1; i > start + longest_letter_run / 2; --i)
        if (is_vowel(at(text_, i - 1)) && !is_vowel(at(text_, i)) && at(text_, i) != ' ')
            return i;
    return limit;
}

// Speaks text[start, end) on its own: a copy closed by a byte that ends a
// phrase without a pause or a contour, as if the text went on.
void walker::speak_piece(std::size_t start, std::size_t end, bool is_number)
{
    if (stop_)
        return;
    std::string piece = text_.substr(start, end - start);
    piece += static_cast<char>(unrepresentable_byte);
    const int result = engine_.speak(piece.c_str());
    const int consumed = engine_.input_consumed();
    if (consumed == 0) {
        engine_failed_ = true;
        stop_ = true;
        return;
    }
    if (result == 0 && static_cast<std::size_t>(consumed) == end - start) {
        report_spoken({start, end, is_number});
        return;
    }
    if (is_number)
        split_number(start, end);
    else
        split_letters(start, end);
}

// A refused letter phrase is halved at the blank nearest its middle (or in
// the middle of a single word) until the engine takes the pieces.
void walker::split_letters(std::size_t start, std::size_t end)
{
    if (end - start <= 1) {
        if (callbacks_.refused)
            callbacks_.refused({start, end, false});
        return;
    }
    const std::size_t middle = start + (end - start) / 2;
    std::size_t cut = middle;
    for (std::size_t d = 0; d < (end - start) / 2; ++d) {
        if (middle - d > start && at(text_, middle - d) == ' ') {
            cut = middle - d;
            break;
        }
        if (middle + d < end && at(text_, middle + d) == ' ') {
            cut = middle + d;
            break;
        }
    }
    speak_piece(start, cut, false);
    speak_piece(cut, end, false);
}

// A refused number is read in groups of three digits, as long numbers are
// read aloud; the sign and the first, shorter group go together.
void walker::split_number(std::size_t start, std::size_t end)
{
    const std::size_t sign = is_digit(at(text_, start)) ? 0 : 1;
    const std::size_t digits = end - start - sign;
    if (digits <= 3) {
        if (callbacks_.refused)
            callbacks_.refused({start, end, true});
        return;
    }
    std::size_t piece_end = start + sign + (digits % 3 == 0 ? 3 : digits % 3);
    std::size_t piece_start = start;
    while (piece_start < end && !stop_) {
        speak_piece(piece_start, piece_end, true);
        piece_start = piece_end;
        piece_end = std::min(end, piece_end + 3);
    }
}

walk_result walker::run()
{
    const std::size_t length = text_.size();
    std::size_t position = 0;
    while (position < length && !stop_) {
        if (callbacks_.progress)
            callbacks_.progress(position);
        std::size_t start = position;
        while (start < length && !in_any_set(at(text_, start)))
            ++start;
        if (start == length)
            break;

        if (is_phrase_letter(at(text_, start))) {
            std::size_t run_end = start;
            while (run_end < length && is_phrase_letter(at(text_, run_end)))
                ++run_end;
            // Blanks alone make no sound: the engine would speak them as an
            // empty phrase.
            if (text_.find_first_not_of(' ', start) >= run_end) {
                position = run_end;
                continue;
            }
            const std::size_t cut = letter_cut(start, run_end);
            if (cut < run_end) {
                speak_piece(start, cut, false);
                position = cut;
                continue;
            }
        }

        const int result = engine_.speak(text_.c_str() + position);
        const int consumed = engine_.input_consumed();
        if (consumed <= 0) {
            engine_failed_ = true;
            break;
        }
        const std::size_t end = std::min(length, position + static_cast<std::size_t>(consumed));
        const bool is_number = is_number_start(at(text_, start));
        if (result == 0)
            report_spoken({start, end, is_number});
        else if (is_number)
            split_number(start, end);
        else
            split_letters(start, end);
        position += static_cast<std::size_t>(consumed);
    }
    if (callbacks_.progress && !stop_)
        callbacks_.progress(length);
    if (engine_failed_)
        return walk_result::engine_failed;
    return stop_ ? walk_result::stopped : walk_result::finished;
}

} // namespace

bool is_digit(unsigned char b)
{
    return b >= '0' && b <= '9';
}

bool is_number_start(unsigned char b)
{
    return is_digit(b) || b == '-' || b == '+';
}

bool is_phrase_letter(unsigned char b)
{
    if (b == ' ')
        return true;
    const unsigned char lower = (b >= 'A' && b <= 'Z') ? static_cast<unsigned char>(b + 0x20) : b;
    if (lower >= 'a' && lower <= 'z')
        return lower != 'q' && lower != 'v' && lower != 'x';
    for (const unsigned char letter : polish_diacritic_letters)
        if (b == letter)
            return true;
    return false;
}

walk_result walk_text(const std::string &text, const phrase_engine &engine,
                      const walk_callbacks &callbacks)
{
    return walker(text, engine, callbacks).run();
}

} // namespace orvena_cli
