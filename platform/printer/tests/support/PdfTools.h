/*
 * Runs the poppler command-line tools through the shell and turns their output into plain structs
 * a test can compare. The three readers go through one helper that collects stdout and throws on a
 * non-zero exit, so a broken PDF shows as an exception rather than as empty results. Page facts
 * and image lists are parsed from text, while a rendered page travels through a scratch file. No
 * state is kept between calls.
 */
#pragma once
// Reading a print job's PDF back with poppler-utils (pdfinfo, pdfimages, pdftoppm), as a user's
// viewer would see it: pages, their sizes, the title, the embedded images and rendered pixels.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace pdftools {

// What a command printed on stdout; throws when it fails.
inline std::string run(const std::string& command)
{
    // popen starts a shell, so a missing tool still yields a pipe here; that failure appears only
    // in the exit status from pclose.
    std::FILE* pipe = ::popen((command + " 2>/dev/null").c_str(), "r");
    if (!pipe)
        throw std::runtime_error("cannot run " + command);
    std::string out;
    char buffer[4096];
    std::size_t n;
    // Reading to end of file before pclose lets the tool finish writing; closing early could make
    // it fail on a broken pipe.
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0)
        out.append(buffer, n);
    if (::pclose(pipe) != 0)
        throw std::runtime_error(command + " failed");
    return out;
}

inline std::string quoted(const std::string& file)
{
    return "'" + file + "'";
}

struct PageSize {
    double width = 0;
    double height = 0;
};

struct Info {
    int pages = 0;
    std::string title;
    std::vector<PageSize> sizes; // page 1 first
};

inline Info info(const std::string& file)
{
    Info result;
    // Given a page range, pdfinfo prints one size line per page instead of a single one for the
    // document; the high last page covers any job printed here.
    std::istringstream lines(run("pdfinfo -f 1 -l 100000 " + quoted(file)));
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("Pages:", 0) == 0)
            result.pages = std::stoi(line.substr(6));
        else if (line.rfind("Title:", 0) == 0 && line.find_first_not_of(' ', 6) != std::string::npos)
            result.title = line.substr(line.find_first_not_of(' ', 6));
        else if (line.rfind("Page ", 0) == 0 && line.find(" size: ") != std::string::npos) {
            // The 7 skips " size: " itself: "Page 1 size: 612 x 792 pts" leaves "612 x 792 pts",
            // and `x` swallows the separator.
            std::istringstream words(line.substr(line.find(" size: ") + 7));
            PageSize size;
            std::string x;
            words >> size.width >> x >> size.height;
            result.sizes.push_back(size);
        }
    }
    return result;
}

struct Image {
    int page = 0;
    int width = 0;
    int height = 0;
    std::string colour; // "rgb", "gray", ...
    double xPpi = 0;
    double yPpi = 0;
};

// The images of the file, as pdfimages -list shows them (soft masks left out).
inline std::vector<Image> images(const std::string& file)
{
    std::vector<Image> result;
    std::istringstream lines(run("pdfimages -list " + quoted(file)));
    std::string line;
    // The first two lines are the column names and a dashed rule.
    std::getline(lines, line);
    std::getline(lines, line);
    while (std::getline(lines, line)) {
        std::istringstream w(line);
        Image image;
        std::string num, type, comp, bpc, enc, interp, object, id, xppi, yppi;
        w >> image.page >> num >> type >> image.width >> image.height >> image.colour >> comp >> bpc >> enc >> interp
            >> object >> id >> xppi >> yppi;
        if (type != "image")
            continue;
        image.xPpi = std::stod(xppi);
        image.yPpi = std::stod(yppi);
        result.push_back(image);
    }
    return result;
}

// One page rendered at `dpi`, 0x00RRGGBB pixels, rows top first.
struct Raster {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
    // Row-major and unchecked: in a raster 10 wide, (3, 2) is element 23, so callers must stay
    // inside width and height.
    std::uint32_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

inline Raster render(const std::string& file, int page, int dpi, const std::string& scratchPrefix)
{
    // With -singlefile the output is named exactly prefix plus ".ppm", with no page number added.
    run("pdftoppm -r " + std::to_string(dpi) + " -f " + std::to_string(page) + " -l " + std::to_string(page)
        + " -singlefile " + quoted(file) + " " + quoted(scratchPrefix));
    std::ifstream in(scratchPrefix + ".ppm", std::ios::binary);
    std::string magic;
    int maxValue = 0;
    Raster r;
    in >> magic >> r.width >> r.height >> maxValue;
    // Exactly one whitespace byte ends the PPM header; skipping more could eat pixel bytes that
    // look like whitespace.
    in.get();
    if (magic != "P6" || maxValue != 255)
        throw std::runtime_error("pdftoppm gave no 8-bit PPM");
    std::vector<unsigned char> bytes(static_cast<std::size_t>(r.width) * r.height * 3);
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Bytes FF 00 00 become 0xFF0000.
    for (std::size_t i = 0; i + 2 < bytes.size(); i += 3)
        r.pixels.push_back((std::uint32_t(bytes[i]) << 16) | (std::uint32_t(bytes[i + 1]) << 8) | bytes[i + 2]);
    std::remove((scratchPrefix + ".ppm").c_str());
    return r;
}

inline bool isGrey(std::uint32_t rgb)
{
    // Channels must match exactly: 0x7F7F7F is grey, 0x7F7F80 is not.
    return ((rgb >> 16) & 0xFF) == ((rgb >> 8) & 0xFF) && ((rgb >> 8) & 0xFF) == (rgb & 0xFF);
}

} // namespace pdftools
