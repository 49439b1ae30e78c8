#pragma once
// The recoverable failures: bad user input, a project file or patch configuration that can not be
// loaded, an XML attribute that can not be read or written. All of them are std::exceptions, so a
// handler of std::exception sees every one of them and shows what() to the user.

#include <exception>
#include <string>

// A failure after which the program carries on: what() is the text for the user, whatDetailed()
// the technical description (the user text when none was given).
class RecoverableException : public std::exception {
public:
    RecoverableException();
    explicit RecoverableException(const char* text);
    explicit RecoverableException(const std::string& text);
    RecoverableException(const char* detail, const char* text);
    RecoverableException(const std::string& detail, const std::string& text);
    ~RecoverableException() override;

    const char* what() const noexcept override;
    virtual const char* whatDetailed() const noexcept;

private:
    std::string text;
    std::string detail;
};

// Input from the user that is refused; what() is the message shown to the user.
class UserInputE : public RecoverableException {
public:
    explicit UserInputE(const char* message);
    explicit UserInputE(const std::string& message);
    UserInputE(const char* detail, const char* message);
    UserInputE(const std::string& detail, const std::string& message);
    ~UserInputE() override;
};

// A project-file element of the wrong name or type.
class ProjectLoadE : public RecoverableException {
public:
    explicit ProjectLoadE(const char* text);
    explicit ProjectLoadE(const std::string& text);
    ProjectLoadE(const char* detail, const char* text);
    ProjectLoadE(const std::string& detail, const std::string& text);
    ~ProjectLoadE() override;
};

// An XML attribute that is absent or unreadable, or that can not be written.
class XmlPropE : public RecoverableException {
public:
    explicit XmlPropE(const char* text);
    explicit XmlPropE(const std::string& text);
    XmlPropE(const char* detail, const char* text);
    XmlPropE(const std::string& detail, const std::string& text);
    ~XmlPropE() override;
};

// A predefined patch configuration that can not be loaded.
class PatchConfigE : public RecoverableException {
public:
    explicit PatchConfigE(const char* text);
    explicit PatchConfigE(const std::string& text);
    PatchConfigE(const char* detail, const char* text);
    PatchConfigE(const std::string& detail, const std::string& text);
    ~PatchConfigE() override;
};
