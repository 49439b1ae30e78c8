/*
 * Turns printer settings from text into values and keeps the rules for what is valid. The parse
 * functions return a value or throw PrefStoreE with the rule and the refused text;
 * checkPrinterSettings applies the rules to a struct that is already filled. Both use the same
 * limits and the same rule texts for copies and resolution, so these cannot drift apart.
 */
#include <prefstore/PrinterSettings.h>

#include <prefstore/PrefStoreE.h>

#include <array>
#include <cctype>
#include <charconv>
#include <utility>

namespace prefstore {

namespace {

// The one table for both directions, value to name and name to value. A new size needs a row, a
// higher count and a mention in the two messages that list the papers.
constexpr std::array<std::pair<PaperSize, const char*>, 5> paperNames{{
    {PaperSize::A3, "A3"},
    {PaperSize::A4, "A4"},
    {PaperSize::A5, "A5"},
    {PaperSize::Letter, "Letter"},
    {PaperSize::Legal, "Legal"},
}};

bool sameWord(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    // tolower is undefined for negative values, which a plain char above 0x7F may have; hence the
    // casts.
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// The user's text inside a message; bytes that would garble a terminal are shown as escapes.
std::string quoted(std::string_view text)
{
    std::string out = "\"";
    // At most 64 bytes are shown, followed by "..." when there were more. A tab, 0x09, comes out
    // as \x09: the upper four bits give the 0, the lower four the 9.
    for (unsigned char c : text.substr(0, 64)) {
        if (c < 0x20 || c == 0x7F) {
            static const char digits[] = "0123456789abcdef";
            out += "\\x";
            out += digits[c >> 4];
            out += digits[c & 15];
        } else {
            out += static_cast<char>(c);
        }
    }
    if (text.size() > 64)
        out += "...";
    return out + "\"";
}

int parseWholeNumber(std::string_view text, int low, int high, const std::string& refusal)
{
    int value = 0;
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, value);
    // Every kind of failure ends in the same refusal: empty text, "12x" where reading stops early,
    // a number too large for int, and one outside low to high, whose ends are both allowed.
    if (text.empty() || error != std::errc() || stop != end || value < low || value > high)
        throw PrefStoreE(refusal + ", not " + quoted(text) + ".");
    return value;
}

// These texts are built at program start, so static initialisers of other source files cannot
// count on them.
const std::string copiesRule = "The printer's copies must be a whole number from "
    + std::to_string(PrinterSettings::minCopies) + " to " + std::to_string(PrinterSettings::maxCopies);
const std::string resolutionRule = "The printer's resolution must be a whole number of dpi from "
    + std::to_string(PrinterSettings::minDpi) + " to " + std::to_string(PrinterSettings::maxDpi);

} // namespace

// A value outside the table, such as a number cast to PaperSize, gives "?"; checkPrinterSettings
// relies on that to detect it.
const char* paperName(PaperSize paper)
{
    for (const auto& [size, name] : paperNames)
        if (size == paper)
            return name;
    return "?";
}

PaperSize parsePaper(std::string_view text)
{
    for (const auto& [size, name] : paperNames)
        if (sameWord(text, name))
            return size;
    throw PrefStoreE("The printer's paper must be A3, A4, A5, Letter or Legal, not " + quoted(text) + ".");
}

// The result answers "is it landscape?", matching the landscape flag of PrinterSettings.
bool parseOrientation(std::string_view text)
{
    if (sameWord(text, "Portrait"))
        return false;
    if (sameWord(text, "Landscape"))
        return true;
    throw PrefStoreE("The printer's orientation must be Portrait or Landscape, not " + quoted(text) + ".");
}

int parseCopies(std::string_view text)
{
    return parseWholeNumber(text, PrinterSettings::minCopies, PrinterSettings::maxCopies, copiesRule);
}

int parseResolution(std::string_view text)
{
    return parseWholeNumber(text, PrinterSettings::minDpi, PrinterSettings::maxDpi, resolutionRule);
}

bool parseColourMode(std::string_view text)
{
    if (sameWord(text, "Colour"))
        return true;
    if (sameWord(text, "Grey"))
        return false;
    throw PrefStoreE("The printer's colour must be Colour or Grey, not " + quoted(text) + ".");
}

// Needed because a struct filled in by code has not been through the parsers. The first rule
// broken is the one reported.
void checkPrinterSettings(const PrinterSettings& printer)
{
    if (paperName(printer.paper)[0] == '?')
        throw PrefStoreE("The printer's paper must be A3, A4, A5, Letter or Legal.");
    if (printer.copies < PrinterSettings::minCopies || printer.copies > PrinterSettings::maxCopies)
        throw PrefStoreE(copiesRule + ", not " + std::to_string(printer.copies) + ".");
    if (printer.dpi < PrinterSettings::minDpi || printer.dpi > PrinterSettings::maxDpi)
        throw PrefStoreE(resolutionRule + ", not " + std::to_string(printer.dpi) + ".");
    // A std::string can hold a NUL, but a C path ends at the first one, so the file used would not
    // be the file named.
    if (printer.outputFile.find('\0') != std::string::npos)
        throw PrefStoreE("The printer's output file must not hold a NUL byte.");
    const std::string& queue = printer.destination;
    // An empty destination is allowed and skips the rules for queue names.
    if (queue.empty())
        return;
    // The name reaches the print system as a word of its own: nothing in it may split it, end it
    // early or make it read as an option.
    bool named = queue.size() <= PrinterSettings::maxDestinationBytes && queue.front() != '-';
    // Reading the bytes as unsigned lets those from 0x80 up pass, so names in UTF-8 are accepted;
    // as negative chars they would fall below 0x20.
    for (unsigned char c : queue)
        if (c <= 0x20 || c == 0x7F || c == '/' || c == '\\' || c == '?' || c == '#')
            named = false;
    if (!named)
        throw PrefStoreE("The printer's destination " + quoted(queue)
                         + " is no queue name: at most 127 bytes, no space, control character, '/', '\\', "
                           "'?' or '#', and no leading '-'.");
}

} // namespace prefstore
