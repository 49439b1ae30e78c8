#pragma once

#include <modelcore/Memories.h>
#include <modelcore/MeteoData.h>

#include <orbscene/Entity.h>

#include <libxml/tree.h>

#include <string>
#include <vector>

class AudAreas;
class GridAndStage;
class PatchConfs;
class Speakers;
class SplDistributions;
class SpotFreqResponse;
class poly2d;

// The project: the root entity of the scene and owner of every part of the venue (audience
// areas, speaker groups, patch configurations, floor grid, analyses, air data, memories).
class Venue : public Entity {
public:
    MeteoData meteoData;
    AudAreas* audAreas = nullptr;
    Speakers* speakers = nullptr;
    // Not an entity; deleted by the venue itself.
    PatchConfs* patchConfs = nullptr;
    GridAndStage* gridAndStage = nullptr;
    // Not a sub-entity: the venue carries the distributions' shared 2D graph entity instead.
    SplDistributions* splDistributions = nullptr;
    SpotFreqResponse* spotFreqResponse = nullptr;
    Memories memories;
    // The ear-height plane face of every enabled audience area; borrowed from the areas.
    std::vector<poly2d*> earPlanes;
    bool is2D = true;
    std::string projectName = "Unnamed";

    Venue();
    ~Venue() override;

    // Creates the parts once the OpenGL context exists.
    void init();
    // An empty project; a 2D one gets the default areas and flown array.
    void newProject(bool is2D);
    void changeTo3DProject();
    // Moves the coordinate origin by (dx, dy, dz) metres: every area and group moves the other way. A move
    // that would take an area's corner or a group's place beyond the distance range is refused
    // (UserInputE) before anything moves.
    void offsetOriginBy(double dx, double dy, double dz);
    void create2dDefObjects();

    // Replaces the project by the file's content. On failure the venue is reset to an empty 2D
    // default project and RethrowableE carries the reason.
    void loadProjectFormFile(std::string path);
    // The same from the file at path already parsed as loadProjectFormFile parses it (libxml2's
    // limits lifted, no blank text nodes, no DOCTYPE), by a host that checked it first: the
    // document is taken over and freed, and the file is not read again.
    void loadProjectFromDocument(std::string path, xmlDoc* document);
    // Writes the project to path, replacing the file only once the new one is complete; when it
    // can not, throws RecoverableException with the reason and the old file stays as it was.
    void saveProjectToFile(std::string path);

private:
    // Both openings; parsed is null when the file is still to be read.
    void loadProject(const std::string& path, xmlDoc* parsed);
    // Empties every collection and stores the scene again.
    void clearProject();
    void renameFromPath(const std::string& path);
};

// The one venue of the running system; null until the presenter core creates it.
extern Venue* venue;
