#include "text/ssml_reader.h"

#include "text/ssml_markup.h"

// The reader's main loop: what is handed out, the text, CDATA, comments and
// processing instructions between the markup, the recovery of lenient
// reading and the end of the document. Tags are read in ssml_tags.cpp,
// references in ssml_references.cpp.

namespace orvena {

using namespace ssml_markup;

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
        if (next_char(c)) {
            take_char(c);
        } else if (!last_part_) {
            waiting_ = true;
            return false;
        } else {
            finish();
        }
    }
}

// The character held to be read again, or the next one pulled; false when
// the source has run out.
bool ssml_reader::next_char(decoded_char &c)
{
    if (has_held_) {
        c = held_;
        has_held_ = false;
        return true;
    }
    return pull(c);
}

// A character of the content, given to what it is part of.
void ssml_reader::take_char(const decoded_char &c)
{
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

} // namespace orvena
