/*
 * Implements exceptions that carry a text for what() and an optional detail for whatDetailed().
 * The base class stores both strings and answers both queries. The derived classes only forward
 * their arguments, so they differ by type alone, and a handler can catch one kind or the common
 * base. Wherever two arguments are taken, the detail comes first and the text second.
 */
#include <basetools/RecoverableException.h>

namespace {

// Building a std::string from a null pointer is undefined, so null becomes an empty text.
std::string orEmpty(const char* text) { return text ? std::string(text) : std::string(); }

} // namespace

RecoverableException::RecoverableException() = default;
RecoverableException::RecoverableException(const char* text) : text(orEmpty(text)) {}
RecoverableException::RecoverableException(const std::string& text) : text(text) {}
// Both parameters have the same type, so swapped arguments still compile and would show the detail
// to callers of what().
RecoverableException::RecoverableException(const char* detail, const char* text)
    : text(orEmpty(text)), detail(orEmpty(detail))
{
}
RecoverableException::RecoverableException(const std::string& detail, const std::string& text)
    : text(text), detail(detail)
{
}
RecoverableException::~RecoverableException() = default;

// The pointer refers to the exception's own string and is valid only while that exception lives.
const char* RecoverableException::what() const noexcept { return text.c_str(); }

const char* RecoverableException::whatDetailed() const noexcept
{
    // Without a detail the caller gets the ordinary text, so handlers can call this for every
    // exception of the family.
    return detail.empty() ? text.c_str() : detail.c_str();
}

// A null message is handled by orEmpty in the base constructor.
UserInputE::UserInputE(const char* message) : RecoverableException(message) {}
UserInputE::UserInputE(const std::string& message) : RecoverableException(message) {}
UserInputE::UserInputE(const char* detail, const char* message) : RecoverableException(detail, message) {}
UserInputE::UserInputE(const std::string& detail, const std::string& message)
    : RecoverableException(detail, message)
{
}
UserInputE::~UserInputE() = default;

ProjectLoadE::ProjectLoadE(const char* text) : RecoverableException(text) {}
ProjectLoadE::ProjectLoadE(const std::string& text) : RecoverableException(text) {}
ProjectLoadE::ProjectLoadE(const char* detail, const char* text) : RecoverableException(detail, text) {}
ProjectLoadE::ProjectLoadE(const std::string& detail, const std::string& text)
    : RecoverableException(detail, text)
{
}
ProjectLoadE::~ProjectLoadE() = default;

XmlPropE::XmlPropE(const char* text) : RecoverableException(text) {}
XmlPropE::XmlPropE(const std::string& text) : RecoverableException(text) {}
XmlPropE::XmlPropE(const char* detail, const char* text) : RecoverableException(detail, text) {}
XmlPropE::XmlPropE(const std::string& detail, const std::string& text) : RecoverableException(detail, text) {}
XmlPropE::~XmlPropE() = default;

PatchConfigE::PatchConfigE(const char* text) : RecoverableException(text) {}
PatchConfigE::PatchConfigE(const std::string& text) : RecoverableException(text) {}
PatchConfigE::PatchConfigE(const char* detail, const char* text) : RecoverableException(detail, text) {}
PatchConfigE::PatchConfigE(const std::string& detail, const std::string& text)
    : RecoverableException(detail, text)
{
}
PatchConfigE::~PatchConfigE() = default;
