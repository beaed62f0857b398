// What the server sets with SET, and how it reaches the engine.
//
// speech-dispatcher gives rate, pitch and volume from -100 to 100 and the
// rest as words (punctuation_mode=some, spelling_mode=on, ...). A value
// outside its range or form is refused, the earlier value kept.
#pragma once

#include <string>

#include <orvena/orvena_text.h>

namespace orvena_speechd {

enum class punctuation_mode { none, some, most, all };
enum class capital_letters { none, spell, icon };

struct module_settings {
    int rate = 0;    // -100..100
    int pitch = 0;   // -100..100
    int pitch_range = 0;
    int volume = 100; // -100..100; speech-dispatcher's default is 100
    punctuation_mode punctuation = punctuation_mode::none;
    bool spelling = false;
    capital_letters capitals = capital_letters::none;
    std::string voice_type = "male1";  // MALE1 ... CHILD_FEMALE, small letters
    std::string synthesis_voice;       // a name from the voice list, "" for the default
    std::string language;              // "" when the server sent NULL
};

enum class setting_result { applied, unknown_name, bad_value };

// Takes one name=value line of a SET block into settings.
setting_result apply_setting(module_settings &settings, const std::string &name, const std::string &value);

// The engine's tempo, in thousandths of the normal speed, for
// speech-dispatcher's rate: 0 is the normal speed, every step up is the same
// factor faster up to six times at 100, every step down the same factor
// slower down to half at -100.
int engine_tempo_for(int rate);
// The engine's settings for a message.
orvena_settings engine_settings_for(const module_settings &settings);

} // namespace orvena_speechd
