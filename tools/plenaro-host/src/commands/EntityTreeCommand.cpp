#include "EntityTreeCommand.h"

#include "shared/CommandArgs.h"

#include <orbscene/Entity.h>
#include <orbscene/world.h>

#include <basetools/SafeFileRead.h>
#include <basetools/XmlGuards.h>

#include <libxml/parser.h>

#include <ostream>
#include <stdexcept>
#include <string>

namespace {

// The largest entity tree the scene engine reads.
constexpr std::size_t maxEntityTreeFileBytes = 256u * 1024u * 1024u;

// The scene root answers 1 both for one problem and for a file it could not open; the user needs to know which.
void requireEntityTreeDocument(const std::string& path)
{
    // Through the shared safe reader, with the scene engine's own cap: a pipe named as the tree is
    // refused unread.
    std::string text;
    try {
        text = readRegularFile(path, maxEntityTreeFileBytes);
    } catch (const FileReadE&) {
        throw std::runtime_error("cannot read \"" + path + "\": not a readable XML file");
    }
    const XmlDocPtr doc(
        parseXmlBytes(nullptr, text, path, XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING));
    if (!doc)
        throw std::runtime_error("cannot read \"" + path + "\": not a readable XML file");
    if (!xmlIsElement(xmlDocGetRootElement(doc.get()), "world"))
        throw std::runtime_error("cannot read \"" + path + "\": its root element is not \"world\"");
}

} // namespace

int runEntityTree(const EntityTreeRequest& request, const HostRun& host)
{
    const std::string& in = request.in;
    const std::string& out = request.out;
    requireEntityTreeDocument(in);
    world scene;
    Entity root;
    scene.setRootEntity(&root);
    const int problems = scene.readXmlFile(in.c_str());
    host.out << "problems: " << problems << "\nobjects: " << scene.objectList.count << ", entities: " << root.subEntities.count
             << ", drawn objects: " << scene.flatObjects().count << '\n';
    const int written = scene.writeXmlFile(out.c_str());
    if (written != 0)
        throw std::runtime_error("cannot write \"" + out + "\"");
    return 0;
}

EntityTreeRequest parseEntityTreeArgs(const std::vector<std::string>& words)
{
    std::vector<std::string> files;
    args::read(words, args::withWords({}, files));
    args::files("entity-tree", files, 2, "an input and an output file");
    return {.in = files[0], .out = files[1]};
}
