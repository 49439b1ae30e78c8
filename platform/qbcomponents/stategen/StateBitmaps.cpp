/*
 * Draws the tool box's triangle as colour indexes and encodes it as an uncompressed BMP in memory.
 * makeStateBitmap marks the pixels inside the triangle, picks ground, outline or fill for each
 * one, then appends headers, palette and rows to one byte vector. Numbers are split into bytes by
 * shifting, low byte first, so the result does not depend on the host's byte order.
 */
#include "StateBitmaps.h"

#include <array>

const std::uint32_t standardColours[16] = {
    0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
    0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF,
};

namespace {

constexpr int kSide = 100;
constexpr int kFrom = 10;
constexpr int kTo = 90;
// Thick enough to stay visible when the picture is shrunk to a header's height.
constexpr int kOutline = 4;
// These index standardColours and must follow its order: entry 3 is 0x808000.
constexpr std::uint8_t kBlack = 0;
constexpr std::uint8_t kOlive = 3;
constexpr std::uint8_t kWhite = 15;

struct Point {
    long x, y;
};

// The sign tells on which side of the line from a to b the point lies; 0 means on it. For (10,10),
// (90,10) and (50,50) it is 80 * 40 - 0 * 40 = 3200.
long cross(Point a, Point b, Point p)
{
    return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
}

// Pixel centres on or inside the triangle; corners lie on pixel centres.
bool inside(const std::array<Point, 3>& t, int x, int y)
{
    const Point p{x, y};
    const long d1 = cross(t[0], t[1], p);
    const long d2 = cross(t[1], t[2], p);
    const long d3 = cross(t[2], t[0], p);
    // Mixed signs mean outside. Either sign alone is accepted because the two triangles list their
    // corners in opposite directions.
    const bool negative = d1 < 0 || d2 < 0 || d3 < 0;
    const bool positive = d1 > 0 || d2 > 0 || d3 > 0;
    return !(negative && positive);
}

void put16(std::vector<std::uint8_t>& out, std::uint32_t v)
{
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}

void put32(std::vector<std::uint8_t>& out, std::uint32_t v)
{
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}

} // namespace

std::vector<std::uint8_t> makeStateBitmap(TrianglePoints points)
{
    const std::array<Point, 3> triangle = points == TrianglePoints::down
                                              ? std::array<Point, 3>{{{kFrom, kFrom}, {kTo, kFrom}, {(kFrom + kTo) / 2, kTo}}}
                                              : std::array<Point, 3>{{{kFrom, kFrom}, {kFrom, kTo}, {kTo, (kFrom + kTo) / 2}}};
    std::array<std::array<bool, kSide>, kSide> in{};
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x)
            in[y][x] = inside(triangle, x, y);

    // Rows top first: ground, the outline where the outside is near, black within.
    std::array<std::array<std::uint8_t, kSide>, kSide> index{};
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            if (!in[y][x]) {
                index[y][x] = kOlive;
                continue;
            }
            bool edge = false;
            // Looks 3 pixels each way, so at the middle of the down triangle's level top, rows 10
            // to 12 turn white and row 13 is black. The bounds tests come first to keep in[ny][nx]
            // within the array.
            for (int dy = -kOutline + 1; dy < kOutline && !edge; ++dy)
                for (int dx = -kOutline + 1; dx < kOutline && !edge; ++dx) {
                    const int nx = x + dx, ny = y + dy;
                    edge = nx < 0 || ny < 0 || nx >= kSide || ny >= kSide || !in[ny][nx];
                }
            index[y][x] = edge ? kWhite : kBlack;
        }
    }

    // BMP rows are padded to 4 bytes: 400 bits are 50 bytes, rounded up to 52. With the 118 bytes
    // before the pixels the file has 118 + 52 * 100 = 5318 bytes.
    constexpr std::uint32_t stride = ((kSide * 4 + 31) / 32) * 4;
    constexpr std::uint32_t paletteSize = 16 * 4;
    constexpr std::uint32_t offset = 14 + 40 + paletteSize;
    constexpr std::uint32_t imageSize = stride * kSide;
    std::vector<std::uint8_t> out;
    out.reserve(offset + imageSize);
    out.push_back('B');
    out.push_back('M');
    put32(out, offset + imageSize);
    put32(out, 0);
    put32(out, offset);
    put32(out, 40);
    put32(out, kSide);
    put32(out, kSide); // positive: rows bottom-up
    put16(out, 1);
    put16(out, 4);
    put32(out, 0); // uncompressed
    put32(out, imageSize);
    put32(out, 2835); // 72 dpi
    put32(out, 2835);
    put32(out, 16);
    put32(out, 16);
    for (std::uint32_t c : standardColours) {
        // Palette entries are stored blue, green, red, zero.
        out.push_back(static_cast<std::uint8_t>(c));
        out.push_back(static_cast<std::uint8_t>(c >> 8));
        out.push_back(static_cast<std::uint8_t>(c >> 16));
        out.push_back(0);
    }
    for (int row = kSide - 1; row >= 0; --row) {
        std::uint32_t written = 0;
        // The left pixel takes the high four bits, so white then black gives 0xF0. Reading x + 1
        // relies on kSide being even.
        for (int x = 0; x < kSide; x += 2, ++written)
            out.push_back(static_cast<std::uint8_t>((index[row][x] << 4) | index[row][x + 1]));
        for (; written < stride; ++written)
            out.push_back(0);
    }
    return out;
}
