/*
 * Holds one face: an ordered list of corners that point at vertices of the body's pool, and beside
 * it a list of records the face owns, one per corner, with the colour in x, y and z and the
 * texture coordinates. Position i in one list belongs to position i in the other, so edits to the
 * corners are made to both. CalculateGradient derives a unit normal from the corners, and drawing
 * reads that stored normal. A face draws itself with generate(), as a tessellated fill followed by
 * an outline, or joins others of equal state in generateBatch, which collects the fills first and
 * issues them together.
 */
#include <orbscene/CoordSystem.h>
#include <orbscene/Texture.h>
#include <orbscene/poly2d.h>
#include <orbscene/poly3d.h>

#include <GL/gl.h>
#include <GL/glu.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <iostream>
#include <vector>

namespace {

// What the tessellator hands back for each corner: position, normal, colour, alpha,
// textured flag (1 or 0) and texture coordinates.
using CornerRecord = std::array<double, 13>;

void GLAPIENTRY tessBegin(GLenum type)
{
    glBegin(type);
}

// The vertex goes last because glVertex takes the colour, normal and texture coordinates that are
// current at that moment. For a textured corner white replaces the record's colour.
void GLAPIENTRY tessVertex(void* data)
{
    const double* v = static_cast<const double*>(data);
    glColor4f(static_cast<GLfloat>(v[6]), static_cast<GLfloat>(v[7]), static_cast<GLfloat>(v[8]),
              static_cast<GLfloat>(v[9]));
    if (v[10] == 1.0) {
        glColor3f(1.0f, 1.0f, 1.0f);
        glTexCoord2f(static_cast<GLfloat>(v[11]), static_cast<GLfloat>(v[12]));
    }
    glNormal3f(static_cast<GLfloat>(v[3]), static_cast<GLfloat>(v[4]), static_cast<GLfloat>(v[5]));
    glVertex3f(static_cast<GLfloat>(v[0]), static_cast<GLfloat>(v[1]), static_cast<GLfloat>(v[2]));
}

void GLAPIENTRY tessEnd()
{
    glEnd();
}

// A failed tessellation draws no fill; the error is not reported further.
void GLAPIENTRY tessError(GLenum code)
{
    (void)gluErrorString(code);
}

// GLU takes every callback as one general function pointer type, so the compiler cannot check the
// signature. The function has to match the callback kind it is registered for: the _DATA kinds
// pass an extra pointer, the plain ones do not.
template <class F>
_GLUfuncptr asTessCallback(F f)
{
    return reinterpret_cast<_GLUfuncptr>(f);
}

bool isFinitePoint(const vertex* v)
{
    return std::isfinite(v->x) && std::isfinite(v->y) && std::isfinite(v->z);
}

// What the tessellator hands back for a batch: its primitives, each as its corner records.
struct Tessellated {
    // The corners are borrowed pointers into the CornerRecord arrays given to the tessellator, so
    // those arrays must stay in place until the triangles are emitted.
    struct Primitive {
        GLenum type;
        std::vector<const double*> corners;
    };
    std::vector<Primitive> primitives;
};

// The out pointer is the one given to gluTessBeginPolygon, here the Tessellated of the face being
// worked on.
void GLAPIENTRY collectBegin(GLenum type, void* out)
{
    static_cast<Tessellated*>(out)->primitives.push_back({type, {}});
}

void GLAPIENTRY collectVertex(void* data, void* out)
{
    auto* t = static_cast<Tessellated*>(out);
    if (!t->primitives.empty())
        t->primitives.back().corners.push_back(static_cast<const double*>(data));
}

void GLAPIENTRY collectEnd(void*) {}

// One fill corner as tessVertex issues it for an untextured face.
void fillCorner(const double* v)
{
    glColor4f(static_cast<GLfloat>(v[6]), static_cast<GLfloat>(v[7]), static_cast<GLfloat>(v[8]),
              static_cast<GLfloat>(v[9]));
    glNormal3f(static_cast<GLfloat>(v[3]), static_cast<GLfloat>(v[4]), static_cast<GLfloat>(v[5]));
    glVertex3f(static_cast<GLfloat>(v[0]), static_cast<GLfloat>(v[1]), static_cast<GLfloat>(v[2]));
}

// The triangles of a primitive in the order and winding the GL gives them.
void emitTriangles(const Tessellated::Primitive& p)
{
    const std::vector<const double*>& c = p.corners;
    const std::size_t n = c.size();
    switch (p.type) {
    case GL_TRIANGLES:
        for (std::size_t i = 0; i + 2 < n; i += 3) {
            fillCorner(c[i]);
            fillCorner(c[i + 1]);
            fillCorner(c[i + 2]);
        }
        break;
    case GL_TRIANGLE_FAN:
        // Corners 0 to 3 give the triangles 0 1 2 and 0 2 3.
        for (std::size_t i = 1; i + 1 < n; ++i) {
            fillCorner(c[0]);
            fillCorner(c[i]);
            fillCorner(c[i + 1]);
        }
        break;
    case GL_TRIANGLE_STRIP:
        // Each odd triangle swaps its first two corners, because a strip alternates its winding
        // and back-face culling would otherwise drop every second one. Corners 0 to 4 give 0 1 2,
        // then 2 1 3, then 2 3 4.
        for (std::size_t i = 0; i + 2 < n; ++i) {
            const bool odd = i % 2 == 1;
            fillCorner(c[odd ? i + 1 : i]);
            fillCorner(c[odd ? i : i + 1]);
            fillCorner(c[i + 2]);
        }
        break;
    default:
        break;
    }
}

} // namespace

