/*
 * Turns the text of an acoustic data file into a CabinetAcoustics object and finds the directivity
 * blocks that belong to a grid row. Reading hands the whole text to the parser, which walks it
 * once from header to end marker through a line reader and throws AcousticDataE at the first
 * fault, so a caller gets a complete object or none. The later lookups rest on these checks: at
 * least two angles each way, stored rows in ascending order and one full block per stored row let
 * them index the blocks without bounds checks.
 */
#include <acoucalc/AcousticDataE.h>
#include <acoucalc/CabinetAcoustics.h>

#include "Acoustics.h"
#include "MessageText.h"

#include <basetools/FrequencyTables.h>
#include <basetools/SafeFileRead.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>

namespace {

using acoucalc_detail::kPi;
using acoucalc_detail::kRefPressure;

// Walks the text line by line, skipping blank and comment lines, and names the place of a fault.
class LineReader {
public:
    // Keeps references only, and the words it hands out are views into the text, so both strings
    // must outlive the reader and a word that is to be kept must be copied.
    LineReader(const std::string& text, const std::string& path) : text(text), path(path) {}

    // The next line's words; false at the end of the text.
    bool next(std::vector<std::string_view>& words)
    {
        while (pos < text.size()) {
            std::size_t end = text.find('\n', pos);
            if (end == std::string::npos)
                end = text.size();
            std::string_view line(text.data() + pos, end - pos);
            // Without a final newline this lands one past the size, which the loop condition takes
            // as the end. Skipped lines are counted too, so the number in a message is the line's
            // place in the file.
            pos = end + 1;
            ++lineNo;
            // A hash cuts the line wherever it stands, even inside a word: "section low#1" yields
            // the name "low".
            if (const std::size_t hash = line.find('#'); hash != std::string_view::npos)
                line = line.substr(0, hash);
            words.clear();
            std::size_t i = 0;
            while (i < line.size()) {
                while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r'))
                    ++i;
                std::size_t j = i;
                while (j < line.size() && line[j] != ' ' && line[j] != '\t' && line[j] != '\r')
                    ++j;
                if (j > i)
                    words.push_back(line.substr(i, j - i));
                i = j;
            }
            if (!words.empty())
                return true;
        }
        return false;
    }

    // The next line, which must exist; `what` says what was expected.
    std::vector<std::string_view> require(const char* what)
    {
        std::vector<std::string_view> words;
        if (!next(words))
            fail(std::string("the file ends where ") + what + " was expected");
        return words;
    }

    [[noreturn]] void fail(const std::string& cause) const
    {
        throw AcousticDataE("Acoustic data file \"" + path + "\", line " + std::to_string(lineNo) + ": " + cause + ".");
    }

    // The whole word must be consumed, so "1.5dB" is refused. from_chars accepts "inf" and "nan",
    // hence the test for a finite value; it has to come before the range test, whose comparisons
    // are both false for a NaN and would let it through. Both limits are allowed values.
    double number(std::string_view word, double lo, double hi) const
    {
        double v = 0.0;
        auto [ptr, ec] = std::from_chars(word.data(), word.data() + word.size(), v);
        if (ec != std::errc() || ptr != word.data() + word.size() || !std::isfinite(v))
            fail("\"" + std::string(word) + "\" is not a number");
        if (v < lo || v > hi)
            fail("\"" + std::string(word) + "\" lies outside " + trimmed(lo) + " .. " + trimmed(hi));
        return v;
    }

    // Parsing stops at a decimal point, which leaves the word unconsumed, so "3.0" is refused as
    // well as "3x".
    int integer(std::string_view word, int lo, int hi) const
    {
        int v = 0;
        auto [ptr, ec] = std::from_chars(word.data(), word.data() + word.size(), v);
        if (ec != std::errc() || ptr != word.data() + word.size())
            fail("\"" + std::string(word) + "\" is not a whole number");
        if (v < lo || v > hi)
            fail("\"" + std::string(word) + "\" lies outside " + std::to_string(lo) + " .. " + std::to_string(hi));
        return v;
    }

    // A line "keyword value".
    int keyInt(const char* keyword, int lo, int hi)
    {
        auto w = require(keyword);
        if (w.size() != 2 || w[0] != keyword)
            fail(std::string("expected \"") + keyword + " <number>\"");
        return integer(w[1], lo, hi);
    }

private:
    static std::string trimmed(double v) { return acoucalc_detail::numberText(v); }

    const std::string& text;
    const std::string& path;
    std::size_t pos = 0;
    int lineNo = 0;
};

} // namespace

