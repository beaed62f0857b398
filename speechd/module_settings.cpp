#include "speechd/module_settings.h"

#include "tempo/period_choice.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

namespace orvena_speechd {

namespace {

// A whole number from -100 to 100, written as decimal digits with an optional sign.
bool read_percent(const std::string &value, int &out)
{
    if (value.empty() || value.size() > 8)
        return false;
    char *end = nullptr;
    errno = 0;
    const long number = std::strtol(value.c_str(), &end, 10);
    if (errno != 0 || end != value.c_str() + value.size() || number < -100 || number > 100)
        return false;
    out = static_cast<int>(number);
    return true;
}

template <typename T, std::size_t N>
bool read_word(const std::string &value, const char *const (&words)[N], const T (&values)[N], T &out)
{
    for (std::size_t i = 0; i < N; ++i) {
        if (value == words[i]) {
            out = values[i];
            return true;
        }
    }
    return false;
}

constexpr const char *punctuation_words[] = {"none", "some", "most", "all"};
constexpr punctuation_mode punctuation_values[] = {punctuation_mode::none, punctuation_mode::some,
                                                   punctuation_mode::most, punctuation_mode::all};
constexpr const char *capital_words[] = {"none", "spell", "icon"};
constexpr capital_letters capital_values[] = {capital_letters::none, capital_letters::spell, capital_letters::icon};
constexpr const char *spelling_words[] = {"off", "on"};
constexpr bool spelling_values[] = {false, true};
constexpr const char *voice_types[] = {"male1",  "male2",  "male3",      "female1",     "female2",
                                       "female3", "child_male", "child_female", "unspecified"};

// A tenth of a value, to the nearest whole number (halves away from zero):
// the engine has a tenth of speech-dispatcher's steps.
int tenth_of(int value)
{
    return value >= 0 ? (value + 5) / 10 : -((-value + 5) / 10);
}

} // namespace

setting_result apply_setting(module_settings &settings, const std::string &name, const std::string &value)
{
    bool ok = false;
    if (name == "rate") {
        ok = read_percent(value, settings.rate);
    } else if (name == "pitch") {
        ok = read_percent(value, settings.pitch);
    } else if (name == "pitch_range") {
        ok = read_percent(value, settings.pitch_range);
    } else if (name == "volume") {
        ok = read_percent(value, settings.volume);
    } else if (name == "punctuation_mode") {
        ok = read_word(value, punctuation_words, punctuation_values, settings.punctuation);
    } else if (name == "spelling_mode") {
        ok = read_word(value, spelling_words, spelling_values, settings.spelling);
    } else if (name == "cap_let_recogn") {
        ok = read_word(value, capital_words, capital_values, settings.capitals);
    } else if (name == "voice") {
        for (const char *type : voice_types)
            if (value == type)
                ok = true;
        if (ok)
            settings.voice_type = value;
    } else if (name == "synthesis_voice") {
        settings.synthesis_voice = value == "NULL" ? std::string() : value;
        ok = true;
    } else if (name == "language") {
        settings.language = value == "NULL" ? std::string() : value;
        ok = true;
    } else if (name == "punctuation_some" || name == "punctuation_most") {
        // The server's own symbol lists; it reads punctuation out itself.
        ok = true;
    } else {
        return setting_result::unknown_name;
    }
    return ok ? setting_result::applied : setting_result::bad_value;
}

int engine_tempo_for(int rate)
{
    // Equal steps of rate are equal ratios of speed, as a listener hears
    // them; at 0 both sides give the normal speed, so the curve has no jump.
    const double fastest = static_cast<double>(orvena::fastest_tempo) / 1000.0;
    const double slowest = static_cast<double>(orvena::slowest_tempo) / 1000.0;
    const double range = rate >= 0 ? fastest : 1.0 / slowest;
    const double speed = std::pow(range, static_cast<double>(rate) / 100.0);
    return static_cast<int>(std::lround(speed * 1000.0));
}

orvena_settings engine_settings_for(const module_settings &settings)
{
    orvena_settings engine{};
    // The tempo decides the speed; the engine's rate is left at 0.
    engine.tempo = engine_tempo_for(settings.rate);
    engine.pitch = tenth_of(settings.pitch);
    // -100 is silence, 100 full volume.
    engine.volume = (settings.volume + 100) / 2;
    return engine;
}

} // namespace orvena_speechd
