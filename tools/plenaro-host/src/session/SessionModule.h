#pragma once
// What the host hands the session module it loads for `session`: the module links the presenter
// library, so loading it builds the system and unloading it tears the system down.

// The session's settings, read from the host's command line.
struct SessionRequest {
    // The script to read, "?" for the list of lines alone, or null for standard input.
    const char* script;
    bool json;
    // Each slot a line fired on its own line of the text, rather than one summary of them.
    bool slots;
    int width;
    int height;
    // The host's answer to the system's questions: OK (--yes) or Cancel.
    bool yes;
    // A refused line ends the session with 1 (--strict).
    bool strict;
};

// 0 done; 1 the system was not built, a host line's work failed or (strict) a line was refused; 2 a
// line could not be read.
using SessionRun = int (*)(const SessionRequest*);

// The name the host looks the module's entry point up by.
inline constexpr const char* sessionEntryName = "plenaroRunSession";
