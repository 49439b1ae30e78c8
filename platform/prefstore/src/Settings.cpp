/*
 * Holds the program's settings: paths derived from the configuration and data folders, and the
 * values kept in an XML file. Construction works out the paths, sets defaults, prepares the
 * working folder and then, unless only defaults are wanted, loads the file. Loading reads
 * everything before it takes anything and falls back to the defaults when the file is bad; a flag
 * then makes the next save put that file aside first. Only the temporary folder, detail program,
 * window placement and printer are saved, while the other paths are worked out anew each time.
 */
#include <prefstore/Settings.h>

#include <prefstore/AtomicFile.h>
#include <prefstore/Locations.h>
#include <prefstore/PrefStoreE.h>

#include "XmlSupport.h"

#include <cerrno>
#include <charconv>
#include <cstddef>
#include <stdexcept>
#include <system_error>

#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace prefstore;

Settings* settings = nullptr;

// settings.xml:
//   <PlenaroSettings Version="1">
//     <TemporaryDirectory Path="/home/ana/.config/plenaro/work/TmpDir"/>
//     <DetailProgram Path="/opt/rigging/detail"/>
//     <MainWindow Left="0" Top="0" Width="1024" Height="768" State="0"/>
//   </PlenaroSettings>

namespace {

// The public strings with the positions by which callers read them. The checks below fail the
// build when the declaration in Settings.h drifts from this list.
#define PREFSTORE_SETTINGS_STRINGS(X)                                                             \
    X(workingDir, 0) X(iconDir, 1) X(tempDir, 2) X(detailProgram, 3) X(dataDir, 4)                \
    X(schemaDir, 5) X(q4nDataFile, 6) X(q4nIconFile, 7) X(q4nmDataFile, 8) X(q4nmIconFile, 9)     \
    X(q4ncDataFile, 10) X(q4ncIconFile, 11) X(q4ndDataFile, 12) X(q4ndIconFile, 13)               \
    X(q4nmdDataFile, 14) X(q4nmdIconFile, 15) X(q4ncdDataFile, 16) X(q4ncdIconFile, 17)           \
    X(q4nbIconFile, 18) X(q4nbDataFile1, 19) X(q4nbDataFile2, 20) X(q4nbDataFile3, 21)            \
    X(q4nbDataFile4, 22) X(q4nbDataFile5, 23) X(patchConfDir, 24)

// The list is expanded twice, here into member pointers and below into layout checks, so both
// always cover the same strings.
#define PREFSTORE_MEMBER(member, position) &Settings::member,
// The rows must stay in ascending order: this array goes by their order and ignores the number,
// which only the offset check reads.
constexpr std::string Settings::* stringMembers[] = {PREFSTORE_SETTINGS_STRINGS(PREFSTORE_MEMBER)};
#undef PREFSTORE_MEMBER
// Stops the build when a string is counted in the class but absent from the list, or the other way
// round.
static_assert(std::size(stringMembers) == Settings::stringCount);

// Settings is not standard-layout (it has private members), but it has no bases and no virtual
// functions, so GCC lays its members out in declaration order and offsetof is reliable.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
#define PREFSTORE_CHECK(member, position)                                                         \
    static_assert(offsetof(Settings, member)                                                      \
                      == offsetof(Settings, workingDir) + (position) * sizeof(std::string),       \
                  "Settings::" #member " must be public string " #position);
// tempDir, for example, has position 2 and must lie two string sizes after workingDir. A member
// inserted before it would shift it and stop the build.
PREFSTORE_SETTINGS_STRINGS(PREFSTORE_CHECK)
#undef PREFSTORE_CHECK
#pragma GCC diagnostic pop

constexpr std::array<int, 5> defaultMainWin{0, 0, 1024, 768, 0};
// Same order as the five numbers of the window placement; reading and saving both pair name and
// value by index.
const char* const mainWinNames[] = {"Left", "Top", "Width", "Height", "State"};

// Gives no value for empty text, trailing characters or a number that does not fit an int, so
// "768" is read and "768px" is not.
std::optional<int> parseInt(const std::string& text)
{
    int value = 0;
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end || text.empty())
        return std::nullopt;
    return value;
}

// What a settings file holds, read in full before any of it is taken.
struct SavedValues {
    // A value left unset means that its element was absent, and load then keeps the default.
    std::optional<std::string> tempDir;
    std::optional<std::string> detailProgram;
    std::optional<std::array<int, 5>> mainWin;
    std::optional<PrinterSettings> printer;
};

// The "Printer" element. An attribute left out keeps its default, so a file written before a
// setting existed still loads; a value outside the setting's range makes the file unreadable, as
// any other bad value does.
PrinterSettings readPrinter(const xmlNode* node, const fs::path& file)
{
    PrinterSettings printer;
    if (std::optional<std::string> text = textAttribute(node, "OutputFile", file))
        printer.outputFile = *text;
    if (std::optional<std::string> text = textAttribute(node, "Destination", file))
        printer.destination = *text;
    // The parsers know neither the file nor the element, so the position is put in front of their
    // message here. The two texts above are read outside the block because textAttribute is handed
    // the file itself.
    try {
        if (std::optional<std::string> text = attribute(node, "Paper"))
            printer.paper = parsePaper(*text);
        if (std::optional<std::string> text = attribute(node, "Orientation"))
            printer.landscape = parseOrientation(*text);
        if (std::optional<std::string> text = attribute(node, "Copies"))
            printer.copies = parseCopies(*text);
        if (std::optional<std::string> text = attribute(node, "Resolution"))
            printer.dpi = parseResolution(*text);
        if (std::optional<std::string> text = attribute(node, "Colour"))
            printer.colour = parseColourMode(*text);
        // The parsers have covered the other values, but the output file and destination have had
        // no check of content yet. A destination with a space in it is refused here, for instance.
        checkPrinterSettings(printer);
    } catch (const PrefStoreE& e) {
        throw PrefStoreE(where(file, node) + e.what());
    }
    return printer;
}

// Returns everything the file holds or throws, so the caller never sees values from a file that
// turns out to be bad further down.
SavedValues readSavedValues(const std::string& bytes, const fs::path& file)
{
    XmlDocPtr doc = parseXml(bytes, file);
    xmlNode* root = xmlDocGetRootElement(doc.get());
    if (!xmlIsElement(root, "PlenaroSettings"))
        throw PrefStoreE(where(file, root) + "the root element must be \"PlenaroSettings\".");
    SavedValues values;
    // Elements this version does not know are passed over, so a newer file still loads.
    for (xmlNode* node : XmlElements(root)) {
        // Testing that the value is still unset makes the first element of each name count. A
        // second one matches no branch and is passed over like an unknown element.
        if (xmlIsElement(node, "TemporaryDirectory") && !values.tempDir) {
            values.tempDir = textAttribute(node, "Path", file);
            if (!values.tempDir)
                throw PrefStoreE(where(file, node) + "\"Path\" is missing.");
        } else if (xmlIsElement(node, "DetailProgram") && !values.detailProgram) {
            values.detailProgram = textAttribute(node, "Path", file);
            if (!values.detailProgram)
                throw PrefStoreE(where(file, node) + "\"Path\" is missing.");
        } else if (xmlIsElement(node, "MainWindow") && !values.mainWin) {
            // Unlike the printer's attributes, these have no defaults of their own: all five must
            // be there. A missing one and a malformed one give the same message.
            std::array<int, 5> placement{};
            for (std::size_t i = 0; i < placement.size(); ++i) {
                std::optional<std::string> text = attribute(node, mainWinNames[i]);
                std::optional<int> number = text ? parseInt(*text) : std::nullopt;
                if (!number)
                    throw PrefStoreE(where(file, node) + "\"" + mainWinNames[i]
                                     + "\" must be a whole number.");
                placement[i] = *number;
            }
            values.mainWin = placement;
        } else if (xmlIsElement(node, "Printer") && !values.printer) {
            values.printer = readPrinter(node, file);
        }
    }
    return values;
}

} // namespace