std::shared_ptr<const CabinetAcoustics> CabinetAcoustics::load(const std::string& path)
{
    // Through the shared safe reader: a pipe or device named as a data file is refused unread.
    std::string text;
    // Every read fault becomes an AcousticDataE that names the path, so callers meet one exception
    // type for bad files. The size in the text for tooLarge is written out and has to follow
    // maxFileBytes.
    try {
        text = readRegularFile(path, maxFileBytes);
    } catch (const FileReadE& e) {
        switch (e.fault()) {
        case FileReadE::Fault::cannotOpen:
            throw AcousticDataE("Acoustic data file \"" + path + "\" can not be opened.");
        case FileReadE::Fault::notRegular:
            throw AcousticDataE("Acoustic data file \"" + path + "\" is not a regular file.");
        case FileReadE::Fault::tooLarge:
            throw AcousticDataE("Acoustic data file \"" + path + "\" is larger than 16 MiB.");
        case FileReadE::Fault::cannotRead:
            break;
        }
        throw AcousticDataE("Acoustic data file \"" + path + "\" can not be read.");
    }
    return parse(text, path);
}

std::shared_ptr<const CabinetAcoustics> CabinetAcoustics::parse(const std::string& text, const std::string& path)
{
    if (text.find('\0') != std::string::npos)
        throw AcousticDataE("Acoustic data file \"" + path + "\" is not a text file.");
    LineReader r(text, path);
    auto data = std::make_shared<CabinetAcoustics>();

    auto head = r.require("the header");
    if (head.size() != 2 || head[0] != "PLENARO-ACOUSTICS")
        r.fail("expected the header \"PLENARO-ACOUSTICS 1\"");
    if (head[1] != "1")
        r.fail("format version \"" + std::string(head[1]) + "\" is not known (this program reads 1)");

    auto cab = r.require("the cabinet name");
    if (cab.size() != 2 || cab[0] != "cabinet")
        r.fail("expected \"cabinet <name>\"");
    data->name = std::string(cab[1]);

    // Lower and upper limit are the same, so only a file made for exactly this frequency table is
    // accepted; row numbers further down can then be used as indexes into the table.
    const int rows = Plenaro36FreqsTableLength;
    r.keyInt("grid", rows, rows);
    // "phi <n> [symmetric]": n columns over -180 .. 180; a symmetric pattern (left as right) stores
    // only the columns 0 .. 180 and is mirrored here.
    bool symmetric = false;
    {
        auto w = r.require("\"phi <count>\"");
        if (w.size() < 2 || w.size() > 3 || w[0] != "phi" || (w.size() == 3 && w[2] != "symmetric"))
            r.fail("expected \"phi <count> [symmetric]\"");
        data->nPhi = r.integer(w[1], 3, maxPhi);
        symmetric = w.size() == 3;
        if (symmetric && data->nPhi % 2 == 0)
            r.fail("a symmetric pattern needs an odd column count, to hold phi 0");
    }
    // With 73 columns a symmetric file stores 37 per line, the ones from 0 to 180 degrees.
    const int storedPhi = symmetric ? (data->nPhi + 1) / 2 : data->nPhi;
    data->nTheta = r.keyInt("theta", 2, maxTheta);
    // The first and last column both lie at the same direction, -180 and 180 degrees, so n columns
    // make n - 1 steps: 73 columns are 5 degrees apart. The minimum counts read above keep both
    // divisors from being zero.
    data->pStep = 360.0 / (data->nPhi - 1);
    data->tStep = 180.0 / (data->nTheta - 1);
    const int sectionCount = r.keyInt("sections", 1, maxSections);
    const std::size_t cellCount = static_cast<std::size_t>(data->nPhi) * static_cast<std::size_t>(data->nTheta);

    // Each section's directivity blocks run until the next section's header or the end marker,
    // so the line after them is already read when the next section starts.
    auto w = r.require("a section");
    for (int s = 0; s < sectionCount; ++s) {
        if (w.size() != 2 || w[0] != "section")
            r.fail("expected \"section <name>\" (section " + std::to_string(s + 1) + " of " +
                   std::to_string(sectionCount) + ")");
        Section sec;
        sec.name = std::string(w[1]);

        // The position line is optional; without it the section stays at the cabinet's reference
        // point and this line must already be "response".
        w = r.require("\"position\" or \"response\"");
        if (w[0] == "position") {
            if (w.size() != 4)
                r.fail("expected \"position <x> <y> <z>\"");
            for (int k = 0; k < 3; ++k)
                sec.position[k] = r.number(w[static_cast<std::size_t>(k) + 1], -maxOffset, maxOffset);
            w = r.require("\"response\"");
        }
        if (w.size() != 1 || w[0] != "response")
            r.fail("expected \"response\"");
        sec.response.reserve(static_cast<std::size_t>(rows));
        for (int i = 0; i < rows; ++i) {
            w = r.require("a response row");
            if (w.size() != 2)
                r.fail("a response row holds a level (dB) and a phase (degrees)");
            const double db = r.number(w[0], -200.0, 200.0);
            const double deg = r.number(w[1], -360.0, 360.0);
            // Level and phase become one complex pressure in Pa: 0 dB gives 20e-6, and 94 dB gives
            // 20e-6 * 10^4.7, about 1.0.
            sec.response.push_back(std::polar(kRefPressure * std::pow(10.0, db / 20.0), deg * kPi / 180.0));
        }

        // Runs until a line starts with another word. That line stays in w and is judged by the
        // section check of the next round or, after the last section, by the check for "end".
        for (;;) {
            w = r.require(s + 1 < sectionCount ? "\"directivity <row>\" or the next section"
                                               : "\"directivity <row>\" or \"end\"");
            if (w[0] != "directivity")
                break;
            if (w.size() != 2)
                r.fail("expected \"directivity <grid row>\"");
            const int row = r.integer(w[1], 0, rows - 1);
            // Equal rows are refused along with descending ones: blendFor searches the list by
            // bisection and divides by the difference of two neighbours, which must not be zero.
            if (!sec.directivityRows.empty() && row <= sec.directivityRows.back())
                r.fail("directivity rows must ascend");
            sec.directivityRows.push_back(row);
            sec.directivity.reserve(sec.directivity.size() + cellCount);
            for (int t = 0; t < data->nTheta; ++t) {
                auto v = r.require("a directivity row");
                if (static_cast<int>(v.size()) != storedPhi)
                    r.fail("a directivity row holds " + std::to_string(storedPhi) + " values, this one " +
                           std::to_string(v.size()));
                std::vector<float> row;
                for (const auto& word : v)
                    row.push_back(static_cast<float>(r.number(word, -1.0, 1.0)));
                // Mirrors the stored half in front of itself, leaving out column 0 so that phi 0
                // appears once: with 5 columns the stored values a b c become c b a b c. Each
                // theta row thus fills nPhi values, the stride the lookups use.
                if (symmetric)
                    for (int c = storedPhi - 1; c >= 1; --c)
                        sec.directivity.push_back(row[static_cast<std::size_t>(c)]);
                sec.directivity.insert(sec.directivity.end(), row.begin(), row.end());
            }
        }
        // blendFor takes the first or last block without asking whether there is one, so each
        // section needs at least one.
        if (sec.directivityRows.empty())
            r.fail("section \"" + sec.name + "\" has no directivity");
        data->sectionList.push_back(std::move(sec));
    }
    if (w.size() != 1 || w[0] != "end")
        r.fail("expected \"end\" after " + std::to_string(sectionCount) + " sections");
    // Blank lines and comments may still follow the end marker, since the reader skips them.
    std::vector<std::string_view> rest;
    if (r.next(rest))
        r.fail("text follows \"end\"");
    return data;
}

