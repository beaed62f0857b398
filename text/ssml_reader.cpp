#include "text/ssml_reader.h"

#include <algorithm>

#include "text/ipa_spelling.h"
#include "text/ssml_values.h"

namespace orvena {

namespace {

// What an element means to the reader.
enum class role : uint8_t {
    other, speak, paragraph, sentence, pause, prosody, say_as, sub, mark, emphasis, phoneme, desc
};

struct element_rule {
    const char *name;
    role element_role;
};

// Elements named here give items (desc hides its content); any other element
// only has its content spoken. "paragraph" and "sentence" are the long names
// of p and s.
constexpr element_rule element_rules[] = {
    {"speak", role::speak},       {"p", role::paragraph},   {"paragraph", role::paragraph},
    {"s", role::sentence},        {"sentence", role::sentence}, {"break", role::pause},
    {"prosody", role::prosody},   {"say-as", role::say_as}, {"sub", role::sub},
    {"mark", role::mark},         {"emphasis", role::emphasis}, {"desc", role::desc},
    {"phoneme", role::phoneme},
};

struct role_items {
    bool has_items;
    ssml_item_kind start;
    ssml_item_kind end; // the same as start for elements of one item
};

// Indexed by role.
constexpr role_items items_of_role[] = {
    {false, ssml_item_kind::text, ssml_item_kind::text}, // other
    {true, ssml_item_kind::speak_start, ssml_item_kind::speak_end},
    {true, ssml_item_kind::paragraph_start, ssml_item_kind::paragraph_end},
    {true, ssml_item_kind::sentence_start, ssml_item_kind::sentence_end},
    {true, ssml_item_kind::pause, ssml_item_kind::pause},
    {true, ssml_item_kind::prosody_start, ssml_item_kind::prosody_end},
    {true, ssml_item_kind::say_as_start, ssml_item_kind::say_as_end},
    {true, ssml_item_kind::sub_start, ssml_item_kind::sub_end},
    {true, ssml_item_kind::mark, ssml_item_kind::mark},
    {true, ssml_item_kind::emphasis_start, ssml_item_kind::emphasis_end},
    {true, ssml_item_kind::sub_start, ssml_item_kind::sub_end}, // phoneme: its ph, spelled, as an alias
    {false, ssml_item_kind::text, ssml_item_kind::text}, // desc
};
static_assert(sizeof(items_of_role) / sizeof(items_of_role[0]) == static_cast<std::size_t>(role::desc) + 1,
              "one entry per role");

const role_items &items_for(role r) { return items_of_role[static_cast<std::size_t>(r)]; }

bool hides_content(role r) { return r == role::sub || r == role::phoneme || r == role::desc; }

bool is_space(char32_t c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

bool is_ascii_letter(char32_t c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// Names are lenient beyond ASCII: any character from U+0080 up may be in one.
bool is_name_start(char32_t c) { return is_ascii_letter(c) || c == '_' || c == ':' || c >= 0x80; }

bool is_name_char(char32_t c) { return is_name_start(c) || (c >= '0' && c <= '9') || c == '-' || c == '.'; }

// C0 controls other than tab, line feed and carriage return are not text.
bool is_control(char32_t c) { return c < 0x20 && !is_space(c); }

// The name without its namespace prefix.
void local_name(const char32_t *name, std::size_t length, const char32_t *&local, std::size_t &local_length)
{
    std::size_t start = 0;
    for (std::size_t k = 0; k < length; ++k)
        if (name[k] == ':')
            start = k + 1;
    local = name + start;
    local_length = length - start;
}

// Exact comparison with an ASCII name.
bool is_named(const char32_t *name, std::size_t length, const char *ascii)
{
    std::size_t k = 0;
    for (; k < length && ascii[k] != '\0'; ++k)
        if (name[k] != static_cast<char32_t>(static_cast<unsigned char>(ascii[k])))
            return false;
    return k == length && ascii[k] == '\0';
}

role role_of(const char32_t *name, std::size_t length)
{
    const char32_t *local;
    std::size_t local_length;
    local_name(name, length, local, local_length);
    for (const element_rule &rule : element_rules)
        if (is_named(local, local_length, rule.name))
            return rule.element_role;
    return role::other;
}

bool same_name(const char32_t *a, std::size_t a_length, const char32_t *b, std::size_t b_length)
{
    if (a_length != b_length)
        return false;
    for (std::size_t k = 0; k < a_length; ++k)
        if (a[k] != b[k])
            return false;
    return true;
}

// A message built in a fixed buffer; what does not fit is cut off.
struct message_builder {
    char *out;
    std::size_t capacity;
    std::size_t used = 0;

    void put(char c)
    {
        if (used + 1 < capacity)
            out[used++] = c;
        out[used] = '\0';
    }
    void put(const char *s)
    {
        while (*s != '\0')
            put(*s++);
    }
    void put_utf8(char32_t c)
    {
        const auto byte = [](uint32_t v) { return static_cast<char>(static_cast<unsigned char>(v)); };
        const uint32_t v = c;
        if (v < 0x80) {
            put(byte(v));
        } else if (v < 0x800) {
            put(byte(0xC0 | (v >> 6)));
            put(byte(0x80 | (v & 0x3F)));
        } else if (v < 0x10000) {
            put(byte(0xE0 | (v >> 12)));
            put(byte(0x80 | ((v >> 6) & 0x3F)));
            put(byte(0x80 | (v & 0x3F)));
        } else {
            put(byte(0xF0 | (v >> 18)));
            put(byte(0x80 | ((v >> 12) & 0x3F)));
            put(byte(0x80 | ((v >> 6) & 0x3F)));
            put(byte(0x80 | (v & 0x3F)));
        }
    }
    void put(const char32_t *name, std::size_t length)
    {
        for (std::size_t k = 0; k < length; ++k)
            put_utf8(name[k]);
    }
    void put(std::size_t number)
    {
        char digits[24];
        std::size_t count = 0;
        do {
            digits[count++] = static_cast<char>('0' + number % 10);
            number /= 10;
        } while (number != 0);
        while (count > 0)
            put(digits[--count]);
    }
};

ssml_item blank_item(ssml_item_kind kind, std::size_t offset, std::size_t length)
{
    ssml_item item{};
    item.kind = kind;
    item.offset = offset;
    item.length = length;
    item.strength = ssml_strength::medium;
    item.emphasis = ssml_emphasis::moderate;
    item.interpretation = ssml_interpretation::unknown;
    item.rate = item.pitch = item.volume = item.range =
        ssml_prosody_value{ssml_value_kind::absent, ssml_level::medium, 0.0};
    return item;
}

struct attribute_rule {
    role element_role;
    const char *name;
    ssml_attribute meaning;
};

// The attributes the reader interprets, by element; all others are ignored.
constexpr attribute_rule attribute_rules[] = {
    {role::pause, "time", ssml_attribute::time},
    {role::pause, "strength", ssml_attribute::strength},
    {role::prosody, "rate", ssml_attribute::rate},
    {role::prosody, "pitch", ssml_attribute::pitch},
    {role::prosody, "volume", ssml_attribute::volume},
    {role::prosody, "range", ssml_attribute::range},
    {role::prosody, "contour", ssml_attribute::contour},
    {role::say_as, "interpret-as", ssml_attribute::interpretation},
    {role::say_as, "format", ssml_attribute::format},
    {role::say_as, "detail", ssml_attribute::detail},
    {role::sub, "alias", ssml_attribute::alias},
    {role::phoneme, "ph", ssml_attribute::alias},
    {role::mark, "name", ssml_attribute::mark_name},
    {role::emphasis, "level", ssml_attribute::emphasis_level},
};

ssml_attribute meaning_of(role r, const char32_t *local, std::size_t local_length)
{
    for (const attribute_rule &rule : attribute_rules)
        if (rule.element_role == r && is_named(local, local_length, rule.name))
            return rule.meaning;
    return ssml_attribute::ignored;
}

const char *const end_inside_tag = "end of input inside a tag";

} // namespace

// A start tag being read.
struct ssml_reader::tag {
    std::size_t offset; // of its '<'
    std::size_t end;    // past its '>'
    char32_t name[ssml_longest_name];
    std::size_t name_length;
    role element_role;
    bool empty; // written <name/>
    ssml_item item;
    bool has_time, has_strength, has_text;
    bool ipa;  // a phoneme's ph is IPA (alphabet "ipa"), not Polish spelling ("x-polish")
    bool known_alphabet;
    std::size_t attribute_count;
    char32_t attribute_names[ssml_most_attributes][ssml_longest_name];
    std::size_t attribute_lengths[ssml_most_attributes];
};

ssml_reader::ssml_reader(char_puller puller, void *source, ssml_reading reading)
    : pull_(puller), source_(source), lenient_(reading == ssml_reading::lenient)
{
}

void ssml_reader::resume(void *source, bool last)
{
    source_ = source;
    last_part_ = last;
    waiting_ = false;
    ran_out_ = false;
}

bool ssml_reader::pull(decoded_char &c)
{
    if (!pull_(source_, c)) {
        ran_out_ = true;
        return false;
    }
    end_offset_ = c.offset + c.length;
    last_char_ = c;
    if (in_markup_ && end_offset_ - markup_offset_ > ssml_longest_markup)
        return fail(markup_offset_, "tag or reference longer than 65536 units");
    return true;
}

// The first fault is the one reported: a fault found while the reading
// unwinds from an earlier one is not.
bool ssml_reader::fail(std::size_t offset, const char *message)
{
    if (failed_)
        return false;
    failed_ = true;
    failed_in_markup_ = in_markup_;
    failed_in_reference_ = in_markup_ && in_reference_;
    error_ = {offset, message};
    queued_count_ = queued_next_ = 0;
    return false;
}

// "</s> closes <p> opened at 12" and its kin: before, the tag, between, the
// open element with its offset, after.
bool ssml_reader::fail_naming(std::size_t offset, const char *before, const char32_t *name, std::size_t name_length,
                              const char *between, const open_element *opened, const char *after)
{
    if (failed_)
        return false;
    message_builder m{message_, sizeof message_};
    m.put(before);
    m.put(name, name_length);
    m.put(between);
    if (opened != nullptr) {
        m.put('<');
        m.put(opened->name, opened->name_length);
        m.put("> opened at ");
        m.put(opened->offset);
    }
    m.put(after);
    return fail(offset, message_);
}

void ssml_reader::queue(const ssml_item &item) { queued_[queued_count_++] = item; }

bool ssml_reader::take_text(const decoded_char &c)
{
    if (is_control(c.value))
        return fail(c.offset, "control character in the text");
    if (root_closed_) {
        if (is_space(c.value)) {
            if (lenient_ && !blank_after_root_) {
                blank_after_root_ = true;
                blank_ = c;
            }
            return true;
        }
        if (!lenient_)
            return fail(c.offset, "characters after the root element");
        // Text after the root, read leniently: the blank in front of it
        // still parts it from the root's text.
        if (blank_after_root_ && !hidden()) {
            ssml_item blank = blank_item(ssml_item_kind::text, blank_.offset, blank_.length);
            blank.character = ' ';
            queue(blank);
        }
        blank_after_root_ = false;
    }
    if (!started_) {
        // A byte order mark or whitespace before anything else says nothing.
        if (is_space(c.value) || c.value == 0xFEFF)
            return true;
        started_ = true;
    }
    if (!hidden()) {
        ssml_item item = blank_item(ssml_item_kind::text, c.offset, c.length);
        item.character = c.value;
        queue(item);
    }
    return true;
}

bool ssml_reader::next(ssml_item &item)
{
    for (;;) {
        if (queued_next_ < queued_count_) {
            item = queued_[queued_next_++];
            return true;
        }
        queued_count_ = queued_next_ = 0;
        if (failed_) {
            if (!lenient_)
                return false;
            recover();
            continue;
        }
        if (closing_to_ < depth_) {
            close_top(closing_offset_, closing_length_);
            continue;
        }
        closing_to_ = no_closing;
        if (end_after_closing_)
            ended_ = true;
        if (ended_)
            return false;
        decoded_char c;
        if (has_held_) {
            c = held_;
            has_held_ = false;
        } else if (!pull(c)) {
            if (!last_part_) {
                waiting_ = true;
                return false;
            }
            finish();
            continue;
        }
        if (in_cdata_) {
            take_cdata_char(c);
        } else if (in_comment_) {
            if (c.value == '>' && comment_dashes_ >= 2)
                in_comment_ = false;
            comment_dashes_ = c.value == '-' ? comment_dashes_ + 1 : 0;
        } else if (in_instruction_) {
            if (c.value == '>' && after_question_mark_)
                in_instruction_ = false;
            after_question_mark_ = c.value == '?';
        } else if (skipping_tag_) {
            take_skipped_char(c);
        } else if (c.value == '<') {
            in_markup_ = true;
            markup_offset_ = c.offset;
            read_markup(c);
            in_markup_ = false;
        } else if (c.value == '&') {
            in_markup_ = in_reference_ = true;
            markup_offset_ = c.offset;
            decoded_char referenced;
            const bool read = read_reference(c, referenced);
            in_markup_ = in_reference_ = false;
            if (read)
                take_text(referenced);
        } else {
            take_text(c);
        }
    }
}

// Lenient reading after a fault: what was being read is dropped and the
// reading goes on behind it.
void ssml_reader::recover()
{
    failed_ = false;
    queued_count_ = queued_next_ = 0;
    if (ran_out_ && last_part_) {
        finish();
        return;
    }
    if (!failed_in_markup_)
        return;  // a character that cannot be text: dropped
    const decoded_char &c = last_char_;
    if (ran_out_) {
        // A part ended inside the markup: the rest of a tag is dropped.
        skipping_tag_ = !failed_in_reference_;
    } else if (failed_in_reference_ ? c.value != ';' : stray_ || c.value == '<') {
        // "a & b", "a < b", "&amp b", or a tag broken off by the next one:
        // the character that told is read again.
        held_ = c;
        has_held_ = true;
    } else if (!failed_in_reference_ && c.value != '>') {
        skipping_tag_ = true;
    }
    stray_ = false;
}

void ssml_reader::take_skipped_char(const decoded_char &c)
{
    if (c.value == '>') {
        skipping_tag_ = false;
    } else if (c.value == '<') {
        skipping_tag_ = false;
        held_ = c;
        has_held_ = true;
    }
}

void ssml_reader::begin_closing(std::size_t depth, std::size_t offset, std::size_t length)
{
    closing_to_ = depth;
    closing_offset_ = offset;
    closing_length_ = length;
}

// The innermost open element ends, its end item spanning the given input.
void ssml_reader::close_top(std::size_t offset, std::size_t length)
{
    const role r = static_cast<role>(stack_[depth_ - 1].element_role);
    --depth_;
    if (hides_content(r))
        --hidden_depth_;
    if (depth_ == 0 && rooted_)
        root_closed_ = true;
    const role_items &items = items_for(r);
    // A break or mark written with an end tag has its item at the start tag.
    if (items.has_items && items.end != items.start && !hidden())
        queue(blank_item(items.end, offset, length));
}

void ssml_reader::finish()
{
    if (lenient_) {
        // What is open is closed; a section left open ends.
        if (in_cdata_)
            for (std::size_t k = 0; k < held_brackets_; ++k)
                take_text(brackets_[k]);
        in_cdata_ = in_comment_ = in_instruction_ = skipping_tag_ = false;
        held_brackets_ = 0;
        begin_closing(0, end_offset_, 0);
        end_after_closing_ = true;
        return;
    }
    if (in_comment_) {
        fail(end_offset_, "unterminated comment");
    } else if (in_instruction_) {
        fail(end_offset_, "unterminated processing instruction");
    } else if (in_cdata_) {
        fail(end_offset_, "unterminated CDATA section");
    } else if (depth_ > 0) {
        const open_element &top = stack_[depth_ - 1];
        message_builder m{message_, sizeof message_};
        m.put('<');
        m.put(top.name, top.name_length);
        m.put("> opened at ");
        m.put(top.offset);
        m.put(" is not closed");
        fail(end_offset_, message_);
    } else {
        ended_ = true;
    }
}

// "&name;", "&#digits;" or "&#xhex;", after its '&'.
bool ssml_reader::read_reference(const decoded_char &amp, decoded_char &out)
{
    decoded_char c;
    if (!pull(c))
        return fail(end_offset_, "end of input inside a reference");
    char32_t value = 0;
    if (c.value == '#') {
        if (!pull(c))
            return fail(end_offset_, "end of input inside a reference");
        uint32_t base = 10;
        if (c.value == 'x') {
            base = 16;
            if (!pull(c))
                return fail(end_offset_, "end of input inside a reference");
        }
        // Values past U+10FFFF stop growing, so any run of digits is read in
        // one pass without overflow.
        uint32_t number = 0;
        std::size_t digits = 0;
        for (;; ++digits) {
            uint32_t digit;
            if (c.value >= '0' && c.value <= '9')
                digit = c.value - '0';
            else if (base == 16 && c.value >= 'a' && c.value <= 'f')
                digit = c.value - 'a' + 10;
            else if (base == 16 && c.value >= 'A' && c.value <= 'F')
                digit = c.value - 'A' + 10;
            else
                break;
            if (number <= 0x10FFFF)
                number = number * base + digit;
            if (!pull(c))
                return fail(end_offset_, "end of input inside a reference");
        }
        if (digits == 0)
            return fail(c.offset, "character reference without digits");
        if (c.value != ';')
            return fail(c.offset, "character reference without ';'");
        if (number == 0)
            return fail(amp.offset, "character reference to NUL");
        if (number >= 0xD800 && number <= 0xDFFF)
            return fail(amp.offset, "character reference to a surrogate");
        if (number > 0x10FFFF)
            return fail(amp.offset, "character reference beyond U+10FFFF");
        if (is_control(number))
            return fail(amp.offset, "character reference to a control character");
        value = number;
    } else if (is_name_start(c.value)) {
        constexpr std::size_t longest_entity = 4;
        char32_t name[longest_entity];
        std::size_t length = 0;
        while (is_name_char(c.value)) {
            if (length == longest_entity)
                return fail(amp.offset, "unknown entity");
            name[length++] = c.value;
            if (!pull(c))
                return fail(end_offset_, "end of input inside a reference");
        }
        if (c.value != ';')
            return fail(c.offset, "entity reference without ';'");
        static constexpr struct {
            const char *name;
            char32_t value;
        } entities[] = {{"lt", '<'}, {"gt", '>'}, {"amp", '&'}, {"quot", '"'}, {"apos", '\''}};
        for (const auto &entity : entities)
            if (is_named(name, length, entity.name))
                value = entity.value;
        if (value == 0)
            return fail(amp.offset, "unknown entity");
    } else {
        return fail(amp.offset, "'&' must begin a reference (write &amp;)");
    }
    out = {value, amp.offset, c.offset + c.length - amp.offset};
    return true;
}

// Inside CDATA every character is text, except that "]]>" ends the section;
// up to two ']' wait until the character after them tells.
void ssml_reader::take_cdata_char(const decoded_char &c)
{
    if (c.value == ']') {
        if (held_brackets_ < 2) {
            brackets_[held_brackets_++] = c;
            return;
        }
        take_text(brackets_[0]);
        brackets_[0] = brackets_[1];
        brackets_[1] = c;
        return;
    }
    if (c.value == '>' && held_brackets_ == 2) {
        in_cdata_ = false;
        held_brackets_ = 0;
        return;
    }
    for (std::size_t k = 0; k < held_brackets_ && !failed_; ++k)
        take_text(brackets_[k]);
    held_brackets_ = 0;
    if (!failed_)
        take_text(c);
}

// After a '<' in content.
bool ssml_reader::read_markup(const decoded_char &open)
{
    decoded_char c;
    if (!pull(c))
        return fail(end_offset_, end_inside_tag);
    if (c.value == '/')
        return read_end_tag(open);
    if (c.value == '?')
        return skip_processing_instruction();
    if (c.value == '!') {
        if (!pull(c))
            return fail(end_offset_, end_inside_tag);
        if (c.value == '-') {
            if (!pull(c))
                return fail(end_offset_, end_inside_tag);
            if (c.value == '-')
                return skip_comment();
        } else if (c.value == '[') {
            return start_cdata(open);
        } else if (c.value == 'D') {
            return fail(open.offset, "document type declarations are not supported");
        }
        return fail(c.offset, "'<!' must begin a comment or a CDATA section");
    }
    if (is_name_start(c.value))
        return read_start_tag(open, c);
    stray_ = true;
    return fail(open.offset, "'<' must begin a tag (write &lt;)");
}

// Comments and processing instructions are skipped a character at a time
// by next(), so that input in parts may end inside them.
bool ssml_reader::skip_comment()
{
    in_comment_ = true;
    comment_dashes_ = 0;
    return true;
}

bool ssml_reader::skip_processing_instruction()
{
    in_instruction_ = true;
    after_question_mark_ = false;
    return true;
}

// After "<![".
bool ssml_reader::start_cdata(const decoded_char &open)
{
    for (const char *rest = "CDATA["; *rest != '\0'; ++rest) {
        decoded_char c;
        if (!pull(c))
            return fail(end_offset_, end_inside_tag);
        if (c.value != static_cast<char32_t>(*rest))
            return fail(c.offset, "'<![' must begin a CDATA section");
    }
    if (root_closed_ && !lenient_)
        return fail(open.offset, "characters after the root element");
    started_ = true;
    in_cdata_ = true;
    held_brackets_ = 0;
    return true;
}

// A name starting at c; c is left at the character after it.
bool ssml_reader::read_name(decoded_char &c, char32_t *name, std::size_t &length)
{
    length = 0;
    while (is_name_char(c.value)) {
        if (length == ssml_longest_name)
            return fail(c.offset, "name longer than 32 characters");
        name[length++] = c.value;
        if (!pull(c))
            return fail(end_offset_, end_inside_tag);
    }
    return true;
}

bool ssml_reader::read_end_tag(const decoded_char &open)
{
    decoded_char c;
    if (!pull(c))
        return fail(end_offset_, end_inside_tag);
    if (!is_name_start(c.value))
        return fail(c.offset, "'</' must be followed by a name");
    char32_t name[ssml_longest_name];
    std::size_t length;
    if (!read_name(c, name, length))
        return false;
    while (is_space(c.value))
        if (!pull(c))
            return fail(end_offset_, end_inside_tag);
    if (c.value != '>')
        return fail(c.offset, "unexpected character in an end tag");
    const std::size_t end = c.offset + c.length;
    if (lenient_) {
        // Closes the open element of its name and those inside it; an end
        // tag that closes nothing is dropped.
        for (std::size_t k = depth_; k > 0; --k)
            if (same_name(name, length, stack_[k - 1].name, stack_[k - 1].name_length)) {
                begin_closing(k - 1, open.offset, end - open.offset);
                break;
            }
        return true;
    }
    if (depth_ == 0) {
        if (root_closed_)
            return fail(open.offset, "characters after the root element");
        return fail_naming(open.offset, "</", name, length, "> closes no element", nullptr, "");
    }
    const open_element &top = stack_[depth_ - 1];
    if (!same_name(name, length, top.name, top.name_length))
        return fail_naming(open.offset, "</", name, length, "> closes ", &top, "");
    close_top(open.offset, end - open.offset);
    return true;
}

bool ssml_reader::read_start_tag(const decoded_char &open, decoded_char c)
{
    tag t;
    t.offset = open.offset;
    t.empty = false;
    t.attribute_count = 0;
    t.has_time = t.has_strength = t.has_text = false;
    t.ipa = true;  // the alphabet SSML assumes
    t.known_alphabet = true;
    if (!read_name(c, t.name, t.name_length))
        return false;
    t.element_role = role_of(t.name, t.name_length);

    if (root_closed_ && !lenient_)
        return fail(open.offset, "characters after the root element");
    if (t.element_role == role::speak) {
        if (started_)
            return fail(open.offset, "<speak> is allowed only as the root element");
        rooted_ = true;
    }
    started_ = true;

    t.item = blank_item(items_for(t.element_role).start, open.offset, 0);
    if (!read_attributes(t, c))
        return false;
    t.end = c.offset + c.length;
    t.item.length = t.end - t.offset;
    return open_tag(t);
}

// The attributes up to and including the tag's '>' (left in c).
bool ssml_reader::read_attributes(tag &t, decoded_char &c)
{
    for (;;) {
        bool spaced = false;
        while (is_space(c.value)) {
            spaced = true;
            if (!pull(c))
                return fail(end_offset_, end_inside_tag);
        }
        if (c.value == '>')
            return true;
        if (c.value == '/') {
            if (!pull(c))
                return fail(end_offset_, end_inside_tag);
            if (c.value != '>')
                return fail(c.offset, "'/' in a tag must be followed by '>'");
            t.empty = true;
            return true;
        }
        if (!is_name_start(c.value))
            return fail(c.offset, "unexpected character in a tag");
        if (!spaced)
            return fail(c.offset, "attributes must be separated by spaces");
        if (t.attribute_count == ssml_most_attributes)
            return fail(c.offset, "more than 16 attributes in a tag");

        const decoded_char name_start = c;
        char32_t *name = t.attribute_names[t.attribute_count];
        std::size_t &name_length = t.attribute_lengths[t.attribute_count];
        if (!read_name(c, name, name_length))
            return false;
        for (std::size_t k = 0; k < t.attribute_count; ++k)
            if (same_name(name, name_length, t.attribute_names[k], t.attribute_lengths[k]))
                return fail(name_start.offset, "repeated attribute");
        ++t.attribute_count;

        while (is_space(c.value))
            if (!pull(c))
                return fail(end_offset_, end_inside_tag);
        if (c.value != '=')
            return fail(c.offset, "attribute without a value");
        do {
            if (!pull(c))
                return fail(end_offset_, end_inside_tag);
        } while (is_space(c.value));
        if (c.value != '"' && c.value != '\'')
            return fail(c.offset, "attribute value without quotes");
        if (!read_attribute_value(t, name, name_length, c))
            return false;
        if (!pull(c))
            return fail(end_offset_, end_inside_tag);
    }
}

// From the opening quote in c to the closing one, left in c. The value goes
// where the attribute's meaning wants it and is interpreted there.
bool ssml_reader::read_attribute_value(tag &t, const char32_t *name, std::size_t name_length, decoded_char &c)
{
    const char32_t *local;
    std::size_t local_length;
    local_name(name, name_length, local, local_length);
    const ssml_attribute meaning = meaning_of(t.element_role, local, local_length);
    const bool alphabet = t.element_role == role::phoneme && is_named(local, local_length, "alphabet");
    char32_t *into = value_;
    if (meaning == ssml_attribute::alias || meaning == ssml_attribute::mark_name || meaning == ssml_attribute::format)
        into = text_;
    else if (meaning == ssml_attribute::detail)
        into = detail_;

    const char32_t quote = c.value;
    std::size_t length = 0;
    if (!pull(c))
        return fail(end_offset_, end_inside_tag);
    const std::size_t value_offset = c.offset;
    while (c.value != quote) {
        decoded_char v = c;
        if (c.value == '<')
            return fail(c.offset, "'<' in an attribute value");
        if (c.value == '&' && !read_reference(c, v))
            return false;
        if (is_control(v.value))
            return fail(v.offset, "control character in an attribute value");
        // A tab or line break written in a value reads as a blank, as XML
        // has it (one given by a reference stays).
        if (c.value != '&' && is_space(v.value))
            v.value = ' ';
        if (length == ssml_longest_value)
            return fail(v.offset, "attribute value longer than 1024 characters");
        into[length++] = v.value;
        if (!pull(c))
            return fail(end_offset_, end_inside_tag);
    }
    if (alphabet) {
        static constexpr char32_t ipa[] = U"ipa", polish[] = U"x-polish";
        t.ipa = length == 3 && std::equal(value_, value_ + 3, ipa);
        t.known_alphabet = t.ipa || (length == 8 && std::equal(value_, value_ + 8, polish));
    }
    if (meaning == ssml_attribute::ignored)
        return true;
    if (into == text_) {
        t.has_text = true;
        t.item.text = text_;
        t.item.text_length = length;
        return true;
    }
    if (into == detail_) {
        t.item.detail = detail_;
        t.item.detail_length = length;
        return true;
    }
    const char *problem = interpret_ssml_value(meaning, value_, length, t.item);
    if (problem != nullptr)
        return fail(value_offset, problem);
    if (meaning == ssml_attribute::time)
        t.has_time = true;
    if (meaning == ssml_attribute::strength)
        t.has_strength = true;
    return true;
}

// The items of a start tag read whole, and the element opened.
bool ssml_reader::open_tag(tag &t)
{
    // A phoneme element is read as its ph, in Polish spelling, instead of
    // its content; without a ph it can be read from, its content is spoken.
    if (t.element_role == role::phoneme) {
        std::size_t length = t.has_text && t.known_alphabet ? t.item.text_length : 0;
        if (length > 0 && t.ipa) {
            char32_t spelled[ssml_longest_value];
            length = ipa_to_polish_spelling(text_, length, spelled, ssml_longest_value);
            std::copy(spelled, spelled + length, text_);
            t.item.text_length = length;
        }
        if (length == 0) {
            t.element_role = role::other;
            t.item = blank_item(items_for(role::other).start, t.offset, t.item.length);
        }
    }
    const role r = t.element_role;
    if (r == role::sub && !t.has_text)
        return fail(t.offset, "<sub> without an alias");
    if (r == role::mark && !t.has_text)
        return fail(t.offset, "<mark> without a name");
    if (r == role::pause) {
        t.item.break_timed = t.has_time;
        if (t.has_time && !t.has_strength)
            t.item.strength = ssml_strength::unspecified;
    }
    if (!t.empty) {
        if (depth_ == ssml_deepest_nesting)
            return fail(t.offset, "elements nested deeper than 64");
        open_element &e = stack_[depth_++];
        e.element_role = static_cast<uint8_t>(r);
        e.offset = t.offset;
        e.name_length = t.name_length;
        for (std::size_t k = 0; k < t.name_length; ++k)
            e.name[k] = t.name[k];
    }
    const role_items &items = items_for(r);
    if (items.has_items && !hidden()) {
        queue(t.item);
        if (t.empty && items.end != items.start)
            queue(blank_item(items.end, t.offset, t.item.length));
    }
    if (!t.empty && hides_content(r))
        ++hidden_depth_;
    if (t.empty && r == role::speak)
        root_closed_ = true;
    return true;
}

} // namespace orvena

namespace orvena {

bool ssml_cut_finder::cut_before(uint32_t unit)
{
    const bool between =
        unit < 0x80 && (state_ == state::text || state_ == state::cdata || state_ == state::comment ||
                        state_ == state::instruction);
    switch (state_) {
    case state::text:
        if (unit == '<')
            state_ = state::opened;
        else if (unit == '&')
            state_ = state::reference;
        break;
    case state::opened:
        if (unit == '!') {
            state_ = state::bang;
        } else if (unit == '?') {
            state_ = state::instruction;
            after_question_mark_ = false;
        } else {
            state_ = unit == '>' ? state::text : state::tag;
            quote_ = 0;
        }
        break;
    case state::bang:
        count_ = 0;
        state_ = unit == '-' ? state::bang_dash : unit == '[' ? state::cdata_opening : state::tag;
        break;
    case state::bang_dash:
        state_ = unit == '-' ? state::comment : state::tag;
        break;
    case state::cdata_opening: {
        static constexpr char opening[] = "CDATA[";
        if (unit != static_cast<unsigned char>(opening[count_]))
            state_ = unit == '>' ? state::text : state::tag;
        else if (++count_ == sizeof opening - 1)
            state_ = state::cdata;
        if (state_ != state::cdata_opening)
            count_ = 0;
        break;
    }
    case state::cdata:
        if (unit == '>' && count_ >= 2)
            state_ = state::text;
        count_ = unit == ']' ? std::min<std::size_t>(count_ + 1, 2) : 0;
        break;
    case state::comment:
        if (unit == '>' && count_ >= 2)
            state_ = state::text;
        count_ = unit == '-' ? std::min<std::size_t>(count_ + 1, 2) : 0;
        break;
    case state::instruction:
        if (unit == '>' && after_question_mark_)
            state_ = state::text;
        after_question_mark_ = unit == '?';
        break;
    case state::tag:
        if (quote_ != 0) {
            if (unit == quote_)
                quote_ = 0;
        } else if (unit == '"' || unit == '\'') {
            quote_ = unit;
        } else if (unit == '>') {
            state_ = state::text;
        }
        break;
    case state::reference:
        // It ends at its ';', or where the reader finds it broken.
        if (!(unit == '#' || is_name_char(unit))) {
            state_ = state::text;
            if (unit != ';')
                cut_before(unit);
        }
        break;
    }
    return between;
}

void ssml_cut_finder::restart()
{
    switch (state_) {
    case state::opened:
    case state::bang:
    case state::bang_dash:
    case state::cdata_opening:
    case state::tag:
        state_ = state::tag;
        quote_ = 0;
        break;
    case state::reference:
        state_ = state::text;
        break;
    default:
        break;
    }
}

} // namespace orvena