Settings::Settings(bool defaultsOnly, fs::path configFolder, fs::path dataFolder)
    : configFolder_(prefstore::configFolder(configFolder))
{
    const std::string data = prefstore::dataFolder(dataFolder).string();
    workingDir = (configFolder_ / "work").string();
    iconDir = data + "/icons";
    dataDir = data;
    schemaDir = data + "/xsds";
    patchConfDir = data + "/patchconfs";
    const std::string acoustics = data + "/acoustics/";
    q4nDataFile = acoustics + "Q4N.dat";
    q4nmDataFile = acoustics + "Q4NM.dat";
    q4ncDataFile = acoustics + "Q4NC.dat";
    q4ndDataFile = acoustics + "Q4ND.dat";
    q4nmdDataFile = acoustics + "Q4NMD.dat";
    q4ncdDataFile = acoustics + "Q4NCD.dat";
    q4nbDataFile1 = acoustics + "Q4NB_1.dat";
    q4nbDataFile2 = acoustics + "Q4NB_2.dat";
    q4nbDataFile3 = acoustics + "Q4NB_3.dat";
    q4nbDataFile4 = acoustics + "Q4NB_4.dat";
    q4nbDataFile5 = acoustics + "Q4NB_5.dat";
    // The same paths the cabinets build from the icon folder.
    q4nIconFile = iconDir + "/Q4NIcon.xml";
    q4nmIconFile = iconDir + "/Q4NMIcon.xml";
    q4ncIconFile = iconDir + "/Q4NCIcon.xml";
    q4ndIconFile = iconDir + "/Q4NDIcon.xml";
    q4nmdIconFile = iconDir + "/Q4NMDIcon.xml";
    q4ncdIconFile = iconDir + "/Q4NCDIcon.xml";
    q4nbIconFile = iconDir + "/Q4NBIcon.xml";
    // The order matters. setDefaults builds on workingDir, and prepareWorkingDir needs both
    // workingDir and dataDir, so the paths are set before. load comes last because it puts the
    // saved values over the defaults.
    setDefaults();
    prepareWorkingDir();
    if (!defaultsOnly)
        load();
}

