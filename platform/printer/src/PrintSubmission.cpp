#include <printer/PrintSubmission.h>
#include <printer/PrinterE.h>

#include <cups/cups.h>

void submitPrintFile(const std::string& file, const std::string& destination, const std::string& title)
{
    // The copies are pages of the file already; the queue prints it once.
    const int job = cupsPrintFile(destination.c_str(), file.c_str(), title.c_str(), 0, nullptr);
    if (job <= 0) {
        const char* reason = cupsLastErrorString();
        throw PrinterE(reason && *reason ? reason : "the print system did not take the job");
    }
}
