#pragma once

#include <orbscene/CoordSystem.h>
#include <orbscene/Rotater.h>
#include <orbscene/object.h>
#include <orbscene/vertex.h>

#include <libxml/tree.h>

#include <cstdint>

class Texture;
class TextureList;

// The drawable that entities hold: an object with its own frame, drawn moved and turned
// since its display lists were built without compiling them again. Angles are radians.
class AdvancedObject : public object {
public:
    CoordSystem coordSystem;
    // Copy of coordSystem taken when the display lists were last built.
    CoordSystem listCoordSystem;
    // Scale factors applied to the display lists since they were built.
    vertex listScale{1.0, 1.0, 1.0};
    // Rebuilt at every frame and turned towards the camera.
    bool facesCamera = false;
    // When the object was put in its entity (tree_stamp).
    std::uint64_t attachStamp = 0;

    AdvancedObject();
    explicit AdvancedObject(object* src);
    explicit AdvancedObject(AdvancedObject* src);
    ~AdvancedObject() override;

    int GenerateDisplayList();
    // The three GL rotations that turn the axes the lists were built in into the current axes.
    int getGLAlignment(Rotater* r1, Rotater* r2, Rotater* r3);

    int move(double dx, double dy, double dz);
    int moveto(double x, double y, double z);
    int moveOther(double d1, double d2, double d3, CoordSystem* cs);
    int moveThis(double d1, double d2, double d3);
    int moveParent(double d1, double d2, double d3);
    int movetoParent(double d1, double d2, double d3);
    int rotate(double a, double b, double c);
    int rotateOther(double a, double b, double c, CoordSystem* cs);
    int rotateThis(double a, double b, double c);
    int rotateParent(double a, double b, double c);
    int scale(double sx, double sy, double sz);

    virtual xmlNode* createXmlNode(BasicUnit<Texture, void, void>& textures);
    virtual int loadFromXml(xmlNode* node, TextureList& textures);
    // Reads a whole object file: 1 for an unreadable file or no root element, else the
    // number of problems met.
    int loadFromFile(const char* file, TextureList& textures);
};
