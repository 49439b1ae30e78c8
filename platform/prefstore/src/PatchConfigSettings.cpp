/*
 * Serves patch configurations from XML: fixed entries from files in the data folder, and a library
 * of the user's own that can also be saved to. A data file is parsed at its first request and
 * cached by kind and name; the library is parsed once and then kept as the live document. Nodes
 * handed out point into these documents, so they belong to the store and callers must not free
 * them. Saving changes the library tree first, then writes the whole file, and takes the change
 * back if the write fails.
 */
#include <prefstore/PatchConfigSettings.h>

#include <prefstore/AtomicFile.h>
#include <prefstore/Locations.h>
#include <prefstore/PrefStoreE.h>

#include "XmlSupport.h"

#include <charconv>
#include <map>
#include <optional>
#include <tuple>

namespace fs = std::filesystem;
using namespace prefstore;

PatchConfigSettings* patchConfigSettings = nullptr;

namespace {

// Module number, type, curvature and (for channel definitions only) section letter.
using Key = std::tuple<int, char, char, char>;

// The kind decides the element names, which cache is used and whether a section letter is read.
enum class Kind { PreDef, ChannelDef };

// The map is only an index: its nodes live inside doc and are freed with it, so the two must stay
// together.
struct DataFile {
    XmlDocPtr doc;
    std::map<Key, xmlNode*> entries;
};

// Index record for one library entry. classType and name together are unique, and element is not
// owned here, since the document frees it.
struct UserEntry {
    std::string classType;
    std::string name;
    xmlNode* element; // the "UserPatchConfiguration" element of the library document
};

const char* rootName(Kind kind)
{
    return kind == Kind::PreDef ? "PreDefPatchConfigurations" : "ChannelDefinitions";
}

const char* entryName(Kind kind)
{
    return kind == Kind::PreDef ? "PreDefPatchConfiguration" : "ChannelDefinition";
}

// The name of a node for a message. Text nodes carry the name "text" in libxml2, so stray text is
// reported under that word.
std::string quoted(const xmlNode* node)
{
    return "\"" + std::string(node->name ? reinterpret_cast<const char*>(node->name) : "") + "\"";
}

// Accepts a complete decimal number and nothing around it. from_chars skips no spaces and takes no
// plus sign, and comparing stop with end refuses trailing text: "12" gives 12, while "12a", " 12"
// and "" throw, as does a number too large for int.
int requiredInt(const xmlNode* node, const char* name, const fs::path& file)
{
    std::optional<std::string> text = attribute(node, name);
    if (!text)
        throw PrefStoreE(where(file, node) + "\"" + name + "\" is missing.");
    int value = 0;
    const char* end = text->data() + text->size();
    auto [stop, error] = std::from_chars(text->data(), end, value);
    if (text->empty() || error != std::errc() || stop != end)
        throw PrefStoreE(where(file, node) + "\"" + name + "\" must be a whole number, not \""
                         + *text + "\".");
    return value;
}

// The length is counted in bytes, so a letter that takes two bytes in UTF-8 is refused as well.
char requiredLetter(const xmlNode* node, const char* name, const fs::path& file)
{
    std::optional<std::string> text = attribute(node, name);
    if (!text)
        throw PrefStoreE(where(file, node) + "\"" + name + "\" is missing.");
    if (text->size() != 1)
        throw PrefStoreE(where(file, node) + "\"" + name + "\" must be one letter, not \"" + *text
                         + "\".");
    return (*text)[0];
}

// The only element child of `node`; null when it has none or several. Call after dropIgnorable.
xmlNode* onlyElementChild(xmlNode* node)
{
    xmlNode* found = nullptr;
    for (xmlNode* child = node->children; child; child = child->next) {
        // A child of another type, such as text, gives null too, even when there is exactly one
        // element beside it.
        if (child->type != XML_ELEMENT_NODE || found)
            return nullptr;
        found = child;
    }
    return found;
}

// Parses and indexes a whole data file or throws. One bad entry refuses the complete file, so the
// cache never holds half of one.
DataFile readDataFile(Kind kind, const std::string& bytes, const fs::path& file)
{
    DataFile result;
    result.doc = parseXml(bytes, file);
    xmlNode* root = xmlDocGetRootElement(result.doc.get());
    if (!xmlIsElement(root, rootName(kind)))
        throw PrefStoreE(where(file, root) + "the root element must be \"" + rootName(kind)
                         + "\", not " + quoted(root) + ".");
    // The nodes handed out are walked child by child: no stray text may sit among the elements.
    dropIgnorable(root, true, file);
    for (xmlNode* entry = root->children; entry; entry = entry->next) {
        if (!xmlIsElement(entry, entryName(kind)))
            throw PrefStoreE(where(file, entry) + quoted(entry) + " is not expected here; entries are \""
                             + entryName(kind) + "\".");
        // A predefined configuration has no section, so '\0' fills that place: ModNo 3, Type "A",
        // Curvature "B" gives (3, 'A', 'B', '\0'). getPreDefSetting must build its key in the same
        // way or nothing will match.
        Key key{requiredInt(entry, "ModNo", file), requiredLetter(entry, "Type", file),
                requiredLetter(entry, "Curvature", file),
                kind == Kind::ChannelDef ? requiredLetter(entry, "Section", file) : '\0'};
        // A predefined entry is handed out as it is; for a channel definition the entry is only a
        // wrapper, and the element inside it is what callers get.
        xmlNode* node = entry;
        if (kind == Kind::ChannelDef) {
            node = onlyElementChild(entry);
            if (!node)
                throw PrefStoreE(where(file, entry)
                                 + "a channel definition holds exactly one element, the channel.");
        }
        // emplace leaves an existing key alone and reports false, so a duplicate is refused
        // instead of silently losing to the first entry.
        if (!result.entries.emplace(key, node).second)
            throw PrefStoreE(where(file, entry) + "a second entry for the same ModNo, Type, Curvature"
                             + (kind == Kind::ChannelDef ? ", Section." : "."));
    }
    return result;
}

// A slash would let a name such as "../x" leave the folder, and a NUL would end the name early in
// the system call, so that the file opened would not be the one named.
void checkFileName(const std::string& file)
{
    // The name selects a file in the data folder and nothing else.
    if (file.empty() || file == "." || file == ".." || file.find('/') != std::string::npos
        || file.find('\0') != std::string::npos)
        throw PrefStoreE("\"" + file + "\" is not the name of a patch configuration data file.");
}

} // namespace

