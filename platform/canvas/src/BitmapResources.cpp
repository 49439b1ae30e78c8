/*
 * Keeps one process-wide list of bitmap resources, found by the instance that registered them and
 * their upper-cased name. Registering stores pointers to the caller's bytes, not copies, so those
 * bytes must stay in place until the instance unregisters. Registration, lookup and removal share
 * one mutex and hold it for their whole scan.
 */
#include "ResourceTable.h"

#include <algorithm>
#include <cctype>
#include <mutex>
#include <vector>

namespace canvas {

namespace {

struct Entry {
    HINSTANCE instance;
    std::string name;
    const unsigned char* bytes;
    std::size_t size;
};

std::string upper(std::string text)
{
    for (char& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// Libraries register from their load-time constructors, so the table is made on first use.
std::mutex& tableMutex()
{
    static std::mutex mutex;
    return mutex;
}

std::vector<Entry>& table()
{
    static std::vector<Entry> entries;
    return entries;
}

}  // namespace

// A miss leaves `bytes` and `size` as they were, so the caller must test the result before using
// them.
bool findBitmapResource(HINSTANCE instance, const std::string& name, const unsigned char*& bytes, std::size_t& size)
{
    std::string key = upper(name);
    std::lock_guard<std::mutex> lock(tableMutex());
    for (const Entry& e : table()) {
        if (e.instance == instance && e.name == key) {
            bytes = e.bytes;
            size = e.size;
            return true;
        }
    }
    return false;
}

}  // namespace canvas

void registerBitmapResources(HINSTANCE instance, const BitmapResource* resources, std::size_t count)
{
    using namespace canvas;
    std::lock_guard<std::mutex> lock(tableMutex());
    for (std::size_t i = 0; resources && i < count; ++i) {
        const BitmapResource& r = resources[i];
        if (!r.name || !r.bytes)
            continue;
        std::string key = upper(r.name);
        auto& entries = table();
        // Dropping the old entry first makes a repeated name replace it, whatever the case of its
        // letters.
        std::erase_if(entries, [&](const Entry& e) { return e.instance == instance && e.name == key; });
        entries.push_back({instance, key, r.bytes, r.size});
    }
}

void unregisterBitmapResources(HINSTANCE instance)
{
    using namespace canvas;
    std::lock_guard<std::mutex> lock(tableMutex());
    std::erase_if(table(), [&](const Entry& e) { return e.instance == instance; });
}
