#pragma once

#include <orbscene/AdvancedVektor.h>
#include <orbscene/BasicUnit.h>
#include <orbscene/poly2d.h>
#include <orbscene/vertex.h>

#include <libxml/tree.h>

class CoordSystem;
class Texture;
class TextureList;
class object;

// One polygon body: a pool of vertices it owns, the faces spanned over them and the edge
// vektors from its first vertex that it turns them with. Angles are radians.
class poly3d : public BasicUnit<poly2d, object, poly3d> {
public:
    bool fileSave = true;
    // Default centre of scaling and turning: the owning object's centre (not owned).
    vertex* pivot = nullptr;
    BasicUnit<vertex, void, poly3d> vertexPool;
    // One edge from the first pool vertex to each other pool vertex, in pool order.
    BasicUnit<AdvancedVektor, void, void> edges;

    poly3d();
    // Deep copy: pool vertices and faces keep their ids; the pivot is the first copied vertex.
    explicit poly3d(poly3d* src);
    ~poly3d();
    poly3d(const poly3d&) = delete;
    poly3d& operator=(const poly3d&) = delete;

    vertex* createVertex();
    vertex* createVertex(double x, double y, double z);
    int appendVertex(vertex* v);
    int appendVertexAtPos(vertex* v, unsigned pos);
    int deleteVertex(vertex* v);
    poly2d* createPoly2d();
    int deletePoly2d(poly2d* f);

    int move(double dx, double dy, double dz);
    int moveto(double x, double y, double z);
    int ParallelMove(double d, AdvancedVektor* axis);
    int moveOther(double d1, double d2, double d3, CoordSystem* cs);
    // A null centre means the pivot.
    int RotateAroundArbAxis(double angle, AdvancedVektor* axis, vertex* centre);
    int rotateOther(double a, double b, double c, CoordSystem* cs);
    int rotate(double a, double b, double c, vertex* centre);
    int scale(double s, vertex* centre);
    int scale(double sx, double sy, double sz, vertex* centre);

    int setColor(double r, double g, double b);
    int highlightPoints(bool on);
    int highlightFaces(bool on);
    int CalculateGradients();
    // Draws the highlighted pool vertices as red points into the list being compiled.
    int drawHighlights();

    xmlNode* createXmlNode(BasicUnit<Texture, void, void>& textures);
    int loadFromXml(xmlNode* node, TextureList& textures);
    void WriteOut();

private:
    vertex* firstVertex() const;
    // The corners' steps of ParallelMove and RotateAroundArbAxis, leaving the normals as they are.
    void shiftAlong(double d, AdvancedVektor* axis);
    // Whether a step or turn along the axis moves the axis itself: an end missing or in the pool.
    bool movesWithPool(const vektor* axis) const;
    void turnAround(double angle, AdvancedVektor* axis, vertex* centre);
    void appendEdgeTo(vertex* v);
    void rebuildEdges();
};
