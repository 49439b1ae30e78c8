/*
 * Carries two texts for a fatal error: a short one returned by what() and an optional detailed one
 * returned by whatDetailed(). MechCalcE fills both with fixed wording.
 */
#include <basetools/UnrecoverableException.h>

namespace {

// Building a std::string from a null pointer is undefined, so null becomes an empty text.
std::string orEmpty(const char* text) { return text ? std::string(text) : std::string(); }

} // namespace

UnrecoverableException::UnrecoverableException() = default;
UnrecoverableException::UnrecoverableException(const char* text) : text(orEmpty(text)) {}
UnrecoverableException::UnrecoverableException(const std::string& text) : text(text) {}
// The detail comes first in the argument list, the short text second.
UnrecoverableException::UnrecoverableException(const char* detail, const char* text)
    : text(orEmpty(text)), detail(orEmpty(detail))
{
}
UnrecoverableException::UnrecoverableException(const std::string& detail, const std::string& text)
    : text(text), detail(detail)
{
}
UnrecoverableException::~UnrecoverableException() = default;

// The pointer refers to the exception's own string and is valid only while that object lives.
const char* UnrecoverableException::what() const noexcept { return text.c_str(); }

const char* UnrecoverableException::whatDetailed() const noexcept
{
    // Without a detail, both functions return the same text.
    return detail.empty() ? text.c_str() : detail.c_str();
}

// Thrown without arguments; the text lets a host that shows what() say something useful.
MechCalcE::MechCalcE()
    : UnrecoverableException("MechCalcE: the rigging chain holds a grid, grid position or lifting-bar code "
                             "that the mechanics calculation does not know.",
                             "The rigging of this speaker group can not be calculated: its grid or lifting-bar "
                             "setting is not supported.")
{
}
MechCalcE::~MechCalcE() = default;
