/*
 * Reads a command line against a grammar of options and turns the texts of their values into
 * checked numbers. Callers build Option values with the small factories, whose closures write into
 * the caller's own variables, and pass them in a Grammar to read(), which walks the words from
 * left to right and calls each option's action as soon as its values are collected. The converters
 * below are meant for such actions. Whatever does not fit is reported by throwing
 * CommandLineError, so a normal return means that every word was accepted.
 */
#include "CommandArgs.h"

#include "reports/ReportText.h"

#include <basetools/FrequencyTables.h>

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>

namespace args {

namespace {

// The message in size() spells this limit out as a literal, so both must be changed together.
constexpr int maxSide = 16384;

// Succeeds only if the whole text is one number: "12" passes, while "12x" fails because parsing
// stops before the end, and an out-of-range value fails through the error code.
template <class T>
bool whole(const std::string& text, T& out)
{
    const char* first = text.data();
    const char* last = first + text.size();
    // std::from_chars does not accept a leading plus sign, so it is skipped here to let "+5" read
    // as 5. A lone "+" leaves nothing to parse and fails.
    if (first != last && *first == '+')
        ++first;
    const auto [end, ec] = std::from_chars(first, last, out);
    return !text.empty() && ec == std::errc() && end == last;
}

std::pair<std::string, std::string> split(const std::string& option, const std::string& text, const char* what)
{
    const auto comma = text.find(',');
    if (comma == std::string::npos)
        throw CommandLineError(option + " takes " + what + ", not \"" + text + "\"");
    // Only the first comma splits. "1,2,3" becomes "1" and "2,3", and the number parser then
    // refuses the second part.
    return {text.substr(0, comma), text.substr(comma + 1)};
}

} // namespace

Message always(std::string text)
{
    return [text = std::move(text)](const std::string&) { return text; };
}

Message naming(std::string before, std::string after)
{
    return [before = std::move(before), after = std::move(after)](const std::string& word) {
        return before + word + after;
    };
}

// The closure holds a reference, so the variable must live at least as long as the option. It is
// only ever set to true; repeating the flag changes nothing.
Option flag(std::string name, bool& on)
{
    return {.name = std::move(name), .take = [&on](const std::vector<std::string>&) { on = true; }};
}

Option flag(std::string name, std::function<void()> f)
{
    return {.name = std::move(name), .take = [f = std::move(f)](const std::vector<std::string>&) { f(); }};
}

// Reading v[0] relies on read() calling the action only once exactly count values, here one, have
// been collected.
Option value(std::string name, std::function<void(const std::string&)> take, std::string needs)
{
    return {.name = std::move(name),
            .count = 1,
            .take = [take = std::move(take)](const std::vector<std::string>& v) { take(v[0]); },
            .needs = std::move(needs)};
}

Option values(std::string name, std::size_t count, std::function<void(const std::vector<std::string>&)> take)
{
    return {.name = std::move(name), .count = count, .take = std::move(take)};
}

// Takes the option by value and returns it, so it can be wrapped around a factory call inside an
// option list.
Option alsoSpelt(Option option, std::string other)
{
    option.spellings.push_back(std::move(other));
    return option;
}

// The returned function refuses a word by giving false, which read() turns into an error, once the
// vector holds the allowed number. The vector is captured by reference and must outlive the
// grammar.
std::function<bool(const std::string&)> into(std::vector<std::string>& words, std::size_t most)
{
    return [&words, most](const std::string& word) {
        if (words.size() >= most)
            return false;
        words.push_back(word);
        return true;
    };
}

// An empty string stands for "no file yet", which is why an empty word is refused as well:
// accepting it would let a second file through. Words that begin with a dash are also refused, a
// single "-" included.
std::function<bool(const std::string&)> oneFile(std::string& file)
{
    return [&file](const std::string& word) {
        if (!file.empty() || word.empty() || word[0] == '-')
            return false;
        file = word;
        return true;
    };
}

Grammar withWords(std::vector<Option> options, std::vector<std::string>& words)
{
    return {.options = std::move(options), .word = into(words), .unknownOption = naming("unknown option \"", "\"")};
}

// Checks the count after reading, when the words have been gathered. With a count of 2 and three
// words, the message names words[2], the first one too many.
void files(const std::string& command, const std::vector<std::string>& words, std::size_t count, const std::string& what)
{
    if (words.size() < count)
        throw CommandLineError(command + " needs " + what);
    if (words.size() > count)
        throw CommandLineError(extraFile(command, what)(words[count]));
}

Message extraFile(const std::string& command, const std::string& what)
{
    return naming(command + " takes only " + what + ", not also \"", "\"");
}

namespace {

// Matches the main name or any other spelling; the first match in the list wins. The pointer leads
// into the grammar's own list, so it is valid only while that list is unchanged.
const Option* optionNamed(const Grammar& grammar, const std::string& name)
{
    const auto found = std::find_if(grammar.options.begin(), grammar.options.end(), [&name](const Option& o) {
        return o.name == name || std::find(o.spellings.begin(), o.spellings.end(), name) != o.spellings.end();
    });
    return found == grammar.options.end() ? nullptr : &*found;
}

// Prefers the option's own wording of what it needs, then falls back on the count: "a value" for
// one, "2 values" for two. The name shown is the spelling the user typed.
[[noreturn]] void missingValues(const Option& option, const std::string& given)
{
    const std::string needs = !option.needs.empty() ? option.needs
                              : option.count == 1   ? "a value"
                                                    : std::to_string(option.count) + " values";
    throw CommandLineError(given + " needs " + needs);
}

} // namespace

void read(const std::vector<std::string>& words, const Grammar& grammar, std::size_t from)
{
    for (std::size_t i = from; i < words.size(); ++i) {
        const std::string& word = words[i];
        // "--name=value": the option and its one value in one word.
        const std::size_t equals = word.rfind("--", 0) == 0 ? word.find('=') : std::string::npos;
        // With no equals sign the position is npos, and substr then returns the whole word as the
        // name.
        const std::string name = word.substr(0, equals);
        if (const Option* option = optionNamed(grammar, name)) {
            std::vector<std::string> taken;
            if (equals != std::string::npos) {
                // The joined form can carry just one value, so it is refused for flags and for
                // options with several values, each with its own message.
                if (option->count != 1)
                    throw CommandLineError(option->count == 0
                                               ? name + " takes no value, not \"" + word + "\""
                                               : name + " takes its " + std::to_string(option->count) +
                                                     " values as the words after it, not \"" + word + "\"");
                taken.push_back(word.substr(equals + 1));
                if (option->emptyIsMissing && taken[0].empty())
                    missingValues(*option, name);
            }
            // A value given after the equals sign already fills the list, so the loop is skipped
            // for it. Otherwise the following words are taken as they are, even with a leading
            // dash, which lets a negative number be a value.
            while (taken.size() < option->count) {
                if (i + 1 >= words.size() || (option->emptyIsMissing && words[i + 1].empty()))
                    missingValues(*option, word);
                taken.push_back(words[++i]);
            }
            // Actions run while the words are being read, so those of earlier options have already
            // taken effect if a later word throws.
            option->take(taken);
            continue;
        }
        // A single "-" is too short to count as dashed and is passed on as an ordinary word, while
        // "--" counts as both dashed and double dashed.
        const bool dashed = word.size() >= 2 && word[0] == '-';
        const bool doubleDashed = word.rfind("--", 0) == 0;
        if ((grammar.unknown == Unknown::dashed && dashed) || (grammar.unknown == Unknown::doubleDashed && doubleDashed))
            throw CommandLineError(grammar.unknownOption(word));
        // A grammar without a word handler accepts no plain words at all. If it has no message for
        // extra words, unknownOption is used, so at least one of the two must be set.
        if (!grammar.word || !grammar.word(word))
            throw CommandLineError((grammar.extraWord ? grammar.extraWord : grammar.unknownOption)(word));
    }
}

// Both bounds are inclusive. A number too large for int already fails in whole(), so it gets the
// same message as one outside the range.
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
    // The parser also accepts texts such as "inf" and "nan", which the finiteness test turns away.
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

// For "1920x1080" the x is at 4, so the sides are the characters 0 to 3 and 5 to 8. The width is
// written before the height is checked, so it may already have changed when the call throws.
void size(const std::string& text, int& width, int& height)
{
    const auto x = text.find('x');
    auto side = [&](std::size_t from, std::size_t to, int& out) {
        const char* first = text.data() + from;
        const char* last = text.data() + to;
        auto [end, ec] = std::from_chars(first, last, out);
        return ec == std::errc() && end == last && out >= 1 && out <= maxSide;
    };
    if (x == std::string::npos || !side(0, x, width) || !side(x + 1, text.size(), height))
        throw CommandLineError("the size \"" + text + "\" is not WIDTHxHEIGHT with sides from 1 to 16384");
}

// Parses without the help of whole(), so a leading plus sign is refused here, though integer()
// allows it.
int force(const std::string& option, const std::string& text)
{
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [p, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || p != end || value > 1000000000 || value < -1000000000)
        throw CommandLineError(option + " takes a whole number of newtons from -1000000000 to 1000000000, not \"" +
                               text + "\"");
    return value;
}

double frequency(const std::string& option, const std::string& text)
{
    double hz = 0.0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), hz);
    // An empty text is caught by the error code, and zero or negative values are refused, which
    // the logarithm in thirdOctaveRow() depends on.
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(hz) || hz <= 0.0)
        throw CommandLineError(option + " takes a frequency in Hz, not \"" + text + "\"");
    return hz;
}

