// A small RGB picture and its PNG file (stored, uncompressed deflate
// blocks: no library needed), for the evaluation's plots.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace voice_builder {

struct colour {
    uint8_t r, g, b;
};

struct picture {
    int width = 0, height = 0;
    std::vector<uint8_t> rgb;  // row by row from the top, three bytes a pixel

    picture(int w, int h, colour background);
    // Pixels outside the picture are left out.
    void fill(int x0, int y0, int x1, int y1, colour c);  // the rectangle [x0, x1] x [y0, y1]
    void line(int x0, int y0, int x1, int y1, colour c);
    // Digits, '+', '-', '.', ' ' and the letters of "Hz pitch s" in a 3x5
    // font scaled by scale, the top left corner at (x, y).
    void text(int x, int y, const std::string &s, colour c, int scale = 2);
};

void write_png(const std::string &path, const picture &p);

} // namespace voice_builder
