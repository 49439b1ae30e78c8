#pragma once

#include <entrylogic/AnalysisEntryView.h>
#include <entrylogic/PatchConfEntryViews.h>
#include <entrylogic/ProjectProprietiesEntryView.h>
#include <entrylogic/RiggingInfoEntryViews.h>
#include <entrylogic/VenueEntryView.h>

#include <basetools/NumVal2Str.h>

#include <string>
#include <utility>
#include <vector>

class PatchDiagramView;
class RiggingInfoView;
class SfrGraphView;
class VenueView;

// The system as the host sees it: loading the library builds it (the member presenters, the
// settings, the relay, the scene, the project root, the views and the acoustic engine), the host
// reaches every presenter as a member, forwards its main window's events and runs the project
// commands here; unloading the library tears it down. The members' order and types are the host's.
class MainScreenView : public NumVal2Str {
public:
    VenueView* venueView;
    PatchDiagramView* patchDiagramView;
    SfrGraphView* sfrGraphView;
    RiggingInfoView* riggingInfoView = nullptr;
    VenueEntryView venueEntryView;
    PatchConfEntryViews patchConfEntryViews;
    AnalysisEntryView analysisEntryView;
    RiggingInfoEntryViews riggingInfoEntryViews;
    ProjectProprietiesEntryView projectProprietiesEntryView;

    MainScreenView();
    virtual ~MainScreenView();
    MainScreenView(const MainScreenView&) = delete;
    MainScreenView& operator=(const MainScreenView&) = delete;

    // The library's load and unload; each does nothing when there is nothing to do.
    static void createScreenViews();
    static void destroyScreenViews();

    // Once, with the host's main window made: window is the HostWindow* that shows the venue.
    void init(void* window, int width, int height);
    void formResize(int width, int height);
    void formPaint();
    void paintInterval();
    void onIdle();
    void useSiUnits(bool si);
    std::string getPrgWorkingDir();
    void setMainWinAtribs(int a1, int a2, int a3, int a4, int a5);
    void getMainWinAtribs(int& a1, int& a2, int& a3, int& a4, int& a5);

    void new2DProject();
    void new3DProject();
    void changeTo3D();
    // Refuses a file that is not a project of this system before the venue discards anything.
    void loadProject(std::string path);
    void saveProject(std::string path);

    // The status bar: units, the current configuration's input level, the highest safety level of
    // the groups, and the axis labels and position of the pointer over an orthographic view (the
    // positions untouched while it is over none).
    void getStatusBarParams(bool& si, std::string& level, int& safety, std::pair<std::string, std::string>& labels,
                            std::pair<std::string, std::string>& positions);
    // The start-up form: each area's length, height, x and z, and whether its ear-height plane is
    // the seated one.
    void getStartUpInputFormParams(std::vector<std::string>& lengths, std::vector<std::string>& heights,
                                   std::vector<std::string>& xs, std::vector<std::string>& zs,
                                   std::vector<bool>& seated);

private:
    // The globals this object made (and so deletes).
    struct Made {
        bool settings = false;
        bool patchConfigSettings = false;
        bool callBacks = false;
        bool orbscene = false;
        bool venue = false;
        bool dataProc = false;
    };
    // What the construction made, in the safe order; each global cleared.
    void tearDown(const Made& made);
};

// The one main screen view while the library is loaded; null otherwise.
extern MainScreenView* mainScreenView;
