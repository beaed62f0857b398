#include "server/wyoming_framing.h"

namespace orvena_server {

namespace {

// The version of the protocol whose events this side speaks.
constexpr const char *protocol_version = "1.5.2";

using json = nlohmann::json;

// A length field: absent or null is none; otherwise a whole number within limit.
bool read_length(const json &header, const char *name, std::size_t limit, std::size_t &length)
{
    length = 0;
    const auto field = header.find(name);
    if (field == header.end() || field->is_null())
        return true;
    if (!field->is_number_integer() && !field->is_number_unsigned())
        return false;
    if (field->is_number_integer() && field->get<long long>() < 0)
        return false;
    const unsigned long long value = field->get<unsigned long long>();
    if (value > limit)
        return false;
    length = static_cast<std::size_t>(value);
    return true;
}

} // namespace

wyoming_reader::result wyoming_reader::fail(std::string message, std::string &error)
{
    broken_ = true;
    buffer_.clear();
    error = std::move(message);
    return result::malformed;
}

wyoming_reader::result wyoming_reader::next(wyoming_event &event, std::string &error)
{
    if (broken_)
        return fail("the stream is already broken", error);
    const std::size_t line_end = buffer_.find('\n');
    if (line_end == std::string::npos) {
        if (buffer_.size() > limits_.header)
            return fail("an event's header line is longer than " + std::to_string(limits_.header) + " bytes", error);
        return result::need_more;
    }
    if (line_end > limits_.header)
        return fail("an event's header line is longer than " + std::to_string(limits_.header) + " bytes", error);
    const json header = json::parse(buffer_.begin(), buffer_.begin() + static_cast<std::ptrdiff_t>(line_end),
                                    nullptr, false);
    if (header.is_discarded() || !header.is_object())
        return fail("an event's header is not a JSON object", error);
    const auto type = header.find("type");
    if (type == header.end() || !type->is_string() || type->get_ref<const std::string &>().empty())
        return fail("an event's header has no type", error);
    std::size_t data_length = 0, payload_length = 0;
    if (!read_length(header, "data_length", limits_.data, data_length))
        return fail("an event's data_length is not a length up to " + std::to_string(limits_.data), error);
    if (!read_length(header, "payload_length", limits_.payload, payload_length))
        return fail("an event's payload_length is not a length up to " + std::to_string(limits_.payload), error);
    const std::size_t total = line_end + 1 + data_length + payload_length;
    if (buffer_.size() < total)
        return result::need_more;

    json data = json::object();
    const auto inline_data = header.find("data");
    if (inline_data != header.end() && !inline_data->is_null()) {
        if (!inline_data->is_object())
            return fail("an event's data is not a JSON object", error);
        data = *inline_data;
    }
    if (data_length > 0) {
        const auto begin = buffer_.begin() + static_cast<std::ptrdiff_t>(line_end + 1);
        const json more = json::parse(begin, begin + static_cast<std::ptrdiff_t>(data_length), nullptr, false);
        if (more.is_discarded() || !more.is_object())
            return fail("an event's data is not a JSON object", error);
        data.update(more);
    }
    event.type = type->get<std::string>();
    event.data = std::move(data);
    event.payload.assign(buffer_, line_end + 1 + data_length, payload_length);
    buffer_.erase(0, total);
    return result::event;
}

std::string write_wyoming_event(const std::string &type, const json &data, const std::string &payload)
{
    json header = {{"type", type}, {"version", protocol_version}};
    std::string data_bytes;
    if (!data.is_null() && !data.empty()) {
        data_bytes = data.dump(-1, ' ', false, json::error_handler_t::replace);
        header["data_length"] = data_bytes.size();
    }
    if (!payload.empty())
        header["payload_length"] = payload.size();
    std::string out = header.dump();
    out.push_back('\n');
    out += data_bytes;
    out += payload;
    return out;
}

} // namespace orvena_server
