#pragma once
// How the array and stack widgets make and bind their cabinet widgets (the policies declared in
// SpeakerArrayWdg.h), for the files that build those widgets.

#include <glyphdraw/SpeakerArrayWdg.h>

#include <modelcore/Cabinet.h>
#include <modelcore/Q4NBCabinet.h>
#include <modelcore/Q4NCCabinet.h>
#include <modelcore/Q4NCDCabinet.h>
#include <modelcore/Q4NCabinet.h>
#include <modelcore/Q4NDCabinet.h>
#include <modelcore/Q4NMCabinet.h>
#include <modelcore/Q4NMDCabinet.h>
#include <modelcore/SectionedCabinet.h>

namespace rigging_widgets {

template <class Wdg, class Cab>
void OneCabinetType<Wdg, Cab>::bind(Widget* w, Cabinet* c)
{
    w->setBoCabinet(dynamic_cast<Cab*>(c));
}

template <class MainWdg, class DownWdg, const char* mainName, class SingleWdg>
SectionedCabinetWdg* TwoCabinetTypes<MainWdg, DownWdg, mainName, SingleWdg>::make(Cabinet* c)
{
    if (c != nullptr && c->getClassType() == mainName)
        return new MainWdg();
    return new DownWdg();
}

template <class MainWdg, class DownWdg, const char* mainName, class SingleWdg>
void TwoCabinetTypes<MainWdg, DownWdg, mainName, SingleWdg>::bind(Widget* w, Cabinet* c)
{
    w->setBoCabinet(dynamic_cast<SectionedCabinet*>(c));
}

} // namespace rigging_widgets
