#pragma once
// The unrecoverable failures. They are deliberately not std::exceptions: a handler of
// std::exception does not swallow them.

#include <string>

// A failure that the current operation can not recover from; what() and whatDetailed() as in
// RecoverableException.
class UnrecoverableException {
public:
    UnrecoverableException();
    explicit UnrecoverableException(const char* text);
    explicit UnrecoverableException(const std::string& text);
    UnrecoverableException(const char* detail, const char* text);
    UnrecoverableException(const std::string& detail, const std::string& text);
    virtual ~UnrecoverableException();

    virtual const char* what() const noexcept;
    virtual const char* whatDetailed() const noexcept;

private:
    std::string text;
    std::string detail;
};

// A rigging combination (grid, grid position, lifting bar) that the mechanics calculation can not
// describe.
class MechCalcE : public UnrecoverableException {
public:
    MechCalcE();
    ~MechCalcE() override;
};
