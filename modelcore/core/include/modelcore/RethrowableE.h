#pragma once

#include <exception>
#include <string>

// A failure passed on after a sound state was restored: it carries the first exception's message.
// Defined inline so that every library that throws or catches it carries its own copy.
class RethrowableE : public std::exception {
public:
    std::string message;

    explicit RethrowableE(const std::exception& e) : message(e.what() != nullptr ? e.what() : "") {}
    explicit RethrowableE(const char* text) : message(text != nullptr ? text : "") {}
    RethrowableE(const RethrowableE& other) : std::exception(other), message(other.what()) {}
    RethrowableE& operator=(const RethrowableE& other)
    {
        message = other.what();
        return *this;
    }
    ~RethrowableE() override = default;

    const char* what() const noexcept override { return message.c_str(); }
};
