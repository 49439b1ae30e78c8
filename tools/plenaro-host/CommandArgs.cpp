/*
 * Turns the words of a command line into checked values and throws CommandLineError quoting the
 * option and the refused text. A command loop takes an option's words with values or value, then
 * hands the text to the reader for its kind. Pairs are cut at the comma and each half goes through
 * the single-value reader, so both follow the same rules. Frequencies can be mapped on to a row of
 * the third-octave table.
 */
#include "CommandArgs.h"

#include "ReportText.h"

#include <basetools/FrequencyTables.h>

#include <charconv>
#include <climits>
#include <cmath>

namespace args {

namespace {

// from_chars accepts a leading minus but no plus, so the plus is skipped here: "+5" gives 5. "5x"
// fails because reading stops before the end, and a number too large for T fails through ec.
template <class T>
bool whole(const std::string& text, T& out)
{
    const char* first = text.data();
    const char* last = first + text.size();
    if (first != last && *first == '+')
        ++first;
    const auto [end, ec] = std::from_chars(first, last, out);
    return !text.empty() && ec == std::errc() && end == last;
}

std::pair<std::string, std::string> split(const std::string& option, const std::string& text, const char* what)
{
    const auto comma = text.find(',');
    // Only the first comma cuts: "1,2,3" becomes "1" and "2,3", and the reader of the second half
    // then refuses it.
    if (comma == std::string::npos)
        throw CommandLineError(option + " takes " + what + ", not \"" + text + "\"");
    return {text.substr(0, comma), text.substr(comma + 1)};
}

} // namespace

int integer(const std::string& option, const std::string& text, int lo, int hi)
{
    int v = 0;
    if (!whole(text, v) || v < lo || v > hi)
        throw CommandLineError(option + " takes a whole number from " + std::to_string(lo) + " to " + std::to_string(hi) +
                         ", not \"" + text + "\"");
    return v;
}

double number(const std::string& option, const std::string& text)
{
    double v = 0.0;
    // from_chars also reads "inf" and "nan", hence the test for a finite value.
    if (!whole(text, v) || !std::isfinite(v))
        throw CommandLineError(option + " takes a number, not \"" + text + "\"");
    return v;
}

std::pair<int, int> integerPair(const std::string& option, const std::string& text)
{
    const auto [a, b] = split(option, text, "two whole numbers A,B");
    return {integer(option, a, INT_MIN, INT_MAX), integer(option, b, INT_MIN, INT_MAX)};
}

std::pair<double, double> numberPair(const std::string& option, const std::string& text)
{
    const auto [a, b] = split(option, text, "two numbers A,B");
    return {number(option, a), number(option, b)};
}

double frequency(const std::string& option, const std::string& text)
{
    double hz = 0.0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), hz);
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(hz) || hz <= 0.0)
        throw CommandLineError(option + " takes a frequency in Hz, not \"" + text + "\"");
    return hz;
}

int thirdOctaveRow(double hz)
{
    // Distance is the size of the frequency ratio in octaves, so being a given factor above or
    // below a centre counts the same. This needs hz above zero.
    auto octaves = [hz](int row) { return std::abs(std::log2(ISO3CenterFreqTable[row].value / hz)); };
    int best = 1;
    // The search starts from row 1, leaving row 0 out, and on a tie the earlier row stays.
    for (int row = 1; row < ISO3FreqsTableLength; ++row)
        if (octaves(row) < octaves(best))
            best = row;
    // A sixth of an octave is half a third-octave step, a factor of about 1.122: a centre of 1000
    // Hz takes roughly 891 to 1122 Hz.
    if (octaves(best) > 1.0 / 6.0)
        throw CommandLineError("no third-octave centre frequency near " + report::number(hz) + " Hz (" +
                               ISO3CenterFreqTable[1].label + " to " +
                               ISO3CenterFreqTable[ISO3FreqsTableLength - 1].label + ")");
    return best;
}

int thirdOctaveRow(const std::string& option, const std::string& text)
{
    return thirdOctaveRow(frequency(option, text));
}

std::vector<std::string> values(const std::vector<std::string>& args, std::size_t& i, std::size_t count)
{
    const std::string option = args[i];
    // i must be a valid index, or the unsigned subtraction wraps. With 4 words, i = 1 and count =
    // 2, two words remain; they are taken and i becomes 3, the last one used, ready for the
    // caller's own increment.
    if (args.size() - i - 1 < count)
        throw CommandLineError(option + (count == 1 ? " needs a value" : " needs " + std::to_string(count) + " values"));
    std::vector<std::string> taken(args.begin() + static_cast<std::ptrdiff_t>(i + 1),
                                   args.begin() + static_cast<std::ptrdiff_t>(i + 1 + count));
    i += count;
    return taken;
}

std::string value(const std::vector<std::string>& args, std::size_t& i) { return values(args, i, 1)[0]; }

} // namespace args
