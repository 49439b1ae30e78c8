// The library's load and unload. This file is the last one linked into the library, so that its
// constructor runs after the static initialisers of every other file of the library (the linker
// keeps the files' initialisers in link order): the system's presenters may read their statics
// while they are built.

#include <entrylogic/MainScreenView.h>

namespace {

__attribute__((constructor)) void libraryLoaded()
{
    // A failure must not end the host: it finds mainScreenView null and can say so.
    try {
        MainScreenView::createScreenViews();
    } catch (...) {
    }
}

__attribute__((destructor)) void libraryUnloaded()
{
    try {
        MainScreenView::destroyScreenViews();
    } catch (...) {
    }
}

} // namespace
