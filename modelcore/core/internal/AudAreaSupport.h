#pragma once
// What the audience-area classes share inside the library: the relay, the scene and the venue as
// far as they reach them, each skipped while it does not exist.

#include <orbscene/Texture.h>

#include <basetools/XmlGuards.h>

#include <libxml/tree.h>

#include <functional>
#include <string>

class AudienceArea;

namespace audarea {

// Calls f for every audience area of the venue, in list order; nothing while there are none.
void forEachArea(const std::function<void(AudienceArea*)>& f);

void setNeedUpdate();
void updateAudAreaList();
void updateAudAreaSel();
void updateAudAreaPointSel();
void showColorScale();

// systemStoreEntityTree, held back while a collection of areas is being read (one store follows).
void storeEntityTree();
// The collection's geometryChanged, held back in the same way.
void geometryChanged();
bool highlighting();
// True in a 2D project, and while there is no venue.
bool is2DProject();

// The scene's texture list; null while there is no scene.
TextureList* sceneTextures();
// Gives a texture back to the scene's texture list (or deletes it when the list does not hold it);
// nulls the pointer.
void releaseTexture(Texture*& t);

// Held while areas are read from a file: entity-tree stores and geometry propagation wait for the
// reader's own final ones, so reading n areas costs n, not n squared.
class LoadDeferral {
public:
    LoadDeferral();
    ~LoadDeferral();
    LoadDeferral(const LoadDeferral&) = delete;
    LoadDeferral& operator=(const LoadDeferral&) = delete;
    static bool active();
};

// A new element of that name, freed unless it is released to its parent.
XmlNodePtr newElement(const std::string& name);

} // namespace audarea