Settings::~Settings() = default;

// Reads a public string by its position, 0 being workingDir and 24 patchConfDir. A position
// outside the range throws std::out_of_range.
const std::string& Settings::stringAt(int position) const
{
    if (position < 0 || position >= stringCount)
        throw std::out_of_range("Settings has no string at position " + std::to_string(position)
                                + " (0 to " + std::to_string(stringCount - 1) + ").");
    return this->*stringMembers[position];
}

std::string& Settings::stringAt(int position)
{
    // Goes through the const overload so that the range check exists once. Taking the const away
    // again is allowed here, as this overload is reached through a Settings that is not const.
    return const_cast<std::string&>(static_cast<const Settings&>(*this).stringAt(position));
}

// Writes the file at once, and with it whatever else has changed in the saved settings. If saving
// throws, the new placement still stays in memory.
void Settings::setMainWinAtribs(int a1, int a2, int a3, int a4, int a5)
{
    mainWin_ = {a1, a2, a3, a4, a5};
    save();
}

void Settings::getMainWinAtribs(int& a1, int& a2, int& a3, int& a4, int& a5) const
{
    a1 = mainWin_[0];
    a2 = mainWin_[1];
    a3 = mainWin_[2];
    a4 = mainWin_[3];
    a5 = mainWin_[4];
}

// The check comes first, so refused settings leave the old ones in place. Nothing is written here;
// the change reaches the file with the next save.
void Settings::setPrinter(const PrinterSettings& printer)
{
    checkPrinterSettings(printer);
    printer_ = printer;
}

// With workingDir "/w", an empty setting gives the default name inside "/w", "plots/a" gives
// "/w/plots/a", and an absolute path comes back unchanged.
std::string Settings::printerOutputFile() const
{
    if (printer_.outputFile.empty())
        return workingDir + "/" + PrinterSettings::defaultOutputName;
    const fs::path chosen(printer_.outputFile);
    return chosen.is_absolute() ? printer_.outputFile : (fs::path(workingDir) / chosen).string();
}

// Resets just the values that the settings file can hold and leaves the derived paths alone.
// workingDir must already be set, because the temporary folder is placed inside it.
void Settings::setDefaults()
{
    tempDir = workingDir + "/TmpDir";
    detailProgram.clear();
    mainWin_ = defaultMainWin;
    printer_ = PrinterSettings();
}

// A folder that cannot be made does not throw: the reason goes into lastError_ and construction
// carries on.
void Settings::prepareWorkingDir()
{
    // The project schema is found as workingDir + "/Data/xsds/...", and print spooling writes
    // into workingDir + "/TmpDir" without creating it.
    std::error_code ec;
    const fs::path work(workingDir);
    // An existing folder is no error for this call. mkdir is used for the spool folder because it
    // takes the mode along, so a new one is closed to others from its first moment.
    fs::create_directories(work, ec);
    // The spool folder holds the user's print pages: only the user may enter or write it.
    if (!ec && ::mkdir((work / "TmpDir").c_str(), 0700) != 0 && errno != EEXIST)
        ec = std::error_code(errno, std::generic_category());
    if (ec) {
        lastError_ = "Cannot create the working folder \"" + workingDir + "\": " + ec.message() + ".";
        return;
    }
    const fs::path link = work / "Data";
    // symlink_status looks at the link itself. A link whose target is gone therefore still counts
    // as a link and gets replaced, where following it would report that nothing is there.
    fs::file_status status = fs::symlink_status(link, ec);
    if (fs::exists(status) && !fs::is_symlink(status)) {
        // A real folder put there by the user wins over the data folder.
        return;
    }
    // The target is compared as it is written in the link, so a link that spells the same folder
    // differently is made again.
    if (fs::is_symlink(status) && fs::read_symlink(link, ec) == fs::path(dataDir) && !ec)
        return;
    // Replace a link to another data folder in one step, so "Data" is never missing.
    fs::path fresh = link;
    // The process number keeps two running programs from using the same temporary name; process
    // 4711 makes "Data.tmp.4711".
    fresh += ".tmp." + std::to_string(::getpid());
    // A leftover with the same number from an earlier run would make creating the link fail.
    fs::remove(fresh, ec);
    fs::create_directory_symlink(dataDir, fresh, ec);
    // Renaming onto an existing link replaces the link, not the folder it points at.
    if (!ec)
        fs::rename(fresh, link, ec);
    if (ec) {
        fs::remove(fresh, ec);
        lastError_ = "Cannot link \"" + link.string() + "\" to the data folder \"" + dataDir
            + "\": " + ec.message() + ".";
    }
}

