#pragma once

#include <orbscene/AdvancedVektor.h>
#include <orbscene/BasicUnit.h>
#include <orbscene/vertex.h>

#include <libxml/tree.h>

#include <vector>

class CoordSystem;
class Texture;
class TextureList;
class poly3d;

// One planar face of a polygon body: corners shared with the body's vertex pool, one
// owned colour and texture record per corner, a unit normal, and its own drawing.
class poly2d : public BasicUnit<vertex, poly3d, poly3d> {
public:
    double color[3] = {0.0, 0.0, 1.0};
    AdvancedVektor gradient;
    int textureId = 0;
    bool textured = false;
    bool transparent = false;
    float alpha = 0.0f;
    bool highlight = false;
    bool lighting = true;
    bool culling = true;
    // x, y, z = colour r, g, b of the corner; textureX, textureY = its texture coordinates.
    BasicUnit<vertex, void, poly3d> cornerData;
    int normalCorner = 0;
    int normalStart = 2;
    int polygonMode = 0;
    bool upwardNormal = false;
    bool gradientStale = false;

    poly2d() = default;
    // Copy for a copied body: corners are looked up by id in body's vertex pool.
    poly2d(poly2d* src, poly3d* body);
    ~poly2d();
    poly2d(const poly2d&) = delete;
    poly2d& operator=(const poly2d&) = delete;

    int attachVertex(vertex* v);
    int attachVertexAtPos(vertex* v, unsigned pos);
    int detachVertex(vertex* v);
    int setColor(double r, double g, double b);
    int setColor(int i, double r, double g, double b);
    int setTextureXY(int i, double x, double y);
    void setLighting(bool on) { lighting = on; }
    bool getLighting() const { return lighting; }
    void setHighlight(bool on) { highlight = on; }
    bool getHighlight() const { return highlight; }
    void setCulling(bool on) { culling = on; }
    bool getCulling() const { return culling; }
    void CalculateGradient();
    int getAnglesToCoordSystem(CoordSystem* cs, double* ax, double* ay, double* az);
    int alignToWorld(double x, double y, double z);
    void mirror();
    // Issues the GL calls of the face into the display list being compiled.
    void generate(BasicUnit<Texture, void, void>& textures);
    // Whether the face may be drawn in one batch with neighbours that share its state: opaque,
    // untextured, not highlighted, not drawn as lines, with at least three corners, all finite.
    bool batchable() const;
    // Whether two batchable faces set the same state for their fill and outline.
    bool sameBatchState(const poly2d& other) const;
    // The GL calls of batchable faces sharing their state: the state once, every fill as the
    // triangles the tessellator makes of it in one batch, then every outline as line segments in
    // another, with the colours and normals each vertex has in generate(), and the state generate()
    // leaves behind. Each draw sees the state it sees in generate().
    static void generateBatch(const std::vector<poly2d*>& faces);
    void WriteOut();

    // Entity-tree XML element "poly2d"; defined with the rest of that format.
    xmlNode* createXmlNode(BasicUnit<Texture, void, void>& textures);
    int loadFromXml(xmlNode* node, BasicUnit<vertex, void, poly3d>& pool, TextureList& textures);
};
