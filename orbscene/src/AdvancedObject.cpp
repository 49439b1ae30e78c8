/*
 * Moves and turns an object's polygon bodies together with a frame that records its pose. Building
 * the display lists also copies that frame and resets the accumulated scale, so getGLAlignment and
 * listScale describe what has changed since the build. Objects load from XML, and files pass
 * through a process-wide cache of parsed documents that several loads can share.
 */
#include <orbscene/AdvancedObject.h>
#include <orbscene/Entity.h>
#include <orbscene/Texture.h>

#include "EntityTreeXml.h"

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <sys/stat.h>

AdvancedObject::AdvancedObject() = default;

AdvancedObject::AdvancedObject(object* src) : object(src) {}

AdvancedObject::AdvancedObject(AdvancedObject* src) : object(src)
{
    if (src != nullptr)
        coordSystem.loadOther(&src->coordSystem);
}

AdvancedObject::~AdvancedObject() = default;

int AdvancedObject::GenerateDisplayList()
{
    int r = object::GenerateDisplayList();
    // The lists now hold the vertices as already scaled and posed, so both references restart
    // here; keeping the old factors would count the same scaling twice.
    listScale.moveto(1.0, 1.0, 1.0);
    listCoordSystem.loadOther(&coordSystem);
    return r;
}

int AdvancedObject::getGLAlignment(Rotater* r1, Rotater* r2, Rotater* r3)
{
    return listCoordSystem.getGLAlignmentToOther(&coordSystem, r1, r2, r3);
}

int AdvancedObject::move(double dx, double dy, double dz)
{
    object::move(dx, dy, dz);
    coordSystem.Move(dx, dy, dz);
    return 0;
}

// The target is for the frame's origin, reached as a relative move: with the origin at (2, 0, 0),
// moveto(5, 1, 0) becomes move(3, 1, 0).
int AdvancedObject::moveto(double x, double y, double z)
{
    const vertex* o = coordSystem.center;
    return move(x - o->x, y - o->y, z - o->z);
}

int AdvancedObject::moveOther(double d1, double d2, double d3, CoordSystem* cs)
{
    if (cs == nullptr)
        return 1;
    for (poly3d* p : units)
        p->moveOther(d1, d2, d3, cs);
    coordSystem.moveOther(d1, d2, d3, cs);
    return 0;
}

int AdvancedObject::moveThis(double d1, double d2, double d3)
{
    return moveOther(d1, d2, d3, &coordSystem);
}

int AdvancedObject::moveParent(double d1, double d2, double d3)
{
    if (parent == nullptr)
        return 1;
    return moveOther(d1, d2, d3, &parent->coordSystem);
}

// The offset counts from the parent's origin, not from the present place, so repeating the call
// does not add up. Without a parent it returns 1 before anything has moved.
int AdvancedObject::movetoParent(double d1, double d2, double d3)
{
    if (parent == nullptr)
        return 1;
    const vertex* o = parent->coordSystem.center;
    moveto(o->x, o->y, o->z);
    return moveParent(d1, d2, d3);
}

int AdvancedObject::rotate(double a, double b, double c)
{
    object::rotate(a, b, c);
    coordSystem.Rotate(a, b, c);
    return 0;
}

int AdvancedObject::rotateOther(double a, double b, double c, CoordSystem* cs)
{
    if (cs == nullptr)
        return 1;
    for (poly3d* p : units)
        p->rotateOther(a, b, c, cs);
    coordSystem.rotateOther(a, b, c, cs);
    return 0;
}

int AdvancedObject::rotateThis(double a, double b, double c)
{
    for (poly3d* p : units)
        p->rotateOther(a, b, c, &coordSystem);
    // The frame turns last because the bodies turn about its axes; turned earlier, it would give
    // them different axes from the ones the caller meant.
    coordSystem.rotateThis(a, b, c);
    return 0;
}

