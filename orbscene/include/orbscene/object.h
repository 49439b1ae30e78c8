#pragma once

#include <orbscene/BasicUnit.h>
#include <orbscene/poly3d.h>
#include <orbscene/vertex.h>

#include <libxml/tree.h>

#include <vector>

class Entity;
class Texture;
class TextureList;

// A drawable: polygon bodies around a centre, compiled into an opaque and a transparent
// OpenGL display list on demand, once per camera after each generate().
class object : public BasicUnit<poly3d, Entity, object> {
public:
    bool visible = true;
    bool fileSave = true;
    // Centre of the object and pivot of its bodies.
    vertex center;
    unsigned int opaqueList = 0;
    unsigned int transparentList = 0;
    // The scene's texture list (not owned); null until handed down.
    BasicUnit<Texture, void, void>* textureList = nullptr;
    // Ids of the cameras for which the display lists are current.
    std::vector<int> generatedViews;

    object();
    // Deep copy of the bodies; no display lists, no cameras, no texture list.
    explicit object(object* src);
    // Virtual so that an advanced object held as a plain object is destroyed whole.
    virtual ~object();
    object(const object&) = delete;
    object& operator=(const object&) = delete;

    poly3d* createPoly3d();
    int appendPoly3d(poly3d* p);
    int deletePoly3d(poly3d* p);

    int move(double dx, double dy, double dz);
    int moveto(double x, double y, double z);
    int scale(double s);
    int scale(double sx, double sy, double sz);
    int rotate(double a, double b, double c);
    int setColor(double r, double g, double b);
    void hide() { visible = false; }
    void show() { visible = true; }
    bool isVisible() const { return visible; }
    int highlightPoints(bool on);
    int highlightFaces(bool on);

    // Marks the display lists stale for every camera and every face's normal stale.
    int generate();
    bool needsGenerate(int view) const;
    int doneGenerate(int view);
    // Builds both display lists in the current GL context; 1 when no list name can be had.
    // Neighbouring opaque faces of a body that share their state are compiled as one batch.
    int GenerateDisplayList();
    // Test hook: off, every face is compiled as its own generate() issues it (the frames of both
    // must be the same to the byte).
    static inline bool batchFaces = true;

    xmlNode* createXmlNode(BasicUnit<Texture, void, void>& textures);
    int loadFromXml(xmlNode* node, TextureList& textures);
    void WriteOut();

protected:
    // Reads the object element; `refused` tells whether the element itself was rejected.
    int loadObjectPart(xmlNode* node, TextureList& textures, bool& refused);
};