// The store's whole state. userEntries points into userDoc, so whoever replaces one must replace
// the other.
struct PatchConfigSettings::Impl {
    fs::path patchConfFolder;
    fs::path userFile;
    std::map<std::string, DataFile> preDefs;
    std::map<std::string, DataFile> channelDefs;
    XmlDocPtr userDoc; // null until the library has been read
    std::vector<UserEntry> userEntries;
    // Message of the latest failure to read a file. A later success does not clear it, so it is of
    // use only right after a failure.
    std::string lastError;

    // Finds the parsed file in the cache or reads it now. Null means that the file does not exist,
    // while one that is there but cannot be used throws. The pointer stays good while other files
    // are added, because std::map does not move its elements.
    const DataFile* dataFile(Kind kind, const std::string& file)
    {
        checkFileName(file);
        std::map<std::string, DataFile>& cache = kind == Kind::PreDef ? preDefs : channelDefs;
        if (auto found = cache.find(file); found != cache.end())
            return &found->second;
        const fs::path path = patchConfFolder / file;
        // A file that cannot be read is not remembered, so a mended file is taken next time.
        try {
            std::optional<std::string> bytes = readWholeFile(path);
            if (!bytes) {
                lastError = "\"" + path.string() + "\" does not exist.";
                return nullptr;
            }
            return &cache.emplace(file, readDataFile(kind, *bytes, path)).first->second;
        } catch (const PrefStoreE& e) {
            lastError = e.what();
            throw;
        }
    }

    // Null stands for a missing file as well as for a missing entry; only the missing file leaves
    // a message in lastError.
    xmlNode* lookup(Kind kind, const std::string& file, const Key& key)
    {
        const DataFile* data = dataFile(kind, file);
        if (!data)
            return nullptr;
        auto found = data->entries.find(key);
        return found == data->entries.end() ? nullptr : found->second;
    }

    // The library document, read from disk at first use. An unreadable library throws every
    // time it is asked for and is never written over.
    xmlNode* userLibrary()
    {
        if (userDoc)
            return xmlDocGetRootElement(userDoc.get());
        try {
            std::optional<std::string> bytes = readWholeFile(userFile);
            if (!bytes) {
                // No file counts as an empty library. It exists in memory only until the first
                // save writes it, and because userDoc is set from here on, the disk is not read
                // again.
                XmlDocPtr doc = newXmlDoc("UserPatchConfigurations");
                xmlSetProp(xmlDocGetRootElement(doc.get()), BAD_CAST "Version", BAD_CAST "1");
                userDoc = std::move(doc);
                userEntries.clear();
                return xmlDocGetRootElement(userDoc.get());
            }
            readUserLibrary(*bytes);
        } catch (const PrefStoreE& e) {
            lastError = std::string(e.what())
                + " The user-defined patch configurations are not available until the file is "
                  "mended or removed; it was left as it was.";
            throw PrefStoreE(lastError);
        }
        return xmlDocGetRootElement(userDoc.get());
    }