// The corners are found again by ID in the new body's pool, so that pool has to be filled, with
// the source's IDs, before its faces are copied. Without a body the copy gets the settings but no
// corners. A corner that has no record in the source gets one in the face's colour.
poly2d::poly2d(poly2d* src, poly3d* body)
{
    if (src == nullptr)
        return;
    color[0] = src->color[0];
    color[1] = src->color[1];
    color[2] = src->color[2];
    textureId = src->textureId;
    textured = src->textured;
    transparent = src->transparent;
    alpha = src->alpha;
    lighting = src->lighting;
    culling = src->culling;
    normalCorner = src->normalCorner;
    normalStart = src->normalStart;
    polygonMode = src->polygonMode;
    upwardNormal = src->upwardNormal;
    for (int i = 0; i < src->count; ++i) {
        // A corner whose vertex the new body lacks is dropped with its record, so that the
        // records keep matching the corners.
        vertex* corner = body == nullptr ? nullptr : body->vertexPool.getUnitByID(src->units[i]->ID);
        vertex* rec = src->cornerData.getUnitAt(i);
        if (corner == nullptr)
            continue;
        appendUnitAsIs(corner);
        vertex* copy = rec == nullptr ? new vertex(color[0], color[1], color[2]) : new vertex(rec);
        cornerData.appendUnit(copy);
    }
    CalculateGradient();
}

poly2d::~poly2d()
{
    cornerData.deleteAllUnits();
}

// The vertex keeps its own ID and stays the pool's; the record is new and starts in the face's
// colour. The normal is not recomputed here, so CalculateGradient has to run once the corners are
// in place.
int poly2d::attachVertex(vertex* v)
{
    if (v == nullptr)
        return 1;
    appendUnitAsIs(v);
    vertex* rec = cornerData.createUnit();
    rec->moveto(color[0], color[1], color[2]);
    return 0;
}

// Inserts before an existing corner and cannot append: with 3 corners, positions 0 to 2 are taken
// and 3 is refused. An empty face refuses every position.
int poly2d::attachVertexAtPos(vertex* v, unsigned pos)
{
    if (v == nullptr || pos >= static_cast<unsigned>(count))
        return 1;
    insertUnitAsIs(v, static_cast<int>(pos));
    vertex* rec = new vertex(color[0], color[1], color[2]);
    cornerData.insertUnit(rec, static_cast<int>(pos));
    CalculateGradient();
    return 0;
}

