#pragma once

#include <unordered_set>

class AdvancedObject;
class CoordSystem;
class DisplayIO;
class Entity;
class GInterface;
class Texture;
class object;
class poly2d;
class poly3d;
class vertex;
class visual;

// The elements one deletion is about to free, with everything inside them, so that the facade
// can take them out of its selections, stacks and borrowed lists before they go.
//
// Held as addresses of every type the facade keeps them under (an advanced object as itself
// and as object, a camera as itself and as coordinate system), so a plain address test works.
class DoomedElements {
public:
    void addEntity(Entity* e);
    // The entity's objects and sub-entities but neither the entity nor its frame.
    void addContentsOf(Entity* e);
    void addObject(object* o);
    void addBody(poly3d* b);
    void addFace(poly2d* f);
    void addVertex(vertex* v);
    void addTexture(Texture* t);
    void addCoordSystem(CoordSystem* c);
    void addVisual(visual* v);
    void addDisplay(DisplayIO* d);

    bool holds(const void* p) const { return p != nullptr && addresses_.count(p) != 0; }
    bool empty() const { return addresses_.empty(); }

    // Takes every doomed element out of the facade's selections, stacks, enabled faces, the
    // scene root's flat list and collision point, and unbinds cameras from doomed viewports.
    void forgetIn(GInterface& g) const;

private:
    std::unordered_set<const void*> addresses_;
};
