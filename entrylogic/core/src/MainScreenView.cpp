/*
 * Builds and tears down the objects behind the library's globals and passes the host window's
 * events on to them. The constructor makes settings, callbacks, scene facade, venue, views and
 * calculation object in turn, noting in a Made record which globals exist; a failed constructor
 * and the destructor share tearDown, which frees by that record. The event methods use the globals
 * without testing them for null, so they may be called only after createScreenViews has succeeded
 * and before destroyScreenViews.
 */
#include <entrylogic/MainScreenView.h>

#include <entrylogic/PatchDiagramView.h>
#include <entrylogic/RiggingInfoView.h>
#include <entrylogic/SfrGraphView.h>
#include <entrylogic/VenueView.h>

#include <modelcore/GridAndStage.h>
#include <modelcore/Venue.h>

#include <acoucalc/DataProc.h>
#include <basetools/SiToImperialConst.h>
#include <hookrelay/CallBacks.h>
#include <orbscene/GInterface.h>
#include <prefstore/PatchConfigSettings.h>
#include <prefstore/Settings.h>

MainScreenView* mainScreenView = nullptr;

namespace {

template <class T>
void release(T*& object)
{
    // Deleting null does nothing, so a view that was never made can be passed without a flag.
    delete object;
    object = nullptr;
}

} // namespace

MainScreenView::MainScreenView() : venueView(nullptr), patchDiagramView(nullptr), sfrGraphView(nullptr)
{
    // A failed step takes back what the earlier ones made, so that no global is left pointing at
    // half a system; the failure itself goes on unchanged.
    Made made;
    try {
        settings = new Settings(false);
        // Each flag is set only once its new has returned. If the CallBacks constructor throws,
        // for example, just the two settings objects are marked, and tearDown leaves the later
        // globals alone.
        made.settings = true;
        patchConfigSettings = new PatchConfigSettings();
        made.patchConfigSettings = true;
        callBacks = new CallBacks();
        made.callBacks = true;
        orbscene = new GInterface();
        made.orbscene = true;
        venue = new Venue();
        made.venue = true;
        orbscene->systemSetRootEntity(venue);
        venueView = new VenueView();
        patchDiagramView = new PatchDiagramView();
        sfrGraphView = new SfrGraphView();
        riggingInfoView = new RiggingInfoView();
        dataProc = new DataProc();
        made.dataProc = true;
    } catch (...) {
        // The destructor does not run for an object whose constructor threw, so the clean-up has
        // to be called here.
        tearDown(made);
        throw;
    }
}

MainScreenView::~MainScreenView()
{
    tearDown(Made{.settings = true, .patchConfigSettings = true, .callBacks = true, .orbscene = true,
                  .venue = true, .dataProc = true});
}

void MainScreenView::tearDown(const Made& made)
{
    // The venue view leaves the scene engine while it exists and clears the sub-view statics;
    // the project root goes before the facade, as its entities use the scene's texture list.
    release(venueView);
    if (made.venue)
        release(venue);
    if (made.orbscene)
        release(orbscene);
    if (made.callBacks)
        release(callBacks);
    if (made.dataProc)
        release(dataProc);
    if (made.patchConfigSettings)
        release(patchConfigSettings);
    if (made.settings)
        release(settings);
    release(patchDiagramView);
    release(sfrGraphView);
    release(riggingInfoView);
}

void MainScreenView::createScreenViews()
{
    // A second call keeps the existing object. The global is assigned after the constructor has
    // finished, so it stays null when that throws.
    if (mainScreenView == nullptr)
        mainScreenView = new MainScreenView();
}

void MainScreenView::destroyScreenViews()
{
    if (mainScreenView == nullptr)
        return;
    delete mainScreenView;
    mainScreenView = nullptr;
}

void MainScreenView::init(void* window, int width, int height)
{
    orbscene->systemInitWGL(window, 32);
    venue->init();
    venueView->resizeViews(width, height, 0, 0);
    VenueMainView::setNeedUpdate();
}

void MainScreenView::formResize(int width, int height)
{
    venueView->resizeViews(width, height, 0, 0);
    VenueMainView::setNeedExtUpdate();
}

void MainScreenView::formPaint()
{
    VenueMainView::setNeedUpdate();
    VenueMainView::setNeedExtUpdate();
}

void MainScreenView::paintInterval() { venueView->refreshViews(); }

void MainScreenView::onIdle() { callBacks->refreshMainWin(); }

void MainScreenView::useSiUnits(bool si)
{
    if (si == SiToImperialConst::siUnits)
        return;
    // The flag changes before the refreshes, so that whatever they format or draw reads the new
    // unit.
    SiToImperialConst::siUnits = si;
    callBacks->updateAll();
    venue->gridAndStage->drawLineGrid();
    callBacks->venueViewCallBacks.setNeedUpdate();
}

// loadProject builds the path of its schema on this string.
std::string MainScreenView::getPrgWorkingDir() { return settings->stringAt(0); }

void MainScreenView::setMainWinAtribs(int a1, int a2, int a3, int a4, int a5)
{
    settings->setMainWinAtribs(a1, a2, a3, a4, a5);
}

void MainScreenView::getMainWinAtribs(int& a1, int& a2, int& a3, int& a4, int& a5)
{
    settings->getMainWinAtribs(a1, a2, a3, a4, a5);
}