// Takes out one corner per call and returns 1 when the vertex is not found, which is what ends the
// loop in poly3d::deleteVertex for a face that uses a vertex more than once. The vertex itself is
// not deleted.
int poly2d::detachVertex(vertex* v)
{
    if (v == nullptr)
        return 1;
    int i = findIndexByID(v->ID);
    if (i < 0)
        return 1;
    units.erase(units.begin() + i);
    count = static_cast<int>(units.size());
    if (i < cornerData.count) {
        vertex* rec = cornerData.units[static_cast<std::size_t>(i)];
        // The record is the face's own, so its ID is given back and it is deleted after leaving
        // the list. Removing it at the same index keeps the later records beside their corners.
        cornerData.releaseID(rec->ID);
        cornerData.units.erase(cornerData.units.begin() + i);
        cornerData.count = static_cast<int>(cornerData.units.size());
        delete rec;
    }
    return 0;
}

int poly2d::setColor(double r, double g, double b)
{
    color[0] = r;
    color[1] = g;
    color[2] = b;
    // The face colour serves corners attached later; the existing ones are drawn from their
    // records, so both have to change.
    for (vertex* rec : cornerData.units)
        rec->moveto(r, g, b);
    return 0;
}

int poly2d::setColor(int i, double r, double g, double b)
{
    vertex* rec = cornerData.getUnitAt(i);
    if (rec == nullptr)
        return 1;
    rec->moveto(r, g, b);
    return 0;
}

int poly2d::setTextureXY(int i, double x, double y)
{
    vertex* rec = cornerData.getUnitAt(i);
    if (rec == nullptr)
        return 1;
    rec->textureX = x;
    rec->textureY = y;
    return 0;
}

// The normal starts at corner 1 and is the cross product of the edge to normalCorner with the edge
// to a corner from normalStart on. Corners that give a zero product, such as corner 1 itself or
// one in line with the first edge, are passed over until one spans a plane. With fewer than three
// corners the stored normal stays as it was.
void poly2d::CalculateGradient()
{
    gradientStale = false;
    if (count < 3)
        return;
    vertex* c1 = units[1];
    gradient.start->moveto(c1->x, c1->y, c1->z);
    if (normalCorner >= 0 && normalCorner < count) {
        vektor u(c1, units[static_cast<std::size_t>(normalCorner)]);
        for (int i = std::max(normalStart, 0); i < count; ++i) {
            vektor w(c1, units[static_cast<std::size_t>(i)]);
            gradient.CrossProduct(&u, &w);
            double len = gradient.length();
            if (len > 0.0) {
                vertex* s = gradient.start;
                vertex* e = gradient.end;
                // Shortens the normal to length 1 by moving its end: from z 0 to z 4 the length is
                // 4, and the end comes to z 1.
                e->moveto(s->x + (e->x - s->x) / len, s->y + (e->y - s->y) / len, s->z + (e->z - s->z) / len);
                return;
            }
        }
    }
    // No two edges span a plane: the normal is taken as straight up.
    gradient.start->moveto(c1->x, c1->y, c1->z);
    gradient.end->moveto(c1->x, c1->y, c1->z + 1.0);
}

int poly2d::getAnglesToCoordSystem(CoordSystem* cs, double* ax, double* ay, double* az)
{
    if (cs == nullptr || ax == nullptr || ay == nullptr || az == nullptr)
        return 1;
    CalculateGradient();
    *ax = gradient.angle(&gradient, &cs->xAxis);
    *ay = gradient.angle(&gradient, &cs->yAxis);
    *az = gradient.angle(&gradient, &cs->zAxis);
    return 0;
}

// The sign of the dot product tells whether the normal points away from the given direction. A
// normal of (0, 0, -1) against (0, 0, 1) gives -1 and the face is turned over; a product of 0
// leaves it alone. The stored normal is used, so it must be up to date.
int poly2d::alignToWorld(double x, double y, double z)
{
    if (count < 3)
        return 1;
    double nx = gradient.end->x - gradient.start->x;
    double ny = gradient.end->y - gradient.start->y;
    double nz = gradient.end->z - gradient.start->z;
    if (nx * x + ny * y + nz * z < 0.0)
        mirror();
    return 0;
}

void poly2d::mirror()
{
    // Reversing the order flips the winding, and with it the side that culling removes. The
    // records are reversed too so that each corner keeps its colour. normalCorner and normalStart
    // are positions, so they may now pick other vertices and the normal is worked out again.
    std::reverse(units.begin(), units.end());
    std::reverse(cornerData.units.begin(), cornerData.units.end());
    CalculateGradient();
}

