/*
 * Carries out `info`, `new` and `resave`, each split into a parser that turns words into a request
 * and a runner that acts on it. A runner makes a HostSystem, opens or creates the project through
 * it and then reads the global `venue`, so the system must exist, with its project loaded, before
 * anything is printed. `info` without a file is the exception: it prints the host's settings and
 * makes no system.
 */
#include "ProjectCommands.h"

#include "shared/CommandArgs.h"
#include "shared/HostSettings.h"
#include "shared/HostSystem.h"
#include "reports/ProjectReport.h"
#include "reports/ReportText.h"

#include <modelcore/Venue.h>

namespace {

// What a project command wrote: the project saved, and the file it was opened from (null for a new one).
void printWrittenJson(std::ostream& out, const std::string& written, const std::string* source)
{
    // Name and dimension come from the global venue, so this runs after the project has been
    // opened or made.
    out << "{\n  " << report::jsonHead(venue->projectName, ",\n  ") << ",\n  \"is2D\": " << (venue->is2D ? "true" : "false");
    if (source != nullptr)
        out << ",\n  \"sourceFile\": " << report::jsonString(*source);
    out << ",\n  \"projectFile\": " << report::jsonString(written) << "\n}\n";
}

} // namespace

InfoRequest parseInfoArgs(const std::vector<std::string>& words)
{
    InfoRequest request;
    std::vector<std::string> files;
    args::read(words, args::withWords({args::flag("--json", request.json)}, files));
    // Without a file `info` prints the settings, which are written as text only.
    if (files.empty() && request.json)
        throw CommandLineError("info --json needs a project file");
    // Called just for a surplus of files, since having none is a valid request here.
    if (files.size() > 1)
        args::files("info", files, 1, "a project file");
    if (!files.empty())
        request.projectFile = files[0];
    return request;
}

int runInfo(const InfoRequest& request, const HostRun& host)
{
    std::ostream& out = host.out;
    if (request.projectFile.empty()) {
        host.settings->print(out);
        return 0;
    }
    // Stays in scope until the end of the function, while the venue is being printed.
    HostSystem system;
    system.openProject(request.projectFile);
    if (request.json)
        printProjectJson(*venue, out);
    else
        printProject(*venue, out);
    return 0;
}

NewRequest parseNewArgs(const std::vector<std::string>& words)
{
    NewRequest request;
    std::vector<std::string> files;
    args::read(words, args::withWords({args::flag("--3d", request.threeD), args::flag("--json", request.json)}, files));
    args::files("new", files, 1, "the file to write");
    request.out = files[0];
    return request;
}

int runNew(const NewRequest& request, const HostRun& host)
{
    HostSystem system;
    system.newProject(request.threeD);
    // Saving comes before the report, so "wrote" is not printed if the save throws.
    system.saveProject(request.out);
    if (request.json)
        printWrittenJson(host.out, request.out, nullptr);
    else
        host.out << "wrote " << request.out << '\n';
    return 0;
}

ResaveRequest parseResaveArgs(const std::vector<std::string>& words)
{
    std::vector<std::string> files;
    bool json = false;
    args::read(words, args::withWords({args::flag("--json", json)}, files));
    args::files("resave", files, 2, "the file to open and the file to write");
    return {.in = files[0], .out = files[1], .json = json};
}

int runResave(const ResaveRequest& request, const HostRun& host)
{
    HostSystem system;
    system.openProject(request.in);
    system.saveProject(request.out);
    // Passing the input name adds "sourceFile" to the JSON; `new` passes null and the key is left
    // out.
    if (request.json)
        printWrittenJson(host.out, request.out, &request.in);
    else
        host.out << "wrote " << request.out << '\n';
    return 0;
}
