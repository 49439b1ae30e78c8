#pragma once

#include <modelcore/RethrowableE.h>

#include <exception>
#include <utility>

// The presenters' one rule for the operations the host calls with a user's action: whatever the
// body throws as a std::exception (the operation's own refusal, a conversion of the user's text,
// the model's failure) reaches the host as RethrowableE carrying the first message unchanged.
// Objects that are no std::exception (the unrecoverable failures) pass as they were thrown.
template <class Body>
decltype(auto) handled(Body&& body)
{
    try {
        return std::forward<Body>(body)();
    } catch (const std::exception& e) {
        throw RethrowableE(e.what());
    }
}