    // Works on locals and hands both over at the very end. If anything throws before that, userDoc
    // stays null, and the next request reads the file afresh.
    void readUserLibrary(const std::string& bytes)
    {
        XmlDocPtr doc = parseXml(bytes, userFile);
        xmlNode* root = xmlDocGetRootElement(doc.get());
        if (!xmlIsElement(root, "UserPatchConfigurations"))
            throw PrefStoreE(where(userFile, root)
                             + "the root element must be \"UserPatchConfigurations\", not "
                             + quoted(root) + ".");
        // Only the indentation that saving adds goes; text of the configurations stays.
        dropIgnorable(root, false, userFile);
        std::vector<UserEntry> entries;
        for (xmlNode* entry = root->children; entry; entry = entry->next) {
            if (!xmlIsElement(entry, "UserPatchConfiguration"))
                throw PrefStoreE(where(userFile, entry)
                                 + "only \"UserPatchConfiguration\" elements are expected here.");
            std::optional<std::string> classType = textAttribute(entry, "ClassType", userFile);
            std::optional<std::string> name = textAttribute(entry, "Name", userFile);
            if (!classType || !name)
                throw PrefStoreE(where(userFile, entry) + "\"ClassType\" and \"Name\" are required.");
            // Later code takes the only child of a library entry without testing it for null when
            // replacing, so this check has to hold for every entry let in.
            if (!onlyElementChild(entry))
                throw PrefStoreE(where(userFile, entry)
                                 + "an entry holds exactly one configuration element.");
            // Only the pair has to be unique: the same name may appear once under each class.
            for (const UserEntry& seen : entries)
                if (seen.classType == *classType && seen.name == *name)
                    throw PrefStoreE(where(userFile, entry)
                                     + "a second entry of the same name for the same class.");
            entries.push_back({*classType, *name, entry});
        }
        // Moving the owner does not move the nodes, so the element pointers gathered above stay
        // valid.
        userDoc = std::move(doc);
        userEntries = std::move(entries);
    }

    // Compares documents, not positions in a tree, so a node that was unlinked but still belongs
    // to one of the store's documents is recognised too. A node without a document is not the
    // store's.
    bool ownsDocument(const xmlDoc* doc) const
    {
        if (!doc)
            return false;
        if (doc == userDoc.get())
            return true;
        for (const auto* cache : {&preDefs, &channelDefs})
            for (const auto& [file, data] : *cache)
                if (doc == data.doc.get())
                    return true;
        return false;
    }

    // The result points into the vector and is good only until userEntries grows or is replaced.
    UserEntry* findUser(const std::string& classType, const std::string& name)
    {
        for (UserEntry& entry : userEntries)
            if (entry.classType == classType && entry.name == name)
                return &entry;
        return nullptr;
    }

    // Writes the complete library each time. When this throws, the caller must put the tree back,
    // or memory would hold what the disk does not.
    void writeUserLibrary()
    {
        writeFileAtomically(userFile, serializeXml(userDoc.get()));
    }
};

PatchConfigSettings::PatchConfigSettings(fs::path configFolder, fs::path dataFolder)
    : impl_(std::make_unique<Impl>())
{
    // The calls are qualified because the parameters hide the functions of the same names.
    impl_->patchConfFolder = prefstore::dataFolder(dataFolder) / "patchconfs";
    impl_->userFile = prefstore::configFolder(configFolder) / "userpatchconfs.xml";
}

PatchConfigSettings::~PatchConfigSettings() = default;

xmlNode* PatchConfigSettings::getPreDefSetting(std::string file, int modNo, char type, char curvature)
{
    return impl_->lookup(Kind::PreDef, file, Key{modNo, type, curvature, '\0'});
}

xmlNode* PatchConfigSettings::getChannelDef(std::string file, int modNo, char type, char curvature,
                                            char section)
{
    return impl_->lookup(Kind::ChannelDef, file, Key{modNo, type, curvature, section});
}

