/*
 * Runs a session script inside a presenter library that is loaded for the run and closed again,
 * then checks what was left behind. The parsed arguments are packed into a plain request whose
 * script text is borrowed for the length of the call. The order matters: the script is checked,
 * the environment set, the library loaded, run and closed, and only then are the globals looked
 * at. A global still set turns a successful status into a failure.
 */
#include "SessionCommand.h"

#include "shared/CommandArgs.h"
#include "reports/ReportText.h"
#include "session/SessionModule.h"

#include <modelcore/Venue.h>

#include <acoucalc/DataProc.h>
#include <hookrelay/CallBacks.h>
#include <orbscene/GInterface.h>
#include <prefstore/PatchConfigSettings.h>
#include <prefstore/Settings.h>

#include <dlfcn.h>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <optional>
#include <iostream>

namespace {

std::filesystem::path moduleNextToProgram()
{
    // The link names the running program's file, so the library is found whatever the working
    // directory is. If the link cannot be read, the working directory is used instead.
    std::error_code ec;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    return (ec ? std::filesystem::path(".") : self.parent_path()) / "libplenaro-session.so";
}

// Why the script cannot be read, or nothing when it can. A named pipe is a script too (one a program
// writes), so the look does not wait on it.
std::string whyUnreadable(const std::string& path)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return std::strerror(errno);
    struct stat st {};
    // Opening a folder for reading succeeds, so its kind has to be asked for separately. A failed
    // fstat counts as no folder.
    const bool folder = ::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode);
    ::close(fd);
    return folder ? "it is a folder" : "";
}

} // namespace

SessionArgs parseSessionArgs(const std::vector<std::string>& words)
{
    SessionArgs request;
    std::vector<std::string> scripts;
    std::optional<std::string> size;
    args::read(words, args::withWords({args::flag("--json", request.json), args::flag("--slots", request.slots),
                                       args::flag("--strict", request.strict),
                                       args::value("--size", [&size](const std::string& v) { size = v; })},
                                      scripts));
    // Extra words are collected while reading and refused here; the first one too many,
    // scripts[1], is named in the message.
    if (scripts.size() > 1)
        throw CommandLineError(args::extraFile("session", "a script")(scripts[1]));
    if (!scripts.empty())
        request.script = scripts[0];
    if (size)
        args::size(*size, request.width, request.height);
    return request;
}

int runSession(const SessionArgs& args, const HostRun& host)
{
    const HostPaths& paths = host.options.paths;
    const std::string& script = args.script;
    // A script that cannot be read is refused before the system is built.
    if (script != "-" && script != "?") {
        const std::string why = whyUnreadable(script);
        if (!why.empty()) {
            std::cerr << "plenaro-host: cannot open the session script \"" << script << "\": " << why << '\n';
            return 1;
        }
    }

    // The library makes its settings when it is loaded: the folders reach them through the environment.
    if (!paths.configDir.empty())
        ::setenv("PLENARO_CONFIG_DIR", std::filesystem::absolute(paths.configDir).c_str(), 1);
    // An empty folder leaves the variable as the program inherited it; a given one replaces it,
    // made absolute.
    if (!paths.dataDir.empty())
        ::setenv("PLENARO_DATA_DIR", std::filesystem::absolute(paths.dataDir).c_str(), 1);

    const std::string module = moduleNextToProgram().string();
    void* handle = ::dlopen(module.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
        const char* why = ::dlerror();
        std::cerr << "plenaro-host: cannot load the presenter library: " << (why ? why : module) << '\n';
        return 1;
    }
    auto run = reinterpret_cast<SessionRun>(::dlsym(handle, sessionEntryName));
    // Stays 1 when the entry is not found; the library is still closed and the globals are still
    // reported.
    int status = 1;
    if (run == nullptr) {
        std::cerr << "plenaro-host: " << module << " has no session entry\n";
    } else {
        // Standard input is passed as a null script, while "?" goes through as it stands. The text
        // belongs to args, which outlives the call.
        const SessionRequest request{.script = script == "-" ? nullptr : script.c_str(),
                                     .json = args.json,
                                     .slots = args.slots,
                                     .width = args.width,
                                     .height = args.height,
                                     .yes = host.options.answer == Answer::ok,
                                     .strict = args.strict};
        status = run(&request);
    }
    std::cout.flush();
    ::dlclose(handle);

    // Unloaded, the library and its main screen view are gone; the other globals live in the
    // libraries this program links.
    void* still = ::dlopen("libentrylogic.so", RTLD_NOW | RTLD_NOLOAD);
    // RTLD_NOLOAD gives a handle only if the library is still in memory, and that handle takes a
    // reference, hence the second dlclose. A library that is gone counts as null; one still there
    // without the symbol counts as not null.
    bool mainScreenViewNull = still == nullptr;
    if (still != nullptr) {
        auto** msv = static_cast<void**>(::dlsym(still, "mainScreenView"));
        mainScreenViewNull = msv != nullptr && *msv == nullptr;
        ::dlclose(still);
    }
    // Read after the unloading, so these are the values the session left.
    const std::pair<const char*, bool> globals[] = {
        {"mainScreenView", mainScreenViewNull}, {"orbscene", orbscene == nullptr},
        {"callBacks", callBacks == nullptr},     {"dataProc", dataProc == nullptr},
        {"settings", settings == nullptr},       {"patchConfigSettings", patchConfigSettings == nullptr},
        {"venue", venue == nullptr},
    };
    bool allNull = true;
    for (const auto& [name, isNull] : globals)
        allNull = allNull && isNull;
    if (args.json) {
        std::cout << "{" << report::jsonHead() << ", \"unloaded\": {\"libraryGone\": " << (still == nullptr ? "true" : "false")
                  << ", \"globalsNull\": {";
        for (std::size_t i = 0; i < std::size(globals); ++i)
            std::cout << (i ? ", " : "") << '"' << globals[i].first << "\": " << (globals[i].second ? "true" : "false");
        std::cout << "}}}\n";
    } else {
        std::cout << "unloaded: library " << (still == nullptr ? "gone" : "still loaded");
        for (const auto& [name, isNull] : globals)
            std::cout << ", " << name << (isNull ? " null" : " SET");
        std::cout << '\n';
    }
    // A failure status from the session is kept; only 0 is changed to 1.
    if (!allNull && status == 0)
        status = 1;
    return status;
}