// The returned pointers lead into the section's own directivity storage, so they are valid only
// while this object lives. An unknown section index throws std::out_of_range.
CabinetAcoustics::RowBlend CabinetAcoustics::blendFor(std::size_t section, int gridRow) const
{
    const Section& s = sectionList.at(section);
    const std::size_t cells = static_cast<std::size_t>(nPhi) * static_cast<std::size_t>(nTheta);
    auto block = [&](std::size_t i) { return s.directivity.data() + i * cells; };
    const auto& rows = s.directivityRows;
    // Finds the first stored row that is not below gridRow. The two end cases must be settled
    // before the code reads *hi or the row before it.
    auto hi = std::lower_bound(rows.begin(), rows.end(), gridRow);
    if (hi == rows.begin())
        return {block(0), block(0), 0.0};
    if (hi == rows.end())
        return {block(rows.size() - 1), block(rows.size() - 1), 0.0};
    const std::size_t i1 = static_cast<std::size_t>(hi - rows.begin());
    if (*hi == gridRow)
        return {block(i1), block(i1), 0.0};
    // The weight is linear in row number, not in frequency: between stored rows 10 and 14, grid
    // row 11 gets 0.25 of the upper block and 0.75 of the lower.
    const double f = static_cast<double>(gridRow - rows[i1 - 1]) / (rows[i1] - rows[i1 - 1]);
    return {block(i1 - 1), block(i1), f};
}
