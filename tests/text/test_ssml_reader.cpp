// Reading SSML documents into items. Documents are written in UTF-8 and fed
// as decoded characters whose offsets are byte positions (or, for the
// UTF-16-like cases, two units per character); the items are rendered
// compactly so a table shows a document and what it gives side by side.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "text/ssml_reader.h"

using namespace orvena;

namespace {

// UTF-8 into decoded characters; every character takes unit_length units
// when that is given, else its bytes.
std::vector<decoded_char> decode(const std::string &utf8, std::size_t unit_length = 0)
{
    std::vector<decoded_char> out;
    std::size_t at = 0;
    std::size_t units = 0;
    while (at < utf8.size()) {
        const auto byte = [&](std::size_t k) { return static_cast<uint32_t>(static_cast<unsigned char>(utf8[k])); };
        const uint32_t lead = byte(at);
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        uint32_t value = length == 1 ? lead : lead & (0x3Fu >> (length - 1));
        for (std::size_t k = 1; k < length; ++k)
            value = (value << 6) | (byte(at + k) & 0x3F);
        const std::size_t taken = unit_length != 0 ? unit_length : length;
        out.push_back({static_cast<char32_t>(value), units, taken});
        units += taken;
        at += length;
    }
    return out;
}

struct char_source {
    const std::vector<decoded_char> *chars;
    std::size_t next = 0;
};

bool pull_char(void *source, decoded_char &out)
{
    auto &s = *static_cast<char_source *>(source);
    if (s.next == s.chars->size())
        return false;
    out = (*s.chars)[s.next++];
    return true;
}

std::string utf8_of(const char32_t *s, std::size_t length)
{
    std::string out;
    for (std::size_t k = 0; k < length; ++k) {
        const uint32_t v = s[k];
        if (v < 0x80) {
            out += static_cast<char>(v);
        } else if (v < 0x800) {
            out += static_cast<char>(0xC0 | (v >> 6));
            out += static_cast<char>(0x80 | (v & 0x3F));
        } else if (v < 0x10000) {
            out += static_cast<char>(0xE0 | (v >> 12));
            out += static_cast<char>(0x80 | ((v >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (v & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (v >> 18));
            out += static_cast<char>(0x80 | ((v >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((v >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (v & 0x3F));
        }
    }
    return out;
}

std::string number(double n)
{
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%g", n);
    return buffer;
}

std::string signed_number(double n) { return (n >= 0 ? "+" : "") + number(n); }

const char *const level_names[] = {"silent", "x-low", "low", "medium", "high", "x-high", "default"};
const char *const strength_names[] = {"", "none", "x-weak", "weak", "medium", "strong", "x-strong"};
const char *const interpretation_names[] = {"unknown", "characters", "cardinal", "ordinal",
                                            "digits",  "telephone",  "date"};
const char *const emphasis_names[] = {"none", "reduced", "moderate", "strong"};

std::string shown_value(const ssml_prosody_value &v)
{
    std::string shown;
    switch (v.kind) {
    case ssml_value_kind::absent:
        return "";
    case ssml_value_kind::level:
        shown = level_names[static_cast<int>(v.level)];
        break;
    case ssml_value_kind::relative_percent:
        shown = signed_number(v.number) + "%";
        break;
    case ssml_value_kind::semitones:
        shown = signed_number(v.number) + "st";
        break;
    case ssml_value_kind::hertz:
        shown = signed_number(v.number) + "Hz";
        break;
    case ssml_value_kind::decibels:
        shown = signed_number(v.number) + "dB";
        break;
    case ssml_value_kind::absolute:
        shown = "=" + number(v.number);
        break;
    }
    return shown;
}

std::string render_value(const char *name, const ssml_prosody_value &v)
{
    return v.kind == ssml_value_kind::absent ? "" : std::string(" ") + name + " " + shown_value(v);
}

// " contour 0%:+20Hz 100%:-2st", or nothing.
std::string render_contour(const ssml_contour &c)
{
    std::string out = c.count > 0 ? " contour" : "";
    for (std::size_t k = 0; k < c.count; ++k)
        out += " " + number(c.points[k].position) + "%:" + shown_value(c.points[k].pitch);
    return out;
}

std::string render_item(const ssml_item &item)
{
    const std::string text = utf8_of(item.text, item.text_length);
    switch (item.kind) {
    case ssml_item_kind::text:
        return utf8_of(&item.character, 1);
    case ssml_item_kind::speak_start:
        return "<speak>";
    case ssml_item_kind::speak_end:
        return "</speak>";
    case ssml_item_kind::paragraph_start:
        return "<p>";
    case ssml_item_kind::paragraph_end:
        return "</p>";
    case ssml_item_kind::sentence_start:
        return "<s>";
    case ssml_item_kind::sentence_end:
        return "</s>";
    case ssml_item_kind::pause: {
        std::string out = "<break";
        if (item.break_timed)
            out += " " + std::to_string(item.break_milliseconds) + "ms";
        if (item.strength != ssml_strength::unspecified)
            out += std::string(" ") + strength_names[static_cast<int>(item.strength)];
        return out + ">";
    }
    case ssml_item_kind::prosody_start:
        return "<prosody" + render_value("rate", item.rate) + render_value("pitch", item.pitch) +
               render_value("volume", item.volume) + render_value("range", item.range) +
               render_contour(item.contour) + ">";
    case ssml_item_kind::prosody_end:
        return "</prosody>";
    case ssml_item_kind::say_as_start: {
        std::string out = std::string("<say-as ") + interpretation_names[static_cast<int>(item.interpretation)];
        if (item.text_length > 0)
            out += " format=" + text;
        if (item.detail_length > 0)
            out += " detail=" + utf8_of(item.detail, item.detail_length);
        return out + ">";
    }
    case ssml_item_kind::say_as_end:
        return "</say-as>";
    case ssml_item_kind::sub_start:
        return "<sub " + text + ">";
    case ssml_item_kind::sub_end:
        return "</sub>";
    case ssml_item_kind::mark:
        return "<mark " + text + ">";
    case ssml_item_kind::emphasis_start:
        return std::string("<emphasis ") + emphasis_names[static_cast<int>(item.emphasis)] + ">";
    case ssml_item_kind::emphasis_end:
        return "</emphasis>";
    }
    return "?";
}

// The items with their strings rendered as they came, since the strings
// last only until the next item.
struct reading {
    std::vector<ssml_item> items;
    std::vector<std::string> rendered;
    bool failed = false;
    std::size_t error_offset = 0;
    std::string error_message; // the reader's own lasts only as long as the reader
};

// The items the reader gives until it stops, and its error; false on one.
bool take_items(ssml_reader &reader, reading &out)
{
    ssml_item item;
    while (reader.next(item)) {
        out.items.push_back(item);
        out.rendered.push_back(render_item(item));
    }
    if (reader.error() == nullptr)
        return true;
    out.failed = true;
    out.error_offset = reader.error()->offset;
    out.error_message = reader.error()->message;
    return false;
}

reading read_chars(const std::vector<decoded_char> &chars, ssml_reading mode = ssml_reading::strict)
{
    char_source source{&chars};
    ssml_reader reader(pull_char, &source, mode);
    reading out;
    take_items(reader, out);
    ssml_item item;
    // Once ended, the reader stays ended.
    EXPECT_FALSE(reader.next(item));
    return out;
}

// Text runs in quotes, other items as tags, or the error with its offset.
std::string render(const reading &r)
{
    std::string out;
    bool in_text = false;
    for (std::size_t k = 0; k < r.items.size(); ++k) {
        const bool is_text = r.items[k].kind == ssml_item_kind::text;
        if (is_text != in_text)
            out += '"';
        in_text = is_text;
        out += r.rendered[k];
    }
    if (in_text)
        out += '"';
    if (r.failed)
        out += (out.empty() ? "" : " ") + std::string("error at ") + std::to_string(r.error_offset) + ": " +
               r.error_message;
    return out;
}

std::string render(const std::string &document) { return render(read_chars(decode(document))); }

struct document_case {
    const char *document;
    const char *items;
};

const document_case document_cases[] = {
    // Root or fragment.
    {"", ""},
    {"Ala ma kota", "\"Ala ma kota\""},
    {"  \n Ala", "\"Ala\""},
    {"<speak>Ala</speak>", "<speak>\"Ala\"</speak>"},
    {"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!-- a greeting -->\n"
     "<speak version=\"1.1\" xmlns=\"http://www.w3.org/2001/10/synthesis\" xml:lang=\"pl-PL\">Dzień dobry</speak>\n",
     "<speak>\"Dzień dobry\"</speak>"},
    {"<speak/>", "<speak></speak>"},
    {"<speak> a </speak> <!-- done --> <?pi?>\n", "<speak>\" a \"</speak>"},
    {"<p>jeden</p><p>dwa</p>", "<p>\"jeden\"</p><p>\"dwa\"</p>"},
    {"raz <s>dwa</s> trzy", "\"raz \"<s>\"dwa\"</s>\" trzy\""},
    {"\xEF\xBB\xBF<speak>x</speak>", "<speak>\"x\"</speak>"},
    // Structure.
    {"<speak><p><s>Ala.</s><s>Ola.</s></p><paragraph><sentence>Ela</sentence></paragraph></speak>",
     "<speak><p><s>\"Ala.\"</s><s>\"Ola.\"</s></p><p><s>\"Ela\"</s></p></speak>"},
    {"<p/><s />", "<p></p><s></s>"},
    {"<ssml:speak xmlns:ssml=\"x\"><ssml:break/></ssml:speak>", "<speak><break medium></speak>"},
    // Breaks.
    {"a<break/>b", "\"a\"<break medium>\"b\""},
    {"<break time=\"500ms\"/>", "<break 500ms>"},
    {"<break time='2s'/>", "<break 2000ms>"},
    {"<break time=\"1.5s\"/>", "<break 1500ms>"},
    {"<break time=\" 250MS \"/>", "<break 250ms>"},
    {"<break time=\"0.0004s\"/>", "<break 0ms>"},
    {"<break time=\"3600s\"/>", "<break 3600000ms>"},
    {"<break strength=\"x-strong\"/>", "<break x-strong>"},
    {"<break strength=\"none\" time=\"20ms\"/>", "<break 20ms none>"},
    {"<break time=\"1s\"></break>", "<break 1000ms>"},
    // Prosody.
    {"<prosody rate=\"x-slow\" pitch=\"x-high\" volume=\"silent\">a</prosody>",
     "<prosody rate x-low pitch x-high volume silent>\"a\"</prosody>"},
    {"<prosody rate=\"150%\">a</prosody>", "<prosody rate =1.5>\"a\"</prosody>"},
    {"<prosody rate=\"1.5\"/>", "<prosody rate =1.5></prosody>"},
    {"<prosody rate=\"+20%\" pitch=\"-10%\" volume=\"+10%\"/>",
     "<prosody rate +20% pitch -10% volume +10%></prosody>"},
    {"<prosody rate=\"default\" pitch=\"+2st\" volume=\"-3dB\"/>",
     "<prosody rate default pitch +2st volume -3dB></prosody>"},
    {"<prosody pitch=\"+20Hz\" volume=\"50\"/>", "<prosody pitch +20Hz volume =50></prosody>"},
    {"<prosody pitch=\"200Hz\" volume=\"+6dB\"/>", "<prosody pitch =200 volume +6dB></prosody>"},
    {"<prosody pitch=\"3st\" volume=\"100\" contour=\"(0%,+20Hz)\"/>",
     "<prosody pitch +3st volume =100 contour 0%:+20Hz></prosody>"},
    // A contour's targets take every form of a pitch.
    {"<prosody contour=\"(0%,+20Hz) (10%,+30%) (40%,200Hz) (60%,-2st) (80%,x-high) (100%,default)\"/>",
     "<prosody contour 0%:+20Hz 10%:+30% 40%:=200 60%:-2st 80%:x-high 100%:default></prosody>"},
    {"<prosody contour=\" ( 0% , low )\t(50.5%,3ST)\n(50.5%,-10%)  (100%,+0Hz) \">a</prosody>",
     "<prosody contour 0%:low 50.5%:+3st 50.5%:-10% 100%:+0Hz>\"a\"</prosody>"},
    {"<prosody contour=\"(0%,x-low) (1%,low) (2%,medium) (3%,high) (4%,x-high) (5%,+1st) (6%,+1st) (100%,-1st)\"/>",
     "<prosody contour 0%:x-low 1%:low 2%:medium 3%:high 4%:x-high 5%:+1st 6%:+1st 100%:-1st></prosody>"},
    {"<prosody rate=\"slow\" contour=\"(100%,+1000%)\"/>", "<prosody rate low contour 100%:+1000%></prosody>"},
    {"<prosody range=\"x-low\"/><prosody range=\"+50%\"/><prosody range=\"-2st\"/>",
     "<prosody range x-low></prosody><prosody range +50%></prosody><prosody range -2st></prosody>"},
    // say-as.
    {"<say-as interpret-as=\"characters\">PKP</say-as>", "<say-as characters>\"PKP\"</say-as>"},
    {"<say-as interpret-as=\"spell-out\">a</say-as>", "<say-as characters>\"a\"</say-as>"},
    {"<say-as interpret-as=\"number\">3</say-as>", "<say-as cardinal>\"3\"</say-as>"},
    {"<say-as interpret-as=\"ordinal\">3</say-as>", "<say-as ordinal>\"3\"</say-as>"},
    {"<say-as interpret-as=\"date\" format=\"dmy\" detail=\"1\">1.05.2024</say-as>",
     "<say-as date format=dmy detail=1>\"1.05.2024\"</say-as>"},
    {"<say-as interpret-as=\"telephone\">112</say-as><say-as interpret-as=\"digits\">7</say-as>",
     "<say-as telephone>\"112\"</say-as><say-as digits>\"7\"</say-as>"},
    {"<say-as interpret-as=\"vxml:currency\">PLN5</say-as>", "<say-as unknown>\"PLN5\"</say-as>"},
    {"<say-as>x</say-as>", "<say-as unknown>\"x\"</say-as>"},
    // sub, mark, emphasis.
    {"<sub alias=\"Polskie Koleje Państwowe\">PKP</sub> jadą",
     "<sub Polskie Koleje Państwowe></sub>\" jadą\""},
    {"<sub alias=\"AT&amp;T\"><mark name=\"in\"/>x</sub>", "<sub AT&T></sub>"},
    {"<sub alias=\"\"/>", "<sub ></sub>"},
    {"a<mark name=\"tu\"/>b", "\"a\"<mark tu>\"b\""},
    {"<emphasis>tak</emphasis>", "<emphasis moderate>\"tak\"</emphasis>"},
    {"<emphasis level=\"reduced\">nie</emphasis>", "<emphasis reduced>\"nie\"</emphasis>"},
    {"<emphasis level=\"strong\"/><emphasis level=\"none\"/>",
     "<emphasis strong></emphasis><emphasis none></emphasis>"},
    // Elements whose tags are skipped and whose content is spoken, or not.
    {"<voice name=\"Ewa\"><lang xml:lang=\"en\">hello</lang></voice>", "\"hello\""},
    {"<audio src=\"a.wav\">dzwonek</audio>", "\"dzwonek\""},
    // A phoneme is read as its ph spelled in Polish letters, like a sub;
    // one that cannot be read from speaks its content.
    {"<phoneme alphabet=\"ipa\" ph=\"kɔt\">kot</phoneme>", "<sub kot></sub>"},
    {"<phoneme ph=\"ˈʂɔw\">show</phoneme>", "<sub szoł></sub>"},
    {"<phoneme alphabet=\"x-polish\" ph=\"szoł\">show</phoneme>", "<sub szoł></sub>"},
    {"<phoneme alphabet=\"x-sampa\" ph=\"kOt\">kot</phoneme>", "\"kot\""},
    {"<phoneme ph=\"θɪŋk\">think</phoneme>", "\"think\""},
    {"<phoneme>kot</phoneme>", "\"kot\""},
    {"<audio src=\"a.wav\"><desc>a bell</desc>dzwonek</audio>", "\"dzwonek\""},
    {"<desc><break/>a bell</desc>", ""},
    {"<foo:bar baz=\"1\">tekst</foo:bar>", "\"tekst\""},
    // References, comments, CDATA, whitespace.
    {"&lt;&gt;&amp;&quot;&apos;", "\"<>&\"'\""},
    {"&#65;&#x105;&#0000066;&#x1F600;", "\"AąB\xF0\x9F\x98\x80\""},
    {"a<!-- <p> & -- - -->b", "\"ab\""},
    {"<![CDATA[<p> & ]] ]]]>", "\"<p> & ]] ]\""},
    {"<s>a<![CDATA[]]>b</s>", "<s>\"ab\"</s>"},
    {"<speak>\n\ta  b\r\n</speak>", "<speak>\"\n\ta  b\r\n\"</speak>"},
    {"<p\n  >x</p\n>", "<p>\"x\"</p>"},
    {"a > b", "\"a > b\""},
};

TEST(SsmlReader, DocumentsGiveTheirItems)
{
    for (const document_case &c : document_cases)
        EXPECT_EQ(render(c.document), c.items) << c.document;
}

const document_case error_cases[] = {
    // Tags.
    {"<p>a</s>", "<p>\"a\" error at 4: </s> closes <p> opened at 0"},
    {"<speak><p>a</speak>", "<speak><p>\"a\" error at 11: </speak> closes <p> opened at 7"},
    {"<speak><s>a", "<speak><s>\"a\" error at 11: <s> opened at 7 is not closed"},
    {"a</p>", "\"a\" error at 1: </p> closes no element"},
    {"<p", "error at 2: end of input inside a tag"},
    {"<p time=\"1", "error at 10: end of input inside a tag"},
    {"<break time=500ms/>", "error at 12: attribute value without quotes"},
    {"<break time/>", "error at 11: attribute without a value"},
    {"<p a=\"1\" b=\"2\" a=\"3\">", "error at 15: repeated attribute"},
    {"<p a=\"1\"b=\"2\">", "error at 8: attributes must be separated by spaces"},
    {"<p / >", "error at 4: '/' in a tag must be followed by '>'"},
    {"<p +>", "error at 3: unexpected character in a tag"},
    {"</p x>", "error at 4: unexpected character in an end tag"},
    {"</ p>", "error at 2: '</' must be followed by a name"},
    {"a < b", "\"a \" error at 2: '<' must begin a tag (write &lt;)"},
    {"<p a=\"<\">", "error at 6: '<' in an attribute value"},
    {"<!DOCTYPE speak>", "error at 0: document type declarations are not supported"},
    {"<!x>", "error at 2: '<!' must begin a comment or a CDATA section"},
    {"<![CDAT x", "error at 7: '<![' must begin a CDATA section"},
    {"a<!-- b", "\"a\" error at 7: unterminated comment"},
    {"<![CDATA[ab]]", "\"ab\" error at 13: unterminated CDATA section"},
    {"<?xml version=\"1.0\"", "error at 19: unterminated processing instruction"},
    // The root.
    {"<speak>a</speak>b", "<speak>\"a\"</speak> error at 16: characters after the root element"},
    {"<speak>a</speak><p/>", "<speak>\"a\"</speak> error at 16: characters after the root element"},
    {"<speak/>&amp;", "<speak></speak> error at 8: characters after the root element"},
    {"<speak/><![CDATA[]]>", "<speak></speak> error at 8: characters after the root element"},
    {"<speak/></speak>", "<speak></speak> error at 8: characters after the root element"},
    {"a<speak>b</speak>", "\"a\" error at 1: <speak> is allowed only as the root element"},
    {"<speak><speak/></speak>", "<speak> error at 7: <speak> is allowed only as the root element"},
    // References.
    {"&nbsp;", "error at 0: unknown entity"},
    {"&ampx;", "error at 0: unknown entity"},
    {"&am;", "error at 0: unknown entity"},
    {"&amp ", "error at 4: entity reference without ';'"},
    {"a & b", "\"a \" error at 2: '&' must begin a reference (write &amp;)"},
    {"&#;", "error at 2: character reference without digits"},
    {"&#x;", "error at 3: character reference without digits"},
    {"&#X42;", "error at 2: character reference without digits"},
    {"&#65", "error at 4: end of input inside a reference"},
    {"&#65 ", "error at 4: character reference without ';'"},
    {"&#0;", "error at 0: character reference to NUL"},
    {"&#xD800;", "error at 0: character reference to a surrogate"},
    {"&#xDFFF;", "error at 0: character reference to a surrogate"},
    {"&#x110000;", "error at 0: character reference beyond U+10FFFF"},
    {"&#99999999999999999999;", "error at 0: character reference beyond U+10FFFF"},
    {"&#7;", "error at 0: character reference to a control character"},
    {"a\x01", "\"a\" error at 1: control character in the text"},
    // Values of the attributes the reader interprets.
    {"<break time=\"abc\"/>", "error at 13: invalid break time"},
    {"<break time=\"500\"/>", "error at 13: invalid break time"},
    {"<break time=\"-1s\"/>", "error at 13: negative break time"},
    {"<break time=\"3600.001s\"/>", "error at 13: break time longer than an hour"},
    {"<break time=\"1234567890123s\"/>", "error at 13: invalid break time"},
    {"<break strength=\"loud\"/>", "error at 17: invalid break strength"},
    {"<prosody rate=\"quick\">", "error at 15: invalid prosody rate"},
    {"<prosody rate=\"+1.5\">", "error at 15: invalid prosody rate"},
    {"<prosody pitch=\"50%\">", "error at 16: invalid prosody pitch"},
    {"<prosody pitch=\"\">", "error at 16: invalid prosody pitch"},
    {"<prosody range=\"wide\">", "error at 16: invalid prosody range"},
    {"<prosody contour=\"\">", "error at 18: invalid prosody contour"},
    {"<prosody contour=\"(0%,+1st\">", "error at 18: invalid prosody contour"},
    {"<prosody contour=\"0%,+1st\">", "error at 18: invalid prosody contour"},
    {"<prosody contour=\"(0%)\">", "error at 18: invalid prosody contour"},
    {"<prosody contour=\"(0%,+1st,+2st)\">", "error at 18: invalid prosody contour"},
    {"<prosody contour=\"(0,+1st)\">", "error at 18: invalid prosody contour"},
    {"<prosody contour=\"(0%,50%)\">", "error at 18: invalid prosody contour"},
    {"<prosody contour=\"(0%,+1st)(100%,-1st)\">", "error at 18: invalid prosody contour"},
    {"<prosody contour=\"(0%,+1st) x\">", "error at 18: invalid prosody contour"},
    {"<prosody contour=\"(-1%,+1st)\">", "error at 18: prosody contour position outside 0 to 100 %"},
    {"<prosody contour=\"(100.5%,+1st)\">", "error at 18: prosody contour position outside 0 to 100 %"},
    {"<prosody contour=\"(50%,+1st) (40%,-1st)\">", "error at 18: prosody contour positions out of order"},
    {"<prosody contour=\"(0%,low) (1%,low) (2%,low) (3%,low) (4%,low) (5%,low) (6%,low) (7%,low) (8%,low)\">",
     "error at 18: prosody contour with more than 8 points"},
    {"<prosody volume=\"101\">", "error at 17: prosody volume beyond 100"},
    {"<prosody volume=\"+10\">", "error at 17: invalid prosody volume"},
    {"<emphasis level=\"loud\">", "error at 17: invalid emphasis level"},
    {"<sub>x</sub>", "error at 0: <sub> without an alias"},
    {"<mark/>", "error at 0: <mark> without a name"},
};

TEST(SsmlReader, MalformedDocumentsAreRefusedAtTheOffendingCharacter)
{
    for (const document_case &c : error_cases)
        EXPECT_EQ(render(c.document), c.items) << c.document;
}

TEST(SsmlReader, ValuesOfOtherElementsAreNotInterpreted)
{
    EXPECT_EQ(render("<voice time=\"abc\" rate=\"quick\" contour=\"(\">a</voice><p strength=\"x\" level=\"y\"/>"),
              "\"a\"<p></p>");
}

TEST(SsmlReader, ItemsSpanTheirCharactersReferencesAndTags)
{
    const std::string document = "<s a='1'>x&amp;&#x105;ż<![CDATA[y]]><break/></s>";
    const reading r = read_chars(decode(document));
    ASSERT_FALSE(r.failed) << r.error_message;
    std::vector<std::string> spans;
    for (const ssml_item &item : r.items)
        spans.push_back(r.rendered[spans.size()] + "@" + std::to_string(item.offset) + "+" + std::to_string(item.length));
    const std::vector<std::string> expected = {"<s>@0+9", "x@9+1",  "&@10+5",          "ą@15+7",
                                               "ż@22+2",  "y@33+1", "<break medium>@37+8", "</s>@45+4"};
    EXPECT_EQ(spans, expected);
    // An empty-element tag gives both its items the span of the tag.
    const reading empty = read_chars(decode("ab<p />"));
    ASSERT_EQ(empty.items.size(), 4u);
    EXPECT_EQ(empty.items[2].offset, 2u);
    EXPECT_EQ(empty.items[2].length, 5u);
    EXPECT_EQ(empty.items[3].offset, 2u);
    EXPECT_EQ(empty.items[3].length, 5u);
}

// A source whose characters take two units each, as UTF-16 would give them:
// the same items, every offset and length in units.
TEST(SsmlReader, OffsetsAreInTheCallersUnits)
{
    const std::string document = "<p>a&lt;b</p>";
    const reading bytes = read_chars(decode(document));
    const reading units = read_chars(decode(document, 2));
    ASSERT_EQ(render(bytes), render(units));
    ASSERT_EQ(bytes.items.size(), units.items.size());
    for (std::size_t k = 0; k < bytes.items.size(); ++k) {
        EXPECT_EQ(units.items[k].offset, 2 * bytes.items[k].offset) << k;
        EXPECT_EQ(units.items[k].length, 2 * bytes.items[k].length) << k;
    }
    EXPECT_EQ(render(read_chars(decode("<p>a</s>", 2))), "<p>\"a\" error at 8: </s> closes <p> opened at 0");
    EXPECT_EQ(render(read_chars(decode("<p a=\"1", 2))), "error at 14: end of input inside a tag");
}

std::string repeated(const std::string &s, std::size_t count)
{
    std::string out;
    for (std::size_t k = 0; k < count; ++k)
        out += s;
    return out;
}

TEST(SsmlReader, LimitsAreKeptUpToTheirValueAndRefusedPastIt)
{
    const std::size_t depth = ssml_deepest_nesting;
    EXPECT_EQ(render(repeated("<s>", depth) + repeated("</s>", depth)),
              repeated("<s>", depth) + repeated("</s>", depth));
    EXPECT_EQ(render(repeated("<voice>", depth) + "<s>"),
              "error at " + std::to_string(7 * depth) + ": elements nested deeper than 64");
    // Empty elements do not nest.
    EXPECT_EQ(render(repeated("<voice>", depth) + "<s/>" + repeated("</voice>", depth)), "<s></s>");

    const std::string name(ssml_longest_name, 'n');
    EXPECT_EQ(render("<" + name + " " + name + "=\"\">a</" + name + ">"), "\"a\"");
    EXPECT_EQ(render("<" + name + "n>"), "error at 33: name longer than 32 characters");
    EXPECT_EQ(render("<p " + name + "n=\"\">"), "error at 35: name longer than 32 characters");

    const std::string alias(ssml_longest_value, 'a');
    EXPECT_EQ(render("<sub alias=\"" + alias + "\"/>"), "<sub " + alias + "></sub>");
    EXPECT_EQ(render("<sub alias=\"" + alias + "&amp;\"/>"),
              "error at 1036: attribute value longer than 1024 characters");

    std::string attributes;
    for (std::size_t k = 0; k < ssml_most_attributes; ++k)
        attributes += " a" + std::to_string(k + 10) + "=''";
    EXPECT_EQ(render("<p" + attributes + "/>"), "<p></p>");
    EXPECT_EQ(render("<p" + attributes + " z=''/>"),
              "error at " + std::to_string(3 + attributes.size()) + ": more than 16 attributes in a tag");
}

// A reader holds its buffers inside, so a long document costs no more
// memory than a short one; the error message of a long name is cut to fit.
TEST(SsmlReader, LongMessagesAreCutToTheirBuffer)
{
    const std::string name(ssml_longest_name, 'x');
    const std::string rendered = render("<" + name + ">" + "</" + name + "y" + ">");
    EXPECT_EQ(rendered.rfind("error at 68: name longer than 32 characters", 0), 0u) << rendered;
    const reading r = read_chars(decode("<" + name + "></" + name.substr(1) + "z>"));
    ASSERT_TRUE(r.failed);
    EXPECT_EQ(r.error_message, "</" + name.substr(1) + "z> closes <" + name + "> opened at 0");
}

bool pull_nothing(void *, decoded_char &) { return false; }

TEST(SsmlReader, AnEmptyInputIsAnEmptyDocument)
{
    ssml_reader reader(pull_nothing, nullptr);
    ssml_item item;
    EXPECT_FALSE(reader.next(item));
    EXPECT_EQ(reader.error(), nullptr);
}

std::string escaped(const std::string &text)
{
    std::string out;
    for (const char c : text) {
        if (c == '&')
            out += "&amp;";
        else if (c == '<')
            out += "&lt;";
        else if (c == '>')
            out += "&gt;";
        else if (static_cast<unsigned char>(c) < 0x20 && c != '\n' && c != '\t' && c != '\r')
            out += ' ';
        else
            out += c;
    }
    return out;
}

// Every Polish fortune, escaped and wrapped in a document, reads back as
// exactly its characters, references included.
TEST(SsmlReader, FortunesReadBackAsTheirText)
{
    const std::filesystem::path directory = "/usr/share/games/fortunes/pl";
    std::vector<std::filesystem::path> names;
    if (std::filesystem::is_directory(directory))
        for (const auto &entry : std::filesystem::directory_iterator(directory))
            if (entry.path().extension().empty())
                names.push_back(entry.path());
    ASSERT_FALSE(names.empty()) << "no fortunes in " << directory;
    std::size_t fortunes = 0;
    for (const std::filesystem::path &name : names) {
        std::ifstream in(name, std::ios::binary);
        ASSERT_TRUE(in) << name;
        std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::size_t start = 0;
        while (start < content.size()) {
            std::size_t end = content.find("\n%\n", start);
            if (end == std::string::npos)
                end = content.size();
            const std::string fortune = escaped(content.substr(start, end - start));
            start = end + 3;
            const std::string document = "<speak><p>x" + fortune + "</p></speak>";
            const reading r = read_chars(decode(document));
            ASSERT_FALSE(r.failed) << r.error_message << " in " << document;
            std::string text;
            for (const ssml_item &item : r.items)
                if (item.kind == ssml_item_kind::text)
                    text += escaped(utf8_of(&item.character, 1));
            EXPECT_EQ("x" + fortune, text);
            ++fortunes;
        }
    }
    EXPECT_GT(fortunes, 1000u);
}

} // namespace

namespace {

// Reads a document in parts cut at every place the cut finder allows (a
// part a character, where it may), as a stream hands them over.
std::string render_in_parts(const std::string &document, ssml_reading mode)
{
    const std::vector<decoded_char> chars = decode(document);
    ssml_cut_finder finder;
    std::vector<std::size_t> cuts;  // byte offsets
    for (std::size_t at = 0; at < document.size(); ++at)
        if (finder.cut_before(static_cast<unsigned char>(document[at])) && at > 0)
            cuts.push_back(at);
    cuts.push_back(document.size());
    ssml_reader reader(pull_char, nullptr, mode);
    reader.more_input_comes();
    reading out;
    std::size_t next_char = 0;
    for (std::size_t k = 0; k < cuts.size(); ++k) {
        std::vector<decoded_char> part;
        while (next_char < chars.size() && chars[next_char].offset < cuts[k])
            part.push_back(chars[next_char++]);
        char_source source{&part};
        const bool last = k + 1 == cuts.size();
        reader.resume(&source, last);
        if (!take_items(reader, out))
            break;
        EXPECT_EQ(!last, reader.needs_input()) << document;
    }
    return render(out);
}

std::string render_lenient(const std::string &document)
{
    const reading r = read_chars(decode(document), ssml_reading::lenient);
    EXPECT_FALSE(r.failed) << document;
    return render(r);
}

} // namespace

// Read in parts wherever the cut finder allows, every document gives what
// it gives whole: its items, or its error at the same offset.
TEST(SsmlReader, DocumentsReadInPartsGiveWhatTheyGiveWhole)
{
    for (const document_case *table : {document_cases, error_cases}) {
        const std::size_t count = table == document_cases ? sizeof document_cases / sizeof document_cases[0]
                                                           : sizeof error_cases / sizeof error_cases[0];
        for (std::size_t k = 0; k < count; ++k)
            EXPECT_EQ(render(table[k].document), render_in_parts(table[k].document, ssml_reading::strict))
                << table[k].document;
    }
}

// Lenient reading ends every malformed document without an error, gives
// every sound document's items unchanged, and reads in parts as whole.
TEST(SsmlReader, LenientReadingEndsEveryDocumentWithoutAnError)
{
    for (const document_case &c : document_cases)
        if (std::string(c.items).find("error at") == std::string::npos)
            EXPECT_EQ(c.items, render_lenient(c.document)) << c.document;
    for (const document_case &c : error_cases)
        EXPECT_EQ(render_lenient(c.document), render_in_parts(c.document, ssml_reading::lenient)) << c.document;
    const document_case lenient_cases[] = {
        {"<speak>a<p>b</s>c</p></speak>", "<speak>\"a\"<p>\"bc\"</p></speak>"},
        {"<speak><p><s>a</p>b", "<speak><p><s>\"a\"</s></p>\"b\"</speak>"},
        {"a & b &lt; &foo; &#0; c", "\"a  b <   c\""},
        {"a <1> b", "\"a 1> b\""},
        {"a <b c=\"1>2\" d>e</b>", "\"a e\""},
        {"<prosody rate=\"x\">a</prosody>b", "\"ab\""},
        {"<speak>a</speak>b<speak>c</speak>", "<speak>\"a\"</speak>\"bc\""},
        {"a<!DOCTYPE x>b<![CDATA[c", "\"abc\""},
    };
    for (const document_case &c : lenient_cases)
        EXPECT_EQ(c.items, render_lenient(c.document)) << c.document;
}