// May be called again to read the file anew. The result tells apart a file that is absent, one
// that cannot be used and one that was taken.
Settings::LoadResult Settings::load()
{
    const fs::path file = settingsFile();
    SavedValues values;
    try {
        std::optional<std::string> bytes = readWholeFile(file);
        if (!bytes) {
            // The first run has no file, which is no failure: the defaults apply and no message is
            // set.
            setDefaults();
            fileUnreadable_ = false;
            return LoadResult::NoFile;
        }
        values = readSavedValues(*bytes, file);
    } catch (const PrefStoreE& e) {
        // The user's file stays as it is; the program runs on the defaults.
        setDefaults();
        // save looks at this flag and puts the user's file aside before it writes its own.
        fileUnreadable_ = true;
        lastError_ = std::string(e.what()) + " The default settings are used.";
        return LoadResult::Unreadable;
    }
    // Starting from the defaults means that an element absent from the file falls back to its
    // default instead of keeping a value from before the call.
    setDefaults();
    fileUnreadable_ = false;
    // An empty temporary folder would put the rigging files into the root folder.
    if (values.tempDir && !values.tempDir->empty())
        tempDir = *values.tempDir;
    // An empty path is taken here, unlike for the temporary folder, since empty is also the
    // default of this setting.
    if (values.detailProgram)
        detailProgram = *values.detailProgram;
    if (values.mainWin)
        mainWin_ = *values.mainWin;
    if (values.printer)
        printer_ = *values.printer;
    return LoadResult::Loaded;
}

// Builds the document and turns it into bytes before it touches the disk, so a failure up to there
// leaves the existing file alone. Errors are thrown to the caller.
void Settings::save()
{
    XmlDocPtr doc = newXmlDoc("PlenaroSettings");
    xmlNode* root = xmlDocGetRootElement(doc.get());
    xmlSetProp(root, BAD_CAST "Version", BAD_CAST "1");
    xmlNode* temp = xmlNewChild(root, nullptr, BAD_CAST "TemporaryDirectory", nullptr);
    xmlNode* detail = xmlNewChild(root, nullptr, BAD_CAST "DetailProgram", nullptr);
    xmlNode* window = xmlNewChild(root, nullptr, BAD_CAST "MainWindow", nullptr);
    xmlNode* printer = xmlNewChild(root, nullptr, BAD_CAST "Printer", nullptr);
    // xmlNewChild returns null when it fails, so the four results are tested together before the
    // first is used.
    if (!temp || !detail || !window || !printer)
        throw PrefStoreE("Cannot build the settings document: out of memory.");
    setTextAttribute(temp, "Path", tempDir);
    setTextAttribute(detail, "Path", detailProgram);
    // The temporary string lives until the call has returned, and xmlSetProp makes its own copy.
    for (std::size_t i = 0; i < mainWin_.size(); ++i)
        xmlSetProp(window, BAD_CAST mainWinNames[i], BAD_CAST std::to_string(mainWin_[i]).c_str());
    // The words written from here on must be ones that the parsers in readPrinter accept, or the
    // next load would refuse the program's own file.
    xmlSetProp(printer, BAD_CAST "Paper", BAD_CAST paperName(printer_.paper));
    xmlSetProp(printer, BAD_CAST "Orientation", BAD_CAST(printer_.landscape ? "Landscape" : "Portrait"));
    xmlSetProp(printer, BAD_CAST "Copies", BAD_CAST std::to_string(printer_.copies).c_str());
    xmlSetProp(printer, BAD_CAST "Resolution", BAD_CAST std::to_string(printer_.dpi).c_str());
    xmlSetProp(printer, BAD_CAST "Colour", BAD_CAST(printer_.colour ? "Colour" : "Grey"));
    setTextAttribute(printer, "OutputFile", printer_.outputFile);
    setTextAttribute(printer, "Destination", printer_.destination);
    const std::string bytes = serializeXml(doc.get());

    const fs::path file = settingsFile();
    // The last load could not use this file, so it may hold settings the user wants to rescue and
    // must not simply be overwritten. symlink_status also finds a link whose target is missing.
    if (fileUnreadable_) {
        std::error_code ec;
        if (fs::exists(fs::symlink_status(file, ec)))
            keepAside(file);
        // Cleared only after the file has been put aside: if that throws, the flag stays set and
        // the next save tries again.
        fileUnreadable_ = false;
    }
    writeFileAtomically(file, bytes);
}
