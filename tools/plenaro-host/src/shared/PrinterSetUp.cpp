/*
 * Turns command-line words into printer settings and swaps those settings into the settings store
 * for the length of one command. The option builders return handlers that write straight into the
 * caller's structure as each option is taken. PrinterSetUpOverride then puts the finished set-up
 * in the store and restores the earlier one when it is destroyed.
 */
#include "PrinterSetUp.h"

#include <prefstore/PrefStoreE.h>
#include <prefstore/Settings.h>

#include <functional>

namespace {

// An option whose value the settings store reads; its refusal is a wrong command line.
args::Option setting(const char* name, std::function<void(const std::string&)> set)
{
    return args::value(name, [set = std::move(set)](const std::string& text) {
        try {
            set(text);
        } catch (const PrefStoreE& e) {
            // Only the store's own exception is turned into a command-line error; anything else
            // passes through unchanged.
            throw CommandLineError(e.what());
        }
    });
}

} // namespace

// The handlers keep a reference to setUp, so it must outlive the returned options. Fields whose
// option is not given keep the value they had.
std::vector<args::Option> printerOptions(PrinterSettings& setUp)
{
    return {
        setting("--paper", [&setUp](const std::string& v) { setUp.paper = prefstore::parsePaper(v); }),
        args::flag("--landscape", [&setUp] { setUp.landscape = true; }),
        args::flag("--portrait", [&setUp] { setUp.landscape = false; }),
        setting("--copies", [&setUp](const std::string& v) { setUp.copies = prefstore::parseCopies(v); }),
        setting("--dpi", [&setUp](const std::string& v) { setUp.dpi = prefstore::parseResolution(v); }),
        args::alsoSpelt(args::flag("--grey", [&setUp] { setUp.colour = false; }), "--gray"),
        args::alsoSpelt(args::flag("--colour", [&setUp] { setUp.colour = true; }), "--color"),
    };
}

std::string printerOptionsUsage()
{
    std::string papers;
    // Names are taken from paperSizes, so a paper added there appears in the usage too; the empty
    // check keeps a bar from leading the list.
    for (PaperSize paper : paperSizes)
        papers += (papers.empty() ? "" : "|") + std::string(prefstore::paperName(paper));
    return "[--paper " + papers + "] [--landscape|--portrait] [--copies N] [--dpi N] [--grey|--colour]";
}

std::vector<args::Option> printOptions(PrintOptions& options, bool withJson)
{
    // These handlers refer to options and its setUp member, so the structure must neither move nor
    // go away before parsing ends.
    std::vector<args::Option> all = printerOptions(options.setUp);
    all.push_back({.name = "--out",
                   .count = 1,
                   .take = [&options](const std::vector<std::string>& v) { options.outFile = v[0]; },
                   .needs = "a file",
                   .emptyIsMissing = true});
    all.push_back({.name = "--preview",
                   .count = 1,
                   .take = [&options](const std::vector<std::string>& v) { options.previewDir = v[0]; },
                   .needs = "a folder",
                   .emptyIsMissing = true});
    if (withJson)
        all.push_back(args::flag("--json", options.json));
    return all;
}

PrinterSetUpOverride::PrinterSetUpOverride(const PrinterSettings& setUp)
{
    if (settings) {
        // The old set-up must be read before it is replaced. Nested overrides each keep what they
        // found, so they have to end in reverse order.
        stored = settings->printer();
        settings->setPrinter(setUp);
    }
}

PrinterSetUpOverride::~PrinterSetUpOverride()
{
    if (settings)
        settings->setPrinter(stored);
}
