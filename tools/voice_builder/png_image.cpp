/*
 * Draws on an RGB pixel buffer and encodes it as a PNG byte stream. Lines and text are both
 * reduced to filled rectangles, so the clipping in fill is the one place that keeps drawing inside
 * the buffer. Encoding gathers the signature, header, compressed rows and end mark in memory, and
 * the file is opened only once compression has succeeded.
 */
#include "png_image.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <stdexcept>

#include <zlib.h>

namespace voice_builder {

namespace {

// Rows of three pixels, the high bit the leftmost.
struct glyph {
    char c;
    uint8_t rows[5];
};

constexpr glyph font[] = {
    {'0', {7, 5, 5, 5, 7}}, {'1', {2, 6, 2, 2, 7}}, {'2', {7, 1, 7, 4, 7}}, {'3', {7, 1, 7, 1, 7}},
    {'4', {5, 5, 7, 1, 1}}, {'5', {7, 4, 7, 1, 7}}, {'6', {7, 4, 7, 5, 7}}, {'7', {7, 1, 1, 1, 1}},
    {'8', {7, 5, 7, 5, 7}}, {'9', {7, 5, 7, 1, 7}}, {'+', {0, 2, 7, 2, 0}}, {'-', {0, 0, 7, 0, 0}},
    {'.', {0, 0, 0, 0, 2}}, {' ', {0, 0, 0, 0, 0}}, {'H', {5, 5, 7, 5, 5}}, {'z', {0, 7, 1, 2, 7}},
    {'p', {0, 7, 5, 7, 4}}, {'i', {2, 0, 2, 2, 2}}, {'t', {2, 7, 2, 2, 3}}, {'c', {0, 7, 4, 4, 7}},
    {'h', {4, 4, 7, 5, 5}}, {'s', {0, 3, 6, 1, 6}},
};

// Bitwise CRC-32, lowest bit first. The result is left without the final inversion, which chunk
// applies.
uint32_t crc32(const uint8_t *data, std::size_t n, uint32_t crc = 0xFFFFFFFFu)
{
    for (std::size_t i = 0; i < n; ++i) {
        crc ^= data[i];
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return crc;
}

// Most significant byte first, as PNG wants its integers: 990 becomes 0, 0, 3, 222.
void put32(std::vector<uint8_t> &out, uint32_t v)
{
    for (int k = 3; k >= 0; --k)
        out.push_back(static_cast<uint8_t>(v >> (8 * k)));
}

// The length counts the data alone, while the CRC covers the four type letters as well; that is
// why the two are joined before the sum is taken.
void chunk(std::vector<uint8_t> &out, const char *type, const std::vector<uint8_t> &data)
{
    put32(out, static_cast<uint32_t>(data.size()));
    std::vector<uint8_t> typed(type, type + 4);
    typed.insert(typed.end(), data.begin(), data.end());
    out.insert(out.end(), typed.begin(), typed.end());
    put32(out, crc32(typed.data(), typed.size()) ^ 0xFFFFFFFFu);
}

} // namespace

picture::picture(int w, int h, colour background) : width(w), height(h)
{
    rgb.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 3);
    fill(0, 0, w - 1, h - 1, background);
}

// The corners may come in either order and both belong to the rectangle, so equal corners paint
// one pixel. Clamping the loop bounds leaves a rectangle wholly outside with no iterations.
void picture::fill(int x0, int y0, int x1, int y1, colour c)
{
    for (int y = std::max(0, std::min(y0, y1)); y <= std::min(height - 1, std::max(y0, y1)); ++y)
        for (int x = std::max(0, std::min(x0, x1)); x <= std::min(width - 1, std::max(x0, x1)); ++x) {
            const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                                   static_cast<std::size_t>(x)) * 3;
            rgb[i] = c.r;
            rgb[i + 1] = c.g;
            rgb[i + 2] = c.b;
        }
}

void picture::line(int x0, int y0, int x1, int y1, colour c)
{
    // One dot per step along the longer axis leaves no gaps. From (0, 0) to (6, 3) there are 6
    // steps, and step 3 lands on (3, 1) because the division truncates. Equal end points give 0
    // steps and a single dot.
    const int steps = std::max(std::abs(x1 - x0), std::abs(y1 - y0));
    for (int k = 0; k <= steps; ++k) {
        const int x = steps == 0 ? x0 : x0 + (x1 - x0) * k / steps;
        const int y = steps == 0 ? y0 : y0 + (y1 - y0) * k / steps;
        fill(x, y, x, y, c);
    }
}

void picture::text(int x, int y, const std::string &s, colour c, int scale)
{
    for (char ch : s) {
        for (const glyph &g : font)
            if (g.c == ch)
                for (int row = 0; row < 5; ++row)
                    for (int col = 0; col < 3; ++col)
                        if ((g.rows[row] >> (2 - col)) & 1)
                            fill(x + col * scale, y + row * scale, x + (col + 1) * scale - 1,
                                 y + (row + 1) * scale - 1, c);
        // Three columns and a blank one; a character the font lacks still takes this space.
        x += 4 * scale;
    }
}

void write_png(const std::string &path, const picture &p)
{
    std::vector<uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<uint8_t> header;
    put32(header, static_cast<uint32_t>(p.width));
    put32(header, static_cast<uint32_t>(p.height));
    header.insert(header.end(), {8, 2, 0, 0, 0});  // 8 bits, RGB, no interlace
    chunk(out, "IHDR", header);

    // Each row behind a filter byte 0, compressed by zlib.
    std::vector<uint8_t> raw;
    const std::size_t row = static_cast<std::size_t>(p.width) * 3;
    for (int y = 0; y < p.height; ++y) {
        raw.push_back(0);
        const auto first = p.rgb.begin() + static_cast<long>(static_cast<std::size_t>(y) * row);
        raw.insert(raw.end(), first, first + static_cast<long>(row));
    }
    // The worst-case size goes in as the buffer's capacity; compress2 replaces it with the bytes
    // actually written, to which z is then cut.
    uLongf length = compressBound(static_cast<uLong>(raw.size()));
    std::vector<uint8_t> z(length);
    if (compress2(z.data(), &length, raw.data(), static_cast<uLong>(raw.size()), 9) != Z_OK)
        throw std::runtime_error("cannot compress the picture for " + path);
    z.resize(length);
    chunk(out, "IDAT", z);
    chunk(out, "IEND", {});
    std::ofstream f(path, std::ios::binary);
    f.write(reinterpret_cast<const char *>(out.data()), static_cast<std::streamsize>(out.size()));
    if (!f)
        throw std::runtime_error("cannot write " + path);
}

} // namespace voice_builder
