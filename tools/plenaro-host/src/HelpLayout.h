#pragma once
// How the help and the usage lay out a command's ways of calling it: each form's words after the command's
// name, wrapped at blanks outside brackets, and what the form does under it.

#include <string>
#include <vector>

namespace help {

// One way of calling a command, and what it does called so.
struct Form {
    // The words after the command's name: "FILE [--json]".
    std::string words;
    // Its lines of the help, unindented; empty where the next form's text covers it.
    std::string does = {};
};

// A placeholder of a command's forms ("printer options") and the words it stands for.
struct Placeholder {
    std::string name = {};
    std::string words = {};
};

// "NAME: WORDS" wrapped, a line; nothing for a placeholder without a name.
std::string meaning(const Placeholder& placeholder);

// The command's part of the help: "  NAME WORDS" of each form with its text at column 20 (on the same line
// when the form leaves room).
std::string entry(const std::string& name, const std::vector<Form>& forms);

// "usage: plenaro-host NAME WORDS" of each form, the later forms under the first.
std::string usage(const std::string& name, const std::vector<Form>& forms);

// `head` and `words` on a line, wrapped with the later lines under the words' start.
std::string wrapped(const std::string& head, const std::string& words);

} // namespace help
