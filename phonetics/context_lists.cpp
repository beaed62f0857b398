#include "phonetics/context_lists.h"

namespace orvena {

// "$p$t$k$f$h$s$ś$c$ć$cz$sz$d $"
const byte voiceless_list[] = "$p$t$k$f$h$s$" "\x9C" "$c$" "\xE6" "$cz$sz$d $";

// "$my$mi$my.$my,$my;$my:$my?$my!$ $"
const byte my_mi_list[] = "$my$mi$my.$my,$my;$my:$my?$my!$ $";

// "$b$d$g$dz$dź$dż$"
const byte voiced_list[] = "$b$d$g$dz$d" "\x9F" "$d" "\xBF" "$";

const byte pause_punctuation[] = ".,;:?!";

} // namespace orvena
