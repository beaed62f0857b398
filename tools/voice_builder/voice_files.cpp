/*
 * Converts the voice tables to and from five headerless files, one array each, with the byte order
 * fixed by shifting whatever the host uses. Reading copies into vectors already sized by the
 * voice_tables defaults and records each file's size. The name list, the writer and the reader
 * share one file order, because the validation matches sizes to the list by index.
 */
#include "voice_files.h"

#include <fstream>
#include <stdexcept>

namespace voice_builder {

const voice_file voice_file_list[5] = {{"daneshort.bin", 244870 * 2},
                                       {"adrlong.bin", unit_total * 4},
                                       {"intershort.bin", unit_total * 2},
                                       {"dlugkaj.bin", unit_total * 2},
                                       {"lenkaj.bin", unit_total * 2}};

namespace {

template <typename T> std::vector<char> little_endian(const std::vector<T> &values)
{
    std::vector<char> out;
    out.reserve(values.size() * sizeof(T));
    for (T v : values) {
        // Going through the unsigned type gives plain bit patterns to shift: -2 as int16_t becomes
        // 0xFFFE and is stored as FE FF.
        auto u = static_cast<std::make_unsigned_t<T>>(v);
        for (std::size_t b = 0; b < sizeof(T); ++b)
            out.push_back(static_cast<char>((u >> (8 * b)) & 0xFFu));
    }
    return out;
}

template <typename T> void from_little_endian(const std::vector<unsigned char> &bytes, std::vector<T> &values)
{
    using U = std::make_unsigned_t<T>;
    // The vector's size is the limit: surplus bytes and an incomplete last value are ignored, and
    // elements past the end of a short file keep their defaults.
    for (std::size_t i = 0; i < values.size() && (i + 1) * sizeof(T) <= bytes.size(); ++i) {
        U u = 0;
        for (std::size_t b = 0; b < sizeof(T); ++b)
            u = static_cast<U>(u | static_cast<U>(static_cast<U>(bytes[i * sizeof(T) + b]) << (8 * b)));
        values[i] = static_cast<T>(u);
    }
}

void write_file(const std::string &path, const std::vector<char> &bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // A failed open also leaves the stream in a failed state, so this test covers both opening and
    // writing.
    if (!out)
        throw std::runtime_error("cannot write " + path);
}

std::vector<unsigned char> read_file(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + path);
    return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), {});
}

} // namespace

void write_voice_files(const voice_tables &v, const std::string &dir)
{
    write_file(dir + "/daneshort.bin", little_endian(v.sample_pool));
    write_file(dir + "/adrlong.bin", little_endian(v.unit_start));
    write_file(dir + "/intershort.bin", little_endian(v.unit_transitions));
    write_file(dir + "/dlugkaj.bin", little_endian(v.unit_length));
    write_file(dir + "/lenkaj.bin", little_endian(v.unit_period));
}

voice_tables read_voice_files(const std::string &dir, std::vector<std::size_t> &sizes)
{
    voice_tables v;
    // Cleared so that index 0 is daneshort.bin whatever the caller passed in.
    sizes.clear();
    std::vector<unsigned char> b;
    b = read_file(dir + "/daneshort.bin");
    sizes.push_back(b.size());
    from_little_endian(b, v.sample_pool);
    b = read_file(dir + "/adrlong.bin");
    sizes.push_back(b.size());
    from_little_endian(b, v.unit_start);
    b = read_file(dir + "/intershort.bin");
    sizes.push_back(b.size());
    from_little_endian(b, v.unit_transitions);
    b = read_file(dir + "/dlugkaj.bin");
    sizes.push_back(b.size());
    from_little_endian(b, v.unit_length);
    b = read_file(dir + "/lenkaj.bin");
    sizes.push_back(b.size());
    from_little_endian(b, v.unit_period);
    return v;
}

} // namespace voice_builder
