#pragma once
// How the host reads a command line, the same way for every command: a command says which options it
// takes, what it does with their values and with its other words, and `args::read` walks the words.
// An option with one value takes it as the next word or after '=' (`--freq 2000`, `--freq=2000`).
// The value readers below turn a word into what an option takes. Every fault is a CommandLineError,
// which ends the program with status 2.

#include "CommandLine.h"

#include <cstddef>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace args {

// What a command says about a word it refuses (the word is passed in).
using Message = std::function<std::string(const std::string& word)>;
// The same text whatever the word.
Message always(std::string text);
// `before`, the word, `after`.
Message naming(std::string before, std::string after);

// An option a command takes.
struct Option {
    std::string name;
    // The words that follow it as its values; 0 for a flag.
    std::size_t count = 0;
    std::function<void(const std::vector<std::string>& values)> take = {};
    // What "--x needs ..." says when the values are missing: "a value" ("N values") unless given.
    std::string needs = {};
    // An empty word is no value either.
    bool emptyIsMissing = false;
    // Other spellings read as this option (`--color` beside `--colour`); the help shows `name`.
    std::vector<std::string> spellings = {};
};

// A flag that sets `on`, or does `f`.
Option flag(std::string name, bool& on);
Option flag(std::string name, std::function<void()> f);
// An option with one value, or with `count`.
Option value(std::string name, std::function<void(const std::string&)> take, std::string needs = {});
Option values(std::string name, std::size_t count, std::function<void(const std::vector<std::string>&)> take);
// The option, read under `other` too.
Option alsoSpelt(Option option, std::string other);

// Which words that name none of a command's options are refused as unknown options.
enum class Unknown {
    // "-x" and "--x" (a lone "-" is a word: standard input).
    dashed,
    // "--x" only.
    doubleDashed,
    // None: they are words (the program's own options, read before the command's).
    none,
};

// The words a command takes.
struct Grammar {
    std::vector<Option> options = {};
    Unknown unknown = Unknown::dashed;
    // Takes a word that is no option; false when the command takes no such word there.
    std::function<bool(const std::string&)> word = {};
    // Said of an unknown option.
    Message unknownOption = {};
    // Said of a word `word` did not take; unknownOption's text unless given.
    Message extraWord = {};
};

// A `word` reader keeping the words in `into`, at most `most` of them.
std::function<bool(const std::string&)> into(std::vector<std::string>& into, std::size_t most = static_cast<std::size_t>(-1));

// A `word` reader taking one file name: a word neither empty nor starting with '-'.
std::function<bool(const std::string&)> oneFile(std::string& file);

// The grammar of a command that keeps its other words in `words` (the caller checks their count with
// `files`), `options` beside them.
Grammar withWords(std::vector<Option> options, std::vector<std::string>& words);

// The errors name the fault alone: the usage follows them from the command table. `what` names the files
// as the command takes them ("a project file", "the file to open and the file to write"): fewer than
// `count` is "COMMAND needs WHAT", more is "COMMAND takes only WHAT, not also "EXTRA"".
void files(const std::string& command, const std::vector<std::string>& words, std::size_t count,
           const std::string& what);
// Said of a word after a command's one file, named by `what` as above: "COMMAND takes only WHAT, not also
// "WORD"".
Message extraFile(const std::string& command, const std::string& what);

// Reads words[from...] by the grammar, in order: each option takes its values as it comes.
void read(const std::vector<std::string>& words, const Grammar& grammar, std::size_t from = 1);

// The whole text as a decimal int within lo … hi; CommandLineError naming `option` otherwise.
int integer(const std::string& option, const std::string& text, int lo, int hi);
// The whole text as a finite decimal number; CommandLineError naming `option` otherwise.
double number(const std::string& option, const std::string& text);
// "A,B" as two ints or two finite numbers.
std::pair<int, int> integerPair(const std::string& option, const std::string& text);
std::pair<double, double> numberPair(const std::string& option, const std::string& text);
// "WxH", each side 1 to 16384.
void size(const std::string& text, int& width, int& height);
// A horizontal force: a whole number of newtons, within a billion either way.
int force(const std::string& option, const std::string& text);

// A frequency in Hz as every command reads one: a positive finite number, CommandLineError naming
// `option` otherwise ("--freq takes a frequency in Hz, not ...").
double frequency(const std::string& option, const std::string& text);
// The row of ISO3CenterFreqTable nearest to hz; CommandLineError when even that row lies more than a
// sixth of an octave away (no project has a result there).
int thirdOctaveRow(double hz);
// Both at once: the third-octave row of the frequency the text gives.
int thirdOctaveRow(const std::string& option, const std::string& text);
// "HZ[,HZ...]": the rows of up to four frequencies.
std::vector<int> thirdOctaveRows(const std::string& option, const std::string& list);

} // namespace args
