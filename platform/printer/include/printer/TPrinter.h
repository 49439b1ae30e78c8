#pragma once

#include <printer/DevMode.h>
#include <printer/DeviceCaps.h>

#include <prefstore/PrinterSettings.h>

#include <memory>
#include <optional>
#include <string>

// A handle to a block of memory that the printer object owns.
using HGLOBAL = void*;

// The printer: the one device print-outs are laid out for and, later, printed on. There is no
// real printer; a print job becomes a PDF file (the settings store's output file), and the
// device's answers follow the settings store's printer set-up. GUI thread only.
class TPrinter {
public:
    static constexpr const char* DeviceName = "Plenaro PDF printer";
    static constexpr const char* DriverName = "Plenaro";

    TPrinter();
    ~TPrinter();
    TPrinter(const TPrinter&) = delete;
    TPrinter& operator=(const TPrinter&) = delete;

    // The document title of the next print job.
    std::string Title;

    // The printer's device context, for GetDeviceCaps; the same for the printer's lifetime.
    HDC Handle();

    // There is one printer, index 0; -1 (the default printer) selects it too. Any other index
    // throws PrinterE "Printer selected is not valid".
    int PrinterIndex() const;
    void SetPrinterIndex(int index);

    // The current printer: device name, driver, port (the output file) and a handle to its
    // device-mode record (a DEVMODE), which the printer owns and rebuilds at the next call.
    void GetPrinter(std::string& device, std::string& driver, std::string& port, HGLOBAL& deviceMode);

    // The set-up of the settings store's global `settings`; the defaults while there is none.
    PrinterSettings CurrentSettings() const;
    // What GetDeviceCaps answers: the test caps when set, else deviceCapsFor(CurrentSettings()).
    DeviceCaps Caps() const;

    // Test seam: the device answers `caps` (the set-up and device mode stay as they are) until
    // the caps are cleared with nothing.
    void SetDeviceCapsForTesting(std::optional<DeviceCaps> caps);

private:
    std::unique_ptr<DeviceContext> dc_;
    DEVMODE devMode_{};
    std::optional<DeviceCaps> testCaps_;
};

// The one printer object.
TPrinter* Printer();
