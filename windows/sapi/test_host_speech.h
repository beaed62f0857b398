// The host's checks of speech: the texts against the native engine, and
// the cases a screen reader meets.
#ifndef ORVENA_SAPI_TEST_HOST_SPEECH_H
#define ORVENA_SAPI_TEST_HOST_SPEECH_H

#include "test_host_support.h"

namespace sapi_host {

void speak_texts(ISpTTSEngine *engine, const char *texts_path, const std::string &outdir);
void check_abort(ISpTTSEngine *engine);
void check_skip(ISpTTSEngine *engine);
void check_setting_changes(ISpTTSEngine *engine);
void check_rate_scales(ISpTTSEngine *engine);
void check_fragment_states(ISpTTSEngine *engine);
void check_spelling(ISpTTSEngine *engine);
void check_pronunciation(ISpTTSEngine *engine);
void check_bookmarks_and_silence(ISpTTSEngine *engine);
void check_bad_input(ISpTTSEngine *engine);
void check_threads(ISpTTSEngine *one, ISpTTSEngine *other);

} // namespace sapi_host

#endif
