/*
 * Turns a table of cabinet dimensions into one small XML scene file per cabinet type. A shape from
 * the table gives eight corner positions, buildCabinetIcon puts them with the origin into a single
 * body and stretches six faces over them, and writeCabinetIcon serialises that object and puts the
 * file in place. The corner numbers tie it together: the face table, the corner names and the
 * vertex pool are all indexed by the values of IconCorner, so they must change together.
 */
#include <icongen/CabinetIcons.h>

#include <orbscene/AdvancedObject.h>
#include <orbscene/Texture.h>
#include <orbscene/poly2d.h>
#include <orbscene/poly3d.h>
#include <orbscene/vertex.h>

#include <basetools/AtomicFile.h>
#include <basetools/XmlGuards.h>

#include <libxml/encoding.h>
#include <libxml/tree.h>
#include <libxml/xmlIO.h>
#include <libxml/xmlsave.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <stdexcept>

namespace icongen {

namespace {

// Front step, reference depth and reference drop are the model's own dimensions of each type;
// depth and face angle give the side profile (the angle is the one the arrays take for the
// bottom face of their lowest cabinet); widths are this tool's, a little narrower than each
// type's flying grid.
const std::array<CabinetShape, 7> shapes{{
    {"Q4NC", 0.3718, 0.295, 0.1835, 0.55, 1.0, 3.75},
    {"Q4NM", 0.24535, 0.185, 0.101, 0.4, 0.64, 3.75},
    {"Q4N", 0.4951, 0.3521, 0.22, 0.755, 1.3, 3.75},
    {"Q4ND", 0.502, 0.3575, 0.227, 0.755, 1.3, 10.0},
    {"Q4NMD", 0.29375, 0.185, 0.12675, 0.4, 0.64, 10.0},
    {"Q4NCD", 0.456, 0.2485, 0.2054, 0.55, 1.0, 10.0},
    {"Q4NB", 0.4951, 0.3521, 0.22, 0.755, 1.3, 3.75},
}};

constexpr double grey = 0.25;

using C = IconCorner;
const std::array<IconFace, 6> faces{{
    {"grille", {C::FrontTopRight, C::FrontTopLeft, C::FrontBottomLeft, C::FrontBottomRight}, 0.0, 0.0, 0.0},
    {"top", {C::FrontTopLeft, C::FrontTopRight, C::RearTopRight, C::RearTopLeft}, grey, grey, grey},
    {"bottom", {C::FrontBottomRight, C::FrontBottomLeft, C::RearBottomLeft, C::RearBottomRight}, grey, grey, grey},
    {"left", {C::FrontTopLeft, C::RearTopLeft, C::RearBottomLeft, C::FrontBottomLeft}, grey, grey, grey},
    {"right", {C::FrontTopRight, C::FrontBottomRight, C::RearBottomRight, C::RearTopRight}, grey, grey, grey},
    {"rear", {C::RearTopLeft, C::RearTopRight, C::RearBottomRight, C::RearBottomLeft}, grey, grey, grey},
}};

// Indexed by pool position, so the order must follow IconCorner, with the origin in front at 0.
const char* const cornerNames[] = {"origin",           "front top left",    "front top right",
                                   "front bottom right", "front bottom left", "rear top left",
                                   "rear top right",   "rear bottom right", "rear bottom left"};

double micrometres(double v)
{
    // A tiny negative such as -0.0000003 rounds to -0.0, which compares equal to 0.0 and is
    // therefore replaced by plain zero.
    double r = std::round(v * 1e6) / 1e6;
    return r == 0.0 ? 0.0 : r; // no "-0" in the files
}

} // namespace

double CabinetShape::rearHeight() const
{
    // Each of the two faces closes in by depth times the tangent of the angle. For Q4NC that is
    // 0.3718 - 2 * 0.55 * tan(3.75°), about 0.2997 m. A new table row must keep this positive, or
    // the rear top corners end up below the rear bottom ones.
    return frontStep - 2.0 * depth * std::tan(faceAngle * std::numbers::pi / 180.0);
}

const std::array<CabinetShape, 7>& cabinetShapes()
{
    return shapes;
}

const CabinetShape* findCabinetShape(const std::string& type)
{
    // Compares the text exactly, case included; the pointer returned leads into the static table,
    // so the caller must not free it.
    for (const CabinetShape& s : shapes)
        if (type == s.type)
            return &s;
    return nullptr;
}

const std::array<IconFace, 6>& iconFaces()
{
    return faces;
}

IconPoint cornerPosition(const CabinetShape& shape, IconCorner corner)
{
    // These tests rely on the numbering of IconCorner: 1 to 4 are the front corners.
    const int n = static_cast<int>(corner);
    const bool front = n <= 4;
    const bool top = n == 1 || n == 2 || n == 5 || n == 6;
    const bool left = n == 1 || n == 4 || n == 5 || n == 8;
    // Both faces are centred on the front face's mid-height, so the taper is the same above and below.
    const double middle = shape.refDrop - shape.frontStep / 2.0;
    // For Q4NC the middle lies at 0.1835 - 0.1859 = -0.0024, so the front top edge comes back to
    // refDrop, 0.1835, and the rear top edge to about 0.1475.
    const double half = (front ? shape.frontStep : shape.rearHeight()) / 2.0;
    return {micrometres(front ? shape.refDepth : shape.refDepth - shape.depth),
            micrometres(left ? shape.width / 2.0 : -shape.width / 2.0),
            micrometres(top ? middle + half : middle - half)};
}

std::string iconFileName(const CabinetShape& shape)
{
    return std::string(shape.type) + "Icon.xml";
}

void buildCabinetIcon(const CabinetShape& shape, AdvancedObject& icon)
{
    icon.setID(1);
    icon.setName((std::string(shape.type) + " cabinet").c_str());
    poly3d* body = icon.createPoly3d();
    body->setName("cabinet");
    std::array<vertex*, 9> pool{};
    pool[0] = body->createVertex(0.0, 0.0, 0.0);
    // Creation order decides the pool positions, so the origin goes first and the corners follow
    // in the order of their numbers.
    for (int n = 1; n <= 8; ++n) {
        IconPoint p = cornerPosition(shape, static_cast<IconCorner>(n));
        pool[static_cast<std::size_t>(n)] = body->createVertex(p.x, p.y, p.z);
    }
    for (std::size_t i = 0; i < pool.size(); ++i)
        pool[i]->setName(cornerNames[i]);
    // Faces attach the shared vertices instead of making their own, so each corner serves three
    // faces.
    for (const IconFace& f : faces) {
        poly2d* face = body->createPoly2d();
        face->setName(f.name);
        face->setColor(f.r, f.g, f.b);
        for (IconCorner c : f.corners)
            face->attachVertex(pool[static_cast<std::size_t>(c)]);
    }
}

std::filesystem::path writeCabinetIcon(const CabinetShape& shape, const std::filesystem::path& folder)
{
    const std::filesystem::path target = folder / iconFileName(shape);
    AdvancedObject icon;
    buildCabinetIcon(shape, icon);
    TextureList textures;
    XmlDocPtr doc(xmlNewDoc(reinterpret_cast<const xmlChar*>("1.0")));
    if (!doc)
        throw std::runtime_error("cannot build the icon document for " + target.string());
    // The document takes over the node tree here, so the tree is released along with it.
    xmlDocSetRootElement(doc.get(), icon.createXmlNode(textures));

    // Through the shared atomic writer; libxml2 writes into its descriptor what xmlSaveFormatFileEnc
    // would write into a file of its own.
    try {
        AtomicFileWriter writer(target.string(), 0666);
        xmlOutputBuffer* out = xmlOutputBufferCreateFd(writer.fd(), xmlFindCharEncodingHandler("UTF-8"));
        // The save call closes and frees the output buffer even when it fails, so it must not be
        // closed again here. The descriptor itself stays open for the writer.
        if (out == nullptr || xmlSaveFormatFileTo(out, doc.get(), "UTF-8", 1) < 0)
            throw std::runtime_error("cannot write " + target.string());
        // Reached only after the whole document has been written out; a failed save throws before
        // it.
        writer.commit();
    } catch (const FileWriteE& e) {
        throw std::runtime_error("cannot write " + target.string() + ": " + e.reason());
    }
    return target;
}

} // namespace icongen
