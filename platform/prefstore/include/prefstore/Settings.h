#pragma once

#include <prefstore/PrinterSettings.h>

#include <array>
#include <filesystem>
#include <string>

// The program's preferences: the working folder, where its icons, schemas and the acoustic data
// files of each cabinet type are, the temporary folder, the rigging detail program, the main
// window's placement and the printer's set-up.
class Settings {
public:
    // Callers read these strings by their position in this declaration, counted from 0. Never
    // insert, remove or reorder one; new strings go after the last. The positions callers fix are
    // 0 to 3, the data files 6, 8, 10, 12, 14, 16 and 19 to 23; the others are this library's
    // choice, and the "<Type>IconFile" strings are what the cabinets build from iconDir. Only
    // tempDir, detailProgram and the window placement are saved; the paths derived from the
    // folders are computed anew at every start, so moving the data folder needs no edit.
    std::string workingDir;    // 0: holds "Data" (the data folder) and "TmpDir" (spool files)
    std::string iconDir;       // 1: 3D icon files "<Type>Icon.xml"
    std::string tempDir;       // 2: temporary folder (rigging description files)
    std::string detailProgram; // 3: rigging detail program; empty when none is set
    std::string dataDir;       // 4
    std::string schemaDir;     // 5: "PlenaroPrj.xsd"
    std::string q4nDataFile;   // 6
    std::string q4nIconFile;   // 7
    std::string q4nmDataFile;  // 8
    std::string q4nmIconFile;  // 9
    std::string q4ncDataFile;  // 10
    std::string q4ncIconFile;  // 11
    std::string q4ndDataFile;  // 12
    std::string q4ndIconFile;  // 13
    std::string q4nmdDataFile; // 14
    std::string q4nmdIconFile; // 15
    std::string q4ncdDataFile; // 16
    std::string q4ncdIconFile; // 17
    std::string q4nbIconFile;  // 18
    std::string q4nbDataFile1; // 19: file indexes 0 and 1
    std::string q4nbDataFile2; // 20
    std::string q4nbDataFile3; // 21
    std::string q4nbDataFile4; // 22
    std::string q4nbDataFile5; // 23
    std::string patchConfDir;  // 24: predefined configurations and channel definitions

    static constexpr int stringCount = 25;

    // Values from the data folder and the configuration folder (see prefstore/Locations.h; an
    // empty path takes the environment or the default). Unless `defaultsOnly`, the saved
    // settings are loaded over the defaults. Prepares the working folder (<config>/work): creates
    // it and its "TmpDir" and links its "Data" to the data folder, because callers find the
    // project schema as workingDir + "/Data/xsds/PlenaroPrj.xsd"; a real "Data" folder the user
    // put there is left alone. A failure there does not stop the program: it is kept in lastError().
    explicit Settings(bool defaultsOnly, std::filesystem::path configFolder = {},
                      std::filesystem::path dataFolder = {});
    Settings(const Settings&) = delete;
    Settings& operator=(const Settings&) = delete;
    ~Settings();

    // The public string at `position` (0 to stringCount - 1); throws std::out_of_range otherwise.
    const std::string& stringAt(int position) const;
    std::string& stringAt(int position);

    // The five integers of the main window's placement, in the host's order and meaning.
    // Setting them saves the settings at once (throws PrefStoreE when that fails).
    void setMainWinAtribs(int a1, int a2, int a3, int a4, int a5);
    void getMainWinAtribs(int& a1, int& a2, int& a3, int& a4, int& a5) const;

    // The printer's set-up (defaults: A4, portrait, 1 copy, 600 dpi, colour, no destination).
    const PrinterSettings& printer() const { return printer_; }
    // Takes a new set-up for this run; save() keeps it. Throws PrefStoreE naming the setting
    // that is out of range, and then keeps the old set-up.
    void setPrinter(const PrinterSettings& printer);
    // Where a print job's file goes: the set output file (a relative one inside the working
    // folder), else PrinterSettings::defaultOutputName in the working folder.
    std::string printerOutputFile() const;

    enum class LoadResult { Loaded, NoFile, Unreadable };

    // Resets the saved values (temporary folder, detail program, window placement) to their
    // defaults, then reads settingsFile() over them. An unreadable file (not well formed, another
    // root element, an attribute that is not a whole number, a DOCTYPE, more than 64 MiB) changes
    // nothing, is left untouched and is described in lastError(); elements this version does not
    // know are skipped, and an empty temporary folder in the file keeps the default.
    LoadResult load();

    // Writes the saved values to settingsFile() atomically; throws PrefStoreE on failure, leaving
    // the old file as it was. A file that load() found unreadable is first kept aside as
    // "settings.xml.unreadable".
    void save();

    const std::filesystem::path& configFolder() const { return configFolder_; }
    std::filesystem::path settingsFile() const { return configFolder_ / "settings.xml"; }

    // The last problem met while preparing the folders or loading; empty when there was none.
    const std::string& lastError() const { return lastError_; }

private:
    void setDefaults();
    void prepareWorkingDir();

    std::filesystem::path configFolder_;
    std::array<int, 5> mainWin_{};
    PrinterSettings printer_;
    std::string lastError_;
    bool fileUnreadable_ = false;
};

// The program's one Settings object; null until the presenter core creates it.
extern Settings* settings;
