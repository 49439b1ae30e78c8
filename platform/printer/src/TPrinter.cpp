#include <printer/PrinterE.h>
#include <printer/TPrinter.h>

#include <prefstore/Settings.h>

#include "DeviceContext.h"

TPrinter::TPrinter() : dc_(std::make_unique<DeviceContext>())
{
    dc_->printer = this;
}

TPrinter::~TPrinter() = default;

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
    if (index != -1 && index != 0)
        throw PrinterE("Printer selected is not valid");
}

void TPrinter::GetPrinter(std::string& device, std::string& driver, std::string& port, HGLOBAL& deviceMode)
{
    device = DeviceName;
    driver = DriverName;
    port = settings ? settings->printerOutputFile() : std::string(PrinterSettings::defaultOutputName);
    devMode_ = makeDevMode(CurrentSettings(), DeviceName);
    deviceMode = &devMode_;
}

PrinterSettings TPrinter::CurrentSettings() const
{
    return settings ? settings->printer() : PrinterSettings();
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
    static TPrinter printer;
    return &printer;
}