int AdvancedObject::rotateParent(double a, double b, double c)
{
    if (parent == nullptr)
        return 1;
    return rotateOther(a, b, c, &parent->coordSystem);
}

// The frame takes no part in scaling, so the factors are kept apart: after a build, scale(2, 1, 1)
// and then scale(3, 1, 1) leave listScale at (6, 1, 1).
int AdvancedObject::scale(double sx, double sy, double sz)
{
    object::scale(sx, sy, sz);
    // Factors accumulate until the next build resets them; the build then holds the scaled vertices.
    listScale.moveto(listScale.x * sx, listScale.y * sy, listScale.z * sz);
    return 0;
}

xmlNode* AdvancedObject::createXmlNode(BasicUnit<Texture, void, void>& textures)
{
    xmlNode* node = object::createXmlNode(textures);
    orbxml::addChild(node, coordSystem.createXmlNode());
    return node;
}

int AdvancedObject::loadFromXml(xmlNode* node, TextureList& textures)
{
    bool refused = false;
    int problems = loadObjectPart(node, textures, refused);
    // The frame is read whenever the element was an object at all, so that one bad attribute
    // does not also cost the object its place.
    if (refused)
        return problems;
    for (xmlNode* c : XmlElements(node, "coordsys"))
        problems += coordSystem.loadFromXml(c);
    return problems;
}

namespace {

// Object files parsed once while they stay as they were (the same file, size and time): a venue's
// cabinets load the same icon file again and again. Only read, never changed; a few files at most.
class ObjectFiles {
public:
    // The parsed file, or null when it can not be read.
    std::shared_ptr<xmlDoc> get(const char* file)
    {
        // The file's state is taken before parsing, so if its size or time changes during the
        // parse, the entry carries the old stamp and the next call parses again.
        struct stat st {};
        const bool known = file != nullptr && ::stat(file, &st) == 0 && S_ISREG(st.st_mode);
        // Held through the parse as well, so threads asking for the same file at once parse it
        // once and the later ones find the entry.
        std::lock_guard<std::mutex> g(lock);
        if (known)
            for (const Entry& e : entries)
                if (e.path == file && e.device == st.st_dev && e.inode == st.st_ino && e.size == st.st_size &&
                    e.seconds == st.st_mtim.tv_sec && e.nanoseconds == st.st_mtim.tv_nsec)
                    return e.doc;
        std::shared_ptr<xmlDoc> doc(orbxml::parseFile(file).release(), xmlFreeDoc);
        if (!doc || !known)
            return doc;
        // Entries stand in order of insertion and a hit does not move them, so the front one is
        // the oldest parsed. Dropping it frees the document only when no caller still holds it.
        if (entries.size() >= maxEntries)
            entries.erase(entries.begin());
        std::erase_if(entries, [&](const Entry& e) { return e.path == file; });
        entries.push_back({file, st.st_dev, st.st_ino, st.st_size, st.st_mtim.tv_sec, st.st_mtim.tv_nsec, doc});
        return doc;
    }

private:
    static constexpr std::size_t maxEntries = 32;
    struct Entry {
        std::string path;
        dev_t device;
        ino_t inode;
        off_t size;
        time_t seconds;
        long nanoseconds;
        std::shared_ptr<xmlDoc> doc;
    };
    std::mutex lock;
    std::vector<Entry> entries;
};

ObjectFiles& objectFiles()
{
    static ObjectFiles files;
    return files;
}

} // namespace

int AdvancedObject::loadFromFile(const char* file, TextureList& textures)
{
    // This reference keeps the document alive while it is read, even if another thread's load
    // drops its cache entry. The lock is no longer held here, so loading must not alter the nodes.
    const std::shared_ptr<xmlDoc> doc = objectFiles().get(file);
    if (!doc)
        return 1;
    xmlNode* root = xmlDocGetRootElement(doc.get());
    if (root == nullptr)
        return 1;
    return loadFromXml(root, textures);
}