// userLibrary is called for its effect: it fills the index that findUser searches. The result is
// null when the class has no such name. A node handed out here is freed once the same class and
// name are saved again, so it must not be kept across a save.
xmlNode* PatchConfigSettings::getUserDefSetting(std::string name, std::string& classType)
{
    impl_->userLibrary();
    UserEntry* entry = impl_->findUser(classType, name);
    return entry ? onlyElementChild(entry->element) : nullptr;
}

// Adds a configuration under classType and name, or replaces the one already there. While the
// first two checks refuse, the caller still owns the node; after them it is freed on success as
// well as on failure, so the caller must not touch it again.
void PatchConfigSettings::saveUserDefSetting(std::string name, std::string& classType, xmlNode* node)
{
    if (!node)
        throw PrefStoreE("No patch configuration was given to save as \"" + name + "\".");
    // One of the store's own nodes cannot be taken over: freeing it would break the store.
    if (impl_->ownsDocument(node->doc))
        throw PrefStoreE("The patch configuration to save as \"" + name
                         + "\" belongs to the store; save a copy of it.");
    // The node is the store's from here on, whatever happens.
    xmlUnlinkNode(node);
    // The unlinking above took the node out of the caller's tree, so freeing it leaves no dangling
    // pointer there.
    XmlNodePtr given(node);
    if (node->type != XML_ELEMENT_NODE)
        throw PrefStoreE("The patch configuration to save as \"" + name + "\" is no element.");

    // The library has to be loaded before the copy is made, because the copy is tied to userDoc.
    xmlNode* root = impl_->userLibrary();
    // A copy made for this document, so nothing of the caller's document is shared.
    XmlNodePtr copy(xmlDocCopyNode(node, impl_->userDoc.get(), 1));
    if (!copy)
        throw PrefStoreE("Cannot save the patch configuration \"" + name + "\": out of memory.");
    // The copy now holds all that is needed. From here on node points at freed memory.
    given.reset();

    // Replacing swaps only the configuration inside the entry. The entry element and its index
    // record stay, so no bookkeeping has to follow.
    if (UserEntry* entry = impl_->findUser(classType, name)) {
        xmlNode* added = copy.release();
        // The tree owns the new node from the release on. xmlReplaceNode returns the previous one
        // unlinked, and old keeps it alive until the write has succeeded, as it may have to go
        // back.
        XmlNodePtr old(xmlReplaceNode(onlyElementChild(entry->element), added));
        try {
            impl_->writeUserLibrary();
        } catch (...) {
            // The old configuration goes back in; the new one is freed.
            const XmlNodePtr undone(xmlReplaceNode(added, old.release()));
            throw;
        }
        return;
    }

    // The entry is built outside the tree, so a failure before it is hung in frees it and leaves
    // the library as it was.
    XmlNodePtr element(
        xmlNewDocNode(impl_->userDoc.get(), nullptr, BAD_CAST "UserPatchConfiguration", nullptr));
    if (!element)
        throw PrefStoreE("Cannot save the patch configuration \"" + name + "\": out of memory.");
    setTextAttribute(element.get(), "ClassType", classType);
    setTextAttribute(element.get(), "Name", name);
    xmlAddChild(element.get(), copy.release());
    // Everything the bookkeeping needs is made first, so nothing can fail after the write.
    UserEntry fresh{classType, name, nullptr};
    impl_->userEntries.reserve(impl_->userEntries.size() + 1);
    // Ownership passes to the tree with the next call, so from here the raw pointer is what
    // undoing has to work with.
    xmlNode* added = element.release();
    xmlAddChild(root, added);
    try {
        impl_->writeUserLibrary();
    } catch (...) {
        // Unlinking must come before freeing, or the root would keep a pointer to a freed child.
        // The index has not heard of the entry yet and needs no undoing.
        xmlUnlinkNode(added);
        const XmlNodePtr undone(added);
        throw;
    }
    // The index learns of the entry only once the file holds it.
    fresh.element = added;
    impl_->userEntries.push_back(std::move(fresh));
}

// The names come in the order of the document: first as they stood in the file, then those added
// since. A class without entries gives an empty list, while an unreadable library throws.
std::vector<std::string> PatchConfigSettings::getUserDefSettingsList(std::string& classType)
{
    impl_->userLibrary();
    std::vector<std::string> names;
    for (const UserEntry& entry : impl_->userEntries)
        if (entry.classType == classType)
            names.push_back(entry.name);
    return names;
}

const fs::path& PatchConfigSettings::patchConfFolder() const { return impl_->patchConfFolder; }

const fs::path& PatchConfigSettings::userLibraryFile() const { return impl_->userFile; }

const std::string& PatchConfigSettings::lastError() const { return impl_->lastError; }