int thirdOctaveRow(double hz)
{
    // Distance is measured in octaves, so half and double a frequency are equally far from it, as
    // suits a table with logarithmic spacing.
    auto octaves = [hz](int row) { return std::abs(std::log2(ISO3CenterFreqTable[row].value / hz)); };
    int best = 1;
    // The search covers the rows from 1 on, as does the range in the message below. The strict
    // comparison keeps the earlier row on a tie.
    for (int row = 1; row < ISO3FreqsTableLength; ++row)
        if (octaves(row) < octaves(best))
            best = row;
    // A sixth of an octave is half the step between third-octave centres. Against a centre of 1000
    // Hz, 1100 Hz is about 0.14 octaves away and passes, while 1130 Hz is about 0.18 away and
    // needs the next centre.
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

std::vector<int> thirdOctaveRows(const std::string& option, const std::string& list)
{
    std::vector<int> rows;
    std::size_t start = 0;
    for (;;) {
        const std::size_t comma = list.find(',', start);
        // For the last entry comma is npos, so the length is larger than what remains and substr
        // stops at the end of the text. An empty entry, as after a trailing comma, is refused by
        // frequency().
        rows.push_back(thirdOctaveRow(option, list.substr(start, comma - start)));
        if (comma == std::string::npos)
            break;
        start = comma + 1;
    }
    // The count is checked after all entries are converted, so a bad frequency is reported before
    // an excess of them. Repeated frequencies are kept and counted.
    if (rows.size() > 4)
        throw CommandLineError(option + " takes up to four frequencies, not " + std::to_string(rows.size()));
    return rows;
}

} // namespace args
