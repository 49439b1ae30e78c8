#pragma once

#include <exception>

// The calculation ended because the user asked to stop it; carries nothing.
class DPCUserAbortedE : public std::exception {
public:
    const char* what() const noexcept override { return "The calculation was aborted by the user."; }
};
