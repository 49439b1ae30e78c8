#pragma once

#include <printer/DevMode.h>
#include <printer/DeviceCaps.h>
#include <printer/GlobalMemory.h>

#include <prefstore/PrinterSettings.h>

#include <memory>
#include <optional>
#include <string>

class TPrinter;

// The printer's canvas as a print job sees it: its device context.
class TPrinterCanvas {
public:
    explicit TPrinterCanvas(TPrinter& printer) : printer(printer) {}
    HDC Handle();
    // Forgets drawing objects chosen on the context; this printer caches none.
    void Refresh() {}

private:
    TPrinter& printer;
};

// A printer: the device print-outs are laid out for and printed on. There is no real printer; a
// print job becomes one PDF file, and the device's answers follow a printer set-up.
//
// Printer() is the one printer of the GUI thread: it follows the settings store's set-up and
// prints to the store's output file. A print job's thread opens a connection of its own (the
// constructor with a set-up), which answers for that set-up and file only and never reads the
// store, so no printer object is shared between threads.
class TPrinter {
public:
    static constexpr const char* DeviceName = "Plenaro PDF printer";
    static constexpr const char* DriverName = "Plenaro";

    // The settings store's printer.
    TPrinter();
    // A connection set up once and for all, printing to `outputFile`.
    TPrinter(const PrinterSettings& setUp, std::string outputFile);
    // Drops a document still open: its output file stays as it was.
    ~TPrinter();
    TPrinter(const TPrinter&) = delete;
    TPrinter& operator=(const TPrinter&) = delete;

    // The document title of the next print job: the PDF's title.
    std::string Title;

    // The printer's device context, for GetDeviceCaps and the page calls; the same for the
    // printer's lifetime.
    HDC Handle();
    TPrinterCanvas* const Canvas;

    // There is one printer, index 0; -1 (the default printer) selects it too. Any other index
    // throws PrinterE "Printer selected is not valid".
    int PrinterIndex() const;
    void SetPrinterIndex(int index);

    // The current printer: device name, driver, port (the output file) and a handle to its
    // device-mode record (a DEVMODE), which the printer owns and rebuilds at the next call.
    void GetPrinter(std::string& device, std::string& driver, std::string& port, HGLOBAL& deviceMode);

    // The set-up: a connection's own, else the one of the settings store's global `settings`, the
    // defaults while there is none.
    PrinterSettings CurrentSettings() const;
    // Where a document goes: a connection's file, else the store's output file.
    std::string OutputFile() const;
    // What GetDeviceCaps answers: the test caps when set, else deviceCapsFor(CurrentSettings()).
    DeviceCaps Caps() const;

    // Begins a document: a PDF titled Title, written through the shared atomic writer so that the
    // output file is replaced only when EndDoc succeeds. Pages come from StartPage and EndPage on
    // Handle(), each of the paper's exact size in points, in its orientation. Throws PrinterE
    // with the reason when the file cannot be begun or a document is already open.
    void BeginDoc();
    // Ends the open page, finishes the PDF and puts it in place of the output file. Throws
    // PrinterE with the reason (the output file then stays as it was).
    void EndDoc();
    // Drops the document; the output file stays as it was.
    void Abort();
    // True from BeginDoc to EndDoc or Abort.
    bool Printing() const;

    // Test seam: the device answers `caps` (the set-up and device mode stay as they are) until
    // the caps are cleared with nothing.
    void SetDeviceCapsForTesting(std::optional<DeviceCaps> caps);

private:
    std::unique_ptr<DeviceContext> dc_;
    TPrinterCanvas canvas_;
    DEVMODE devMode_{};
    std::optional<DeviceCaps> testCaps_;
    std::optional<PrinterSettings> fixedSetUp_;
    std::string fixedOutputFile_;
};

// The one printer object of the GUI thread.
TPrinter* Printer();