// Issues immediate GL calls, normally while object::GenerateDisplayList has a list open. The steps
// are polygon mode, fill, outline, and then the state the next face starts from: lighting and
// texturing on, line width 1.
void poly2d::generate(BasicUnit<Texture, void, void>& textures)
{
    switch (polygonMode) {
    case 1:
        glDisable(GL_CULL_FACE);
        glPolygonMode(GL_FRONT_AND_BACK, GL_LINE);
        break;
    case 2:
        glDisable(GL_CULL_FACE);
        glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
        break;
    default:
        glEnable(GL_CULL_FACE);
        glCullFace(GL_BACK);
        glPolygonMode(GL_FRONT, GL_FILL);
        break;
    }

    if (count < 2)
        return;
    // Two corners have no area, so they are drawn as a line in their record colours.
    if (count == 2) {
        glDisable(GL_LIGHTING);
        glDisable(GL_TEXTURE_2D);
        glBegin(GL_LINES);
        for (int i = 0; i < 2; ++i) {
            vertex* rec = cornerData.getUnitAt(i);
            if (rec != nullptr)
                glColor3f(static_cast<GLfloat>(rec->x), static_cast<GLfloat>(rec->y), static_cast<GLfloat>(rec->z));
            vertex* c = units[static_cast<std::size_t>(i)];
            glVertex3f(static_cast<GLfloat>(c->x), static_cast<GLfloat>(c->y), static_cast<GLfloat>(c->z));
        }
        glEnd();
        glEnable(GL_LIGHTING);
        glEnable(GL_TEXTURE_2D);
        return;
    }

    if (!lighting)
        glDisable(GL_LIGHTING);
    if (!culling)
        glPolygonMode(GL_BACK, GL_FILL);
    // Pushes the fill slightly back in depth, so that the outline drawn along the same corners is
    // not hidden by it.
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.0f, 1.0f);

    if (textured) {
        Texture* tex = textures.getUnitByID(textureId);
        if (tex != nullptr) {
            // Bound first, so that the wrap modes land on this face's texture.
            glBindTexture(GL_TEXTURE_2D, tex->glName);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        } else {
            // A missing texture clears the flag on the face itself, so the rest of this call and
            // later ones draw it by its record colours.
            textured = false;
            glDisable(GL_TEXTURE_2D);
        }
    } else {
        glDisable(GL_TEXTURE_2D);
    }

    // With depth writes off, a transparent face does not hide what is drawn behind it later. The
    // blend function is not set here, so the current one applies.
    if (transparent) {
        glEnable(GL_BLEND);
        glDepthMask(GL_FALSE);
    }

    double nx = gradient.end->x - gradient.start->x;
    double ny = gradient.end->y - gradient.start->y;
    double nz = gradient.end->z - gradient.start->z;
    // Turns only the normal used for lighting. The corner order stays, so culling is unaffected.
    if (upwardNormal && nz < 0.0) {
        nx = -nx;
        ny = -ny;
        nz = -nz;
    }

    // A corner at NaN or infinity cannot be tessellated; such a face gets no fill.
    bool fillable = std::all_of(units.begin(), units.end(), isFinitePoint);
    if (fillable) {
        // Sized before any pointer is taken: the tessellator holds the addresses of these records
        // until gluTessEndPolygon, and a vector that grew would move them.
        std::vector<CornerRecord> records(units.size());
        for (std::size_t i = 0; i < units.size(); ++i) {
            vertex* c = units[i];
            vertex* rec = cornerData.getUnitAt(static_cast<int>(i));
            CornerRecord& r = records[i];
            r = {c->x,
                 c->y,
                 c->z,
                 nx,
                 ny,
                 nz,
                 rec ? rec->x : color[0],
                 rec ? rec->y : color[1],
                 rec ? rec->z : color[2],
                 transparent ? static_cast<double>(alpha) : 1.0,
                 textured ? 1.0 : 0.0,
                 rec ? rec->textureX : 0.0,
                 rec ? rec->textureY : 0.0};
        }
        // A GL polygon has to be convex, while the tessellator also splits concave faces. If none
        // can be had, the fill is left out and the outline still follows.
        GLUtesselator* tess = gluNewTess();
        if (tess != nullptr) {
            gluTessCallback(tess, GLU_TESS_BEGIN, asTessCallback(tessBegin));
            gluTessCallback(tess, GLU_TESS_VERTEX, asTessCallback(tessVertex));
            gluTessCallback(tess, GLU_TESS_END, asTessCallback(tessEnd));
            gluTessCallback(tess, GLU_TESS_ERROR, asTessCallback(tessError));
            gluTessBeginPolygon(tess, nullptr);
            gluTessBeginContour(tess);
            // The record serves twice: its first three numbers are the position the tessellator
            // reads, and its address is what tessVertex gets back.
            for (CornerRecord& r : records)
                gluTessVertex(tess, r.data(), r.data());
            gluTessEndContour(tess);
            gluTessEndPolygon(tess);
            gluDeleteTess(tess);
        }
    }

    if (!textured)
        glDisable(GL_TEXTURE_2D);
    if (transparent) {
        glDepthMask(GL_TRUE);
        glDisable(GL_BLEND);
    }
    glDisable(GL_LIGHTING);
    glDisable(GL_POLYGON_OFFSET_FILL);

    if (highlight)
        glLineWidth(3.0f);
    glBegin(GL_LINE_LOOP);
    for (std::size_t i = 0; i < units.size(); ++i) {
        vertex* rec = cornerData.getUnitAt(static_cast<int>(i));
        // Texture comes before highlight: a textured face that is highlighted gets the wide line,
        // but in its texture and not in red.
        if (textured) {
            glColor3f(1.0f, 1.0f, 1.0f);
            if (rec != nullptr)
                glTexCoord2f(static_cast<GLfloat>(rec->textureX), static_cast<GLfloat>(rec->textureY));
        } else if (highlight) {
            glColor3f(1.0f, 0.0f, 0.0f);
        } else if (rec != nullptr) {
            glColor3f(static_cast<GLfloat>(rec->x), static_cast<GLfloat>(rec->y), static_cast<GLfloat>(rec->z));
        }
        vertex* c = units[i];
        glVertex3f(static_cast<GLfloat>(c->x), static_cast<GLfloat>(c->y), static_cast<GLfloat>(c->z));
    }
    glEnd();
    glLineWidth(1.0f);
    if (!culling)
        glPolygonMode(GL_BACK, GL_LINE);
    glEnable(GL_LIGHTING);
    glEnable(GL_TEXTURE_2D);
}

