/*
 * Keeps a printer's device context and answers which settings, output file and caps are in force.
 * A printer built with a fixed set-up uses that and its own file; any other asks the settings
 * object on each call, or falls back to defaults without one. The document calls and GetDeviceCaps
 * reach these answers through the context's pointer back to the printer.
 */
#include <printer/PrinterE.h>
#include <printer/TPrinter.h>

#include <prefstore/Settings.h>

#include "DeviceContext.h"

HDC TPrinterCanvas::Handle()
{
    return printer.Handle();
}

TPrinter::TPrinter()
    : Canvas(&canvas_), dc_(std::make_unique<DeviceContext>()), canvas_(*this)
{
    dc_->printer = this;
}

TPrinter::TPrinter(const PrinterSettings& setUp, std::string outputFile) : TPrinter()
{
    fixedSetUp_ = setUp;
    fixedOutputFile_ = std::move(outputFile);
}

TPrinter::~TPrinter()
{
    // A document still in progress is discarded, not completed.
    Abort();
}

HDC TPrinter::Handle()
{
    return dc_.get();
}

int TPrinter::PrinterIndex() const
{
    return 0;
}

void TPrinter::SetPrinterIndex(int index)
{
    // There is one printer, index 0; -1 is accepted as well, and neither changes anything.
    if (index != -1 && index != 0)
        throw PrinterE("Printer selected is not valid");
}

void TPrinter::GetPrinter(std::string& device, std::string& driver, std::string& port, HGLOBAL& deviceMode)
{
    device = DeviceName;
    driver = DriverName;
    port = OutputFile();
    devMode_ = makeDevMode(CurrentSettings(), DeviceName);
    // Points at the printer's own member, which the next call overwrites. The caller must not pass
    // it to GlobalFree or GlobalSize, as it has no size header.
    deviceMode = &devMode_;
}

PrinterSettings TPrinter::CurrentSettings() const
{
    if (fixedSetUp_)
        return *fixedSetUp_;
    return settings ? settings->printer() : PrinterSettings();
}

std::string TPrinter::OutputFile() const
{
    // Decided by the fixed set-up and not by the file name, so the name given with it is used even
    // when empty.
    if (fixedSetUp_)
        return fixedOutputFile_;
    return settings ? settings->printerOutputFile() : std::string(PrinterSettings::defaultOutputName);
}

DeviceCaps TPrinter::Caps() const
{
    return testCaps_ ? *testCaps_ : deviceCapsFor(CurrentSettings());
}

void TPrinter::SetDeviceCapsForTesting(std::optional<DeviceCaps> caps)
{
    testCaps_ = caps;
}

TPrinter* Printer()
{
    // Created on the first call and shared by all callers, who must not delete it.
    static TPrinter printer;
    return &printer;
}
