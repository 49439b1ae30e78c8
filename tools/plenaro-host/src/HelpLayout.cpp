#include "HelpLayout.h"

#include <cstddef>

namespace help {

namespace {

// The help's lines stay within this many columns where a group of words allows.
constexpr std::size_t width = 120;
// Where the text of a form starts.
constexpr std::size_t textColumn = 20;

// The words at blanks outside [...] and (...), so that an option stays with its values.
std::vector<std::string> groups(const std::string& words)
{
    std::vector<std::string> out;
    std::string current;
    int depth = 0;
    for (char c : words) {
        if (c == ' ' && depth == 0) {
            if (!current.empty())
                out.push_back(current);
            current.clear();
            continue;
        }
        depth += (c == '[' || c == '(') ? 1 : (c == ']' || c == ')') ? -1 : 0;
        current += c;
    }
    if (!current.empty())
        out.push_back(current);
    return out;
}

std::string indentedLines(const std::string& text, std::size_t column)
{
    std::string out;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find('\n', start);
        const std::string line = text.substr(start, end - start);
        out += std::string(column, ' ') + line + '\n';
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    return out;
}

// The groups in lines of at most `columns` after the head (a group longer than that has a line of its own).
std::vector<std::string> filled(const std::vector<std::string>& all, std::size_t columns)
{
    std::vector<std::string> lines;
    for (const std::string& group : all) {
        if (!lines.empty() && lines.back().size() + 1 + group.size() <= columns)
            lines.back() += ' ' + group;
        else
            lines.push_back(group);
    }
    return lines;
}

} // namespace

std::string wrapped(const std::string& head, const std::string& words)
{
    const std::vector<std::string> all = groups(words);
    const std::size_t columns = width > head.size() ? width - head.size() : 1;
    // As few lines as the width allows, each as long as the others, so that no group is left alone.
    std::size_t narrowest = columns;
    const std::size_t count = filled(all, columns).size();
    while (narrowest > 1 && filled(all, narrowest - 1).size() == count)
        --narrowest;
    std::string out = head;
    const std::vector<std::string> lines = filled(all, narrowest);
    for (std::size_t i = 0; i < lines.size(); ++i)
        out += (i ? '\n' + std::string(head.size(), ' ') : std::string()) + lines[i];
    return out;
}

std::string meaning(const Placeholder& placeholder)
{
    return placeholder.name.empty() ? std::string() : wrapped(placeholder.name + ": ", placeholder.words) + '\n';
}

std::string entry(const std::string& name, const std::vector<Form>& forms)
{
    std::string out;
    for (const Form& form : forms) {
        const std::string line = form.words.empty() ? "  " + name : wrapped("  " + name + " ", form.words);
        out += line;
        std::string does = form.does;
        // A form short enough has its first line of text beside it.
        if (!does.empty() && line.find('\n') == std::string::npos && line.size() + 2 <= textColumn) {
            const std::size_t end = does.find('\n');
            out += std::string(textColumn - line.size(), ' ') + does.substr(0, end);
            does = end == std::string::npos ? std::string() : does.substr(end + 1);
        }
        out += '\n' + indentedLines(does, textColumn);
    }
    return out;
}

std::string usage(const std::string& name, const std::vector<Form>& forms)
{
    std::string out;
    for (std::size_t i = 0; i < forms.size(); ++i) {
        const std::string head = std::string(i == 0 ? "usage: " : "       ") + "plenaro-host " + name;
        out += (forms[i].words.empty() ? head : wrapped(head + " ", forms[i].words)) + '\n';
    }
    return out;
}

} // namespace help
