/*
 * Recalculates a project's rigging and prints the verdicts as text or JSON. The project is opened
 * into the global `venue`, which the recalculation and the printing then share, so the order of
 * those steps matters.
 */
#include "RiggingCommand.h"

#include "shared/CommandArgs.h"
#include "shared/HostSystem.h"
#include "reports/RiggingReport.h"

#include <modelcore/Venue.h>

RiggingRequest parseRiggingArgs(const std::vector<std::string>& words)
{
    RiggingRequest request;
    std::vector<std::string> files;
    // Held as text until the file count has been checked, so a missing file is reported before a
    // bad force. Without the option the request's force stays empty.
    std::optional<std::string> force;
    args::read(words, args::withWords({args::flag("--json", request.json),
                                       args::value("--force", [&force](const std::string& v) { force = v; })},
                                      files));
    args::files("rigging", files, 1, "a project file");
    request.projectFile = files[0];
    if (force)
        request.force = args::force("--force", *force);
    return request;
}

int runRigging(const RiggingRequest& request, const HostRun& host)
{
    HostSystem system;
    system.openProject(request.projectFile);
    const MechVerdicts verdicts = recalculateRigging(*venue, request.force);
    if (request.json)
        printRiggingJson(*venue, verdicts, host.out);
    else
        printRigging(*venue, verdicts, host.out);
    return 0;
}