void poly2d::WriteOut()
{
    std::cout << "FasePoints: ";
    for (vertex* c : units)
        std::cout << " " << c->ID << ",";
    std::cout << "\n\t\tGradient:\n";
    gradient.WriteOut();
}

// Lets through just what generateBatch can draw: plain opaque fills, no wide red outline, and no
// polygon mode 1, for which its switch has no case. Each corner must have a record, since the
// batch reads them without a null check.
bool poly2d::batchable() const
{
    if (count < 3 || textured || transparent || highlight || polygonMode == 1)
        return false;
    if (cornerData.count != count)
        return false;
    for (int i = 0; i < count; ++i)
        if (cornerData.getUnitAt(i) == nullptr)
            return false;
    return std::all_of(units.begin(), units.end(), isFinitePoint);
}

// Colour and normal need no comparison because they travel with each corner. What is compared is
// GL state that cannot change between glBegin and glEnd.
bool poly2d::sameBatchState(const poly2d& other) const
{
    return polygonMode == other.polygonMode && lighting == other.lighting && culling == other.culling;
}

// Every face must have passed batchable() and agree with the first in sameBatchState, as the state
// is set once from the first. The result is meant to match calling generate() on each, with far
// fewer glBegin and glEnd pairs.
void poly2d::generateBatch(const std::vector<poly2d*>& faces)
{
    if (faces.empty())
        return;
    const poly2d& first = *faces.front();
    // The state every face's generate() sets before its fill.
    switch (first.polygonMode) {
    case 2:
        glDisable(GL_CULL_FACE);
        glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
        break;
    default:
        glEnable(GL_CULL_FACE);
        glCullFace(GL_BACK);
        glPolygonMode(GL_FRONT, GL_FILL);
        break;
    }
    if (!first.lighting)
        glDisable(GL_LIGHTING);
    if (!first.culling)
        glPolygonMode(GL_BACK, GL_FILL);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.0f, 1.0f);
    glDisable(GL_TEXTURE_2D);

    // Every fill, tessellated as generate() tessellates it (a tessellator of its own each), as
    // separate triangles.
    std::vector<std::vector<CornerRecord>> records(faces.size());
    // Both outer vectors get their full size here, because the fills keep pointers into the
    // records until emitTriangles has run.
    std::vector<Tessellated> fills(faces.size());
    for (std::size_t k = 0; k < faces.size(); ++k) {
        GLUtesselator* tess = gluNewTess();
        // This face's fill stays empty; its outline is still drawn below.
        if (tess == nullptr)
            continue;
        gluTessCallback(tess, GLU_TESS_BEGIN_DATA, asTessCallback(collectBegin));
        gluTessCallback(tess, GLU_TESS_VERTEX_DATA, asTessCallback(collectVertex));
        gluTessCallback(tess, GLU_TESS_END_DATA, asTessCallback(collectEnd));
        gluTessCallback(tess, GLU_TESS_ERROR, asTessCallback(tessError));
        poly2d& f = *faces[k];
        double nx = f.gradient.end->x - f.gradient.start->x;
        double ny = f.gradient.end->y - f.gradient.start->y;
        double nz = f.gradient.end->z - f.gradient.start->z;
        if (f.upwardNormal && nz < 0.0) {
            nx = -nx;
            ny = -ny;
            nz = -nz;
        }
        std::vector<CornerRecord>& recs = records[k];
        recs.resize(f.units.size());
        for (std::size_t i = 0; i < f.units.size(); ++i) {
            vertex* c = f.units[i];
            vertex* rec = f.cornerData.getUnitAt(static_cast<int>(i));
            // The fixed 1.0 and 0.0 are full alpha and "not textured", which batchable() has
            // ensured.
            recs[i] = {c->x, c->y, c->z, nx, ny, nz, rec->x, rec->y, rec->z, 1.0, 0.0, rec->textureX, rec->textureY};
        }
        gluTessBeginPolygon(tess, &fills[k]);
        gluTessBeginContour(tess);
        for (CornerRecord& r : recs)
            gluTessVertex(tess, r.data(), r.data());
        gluTessEndContour(tess);
        gluTessEndPolygon(tess);
        gluDeleteTess(tess);
    }
    glBegin(GL_TRIANGLES);
    for (const Tessellated& t : fills)
        for (const Tessellated::Primitive& p : t.primitives)
            emitTriangles(p);
    glEnd();

    // The state generate() sets before its outline, then every outline's segments, each corner in
    // its record's colour.
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_LIGHTING);
    glDisable(GL_POLYGON_OFFSET_FILL);
    // Separate segments let many outlines share one glBegin, where a line loop would join them.
    // The modulo closes each outline: 3 corners give 0-1, 1-2 and 2-0.
    glBegin(GL_LINES);
    for (const poly2d* f : faces) {
        const std::size_t n = f->units.size();
        auto corner = [&](std::size_t i) {
            const vertex* rec = f->cornerData.getUnitAt(static_cast<int>(i));
            glColor3f(static_cast<GLfloat>(rec->x), static_cast<GLfloat>(rec->y), static_cast<GLfloat>(rec->z));
            const vertex* c = f->units[i];
            glVertex3f(static_cast<GLfloat>(c->x), static_cast<GLfloat>(c->y), static_cast<GLfloat>(c->z));
        };
        for (std::size_t i = 0; i < n; ++i) {
            corner(i);
            corner((i + 1) % n);
        }
    }
    glEnd();
    // What generate() leaves behind.
    glLineWidth(1.0f);
    if (!first.culling)
        glPolygonMode(GL_BACK, GL_LINE);
    glEnable(GL_LIGHTING);
    glEnable(GL_TEXTURE_2D);
}
