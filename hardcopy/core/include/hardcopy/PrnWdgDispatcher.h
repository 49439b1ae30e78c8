#pragma once

#include <hardcopy/PrintingWdgBase.h>

// A block whose look depends on a model class: it creates the type-specific widget (`Spec`, a
// PrintingWdgBase with a `measure()`) registered under the class's name in its own registry
// (`Factory`, an ObjFactoryTemplate<Spec*>) and forwards sizing, placing and drawing to it. Its own
// height and width stay 0. Unbound (no widget for the name) it draws nothing and measures 0 x 0.
// A copy takes the base part and a registry of its own, never the spec widget: each spec widget
// belongs to one dispatcher.
template <class Spec, class Factory>
class PrnWdgDispatcher : public PrintingWdgBase {
public:
    PrnWdgDispatcher() = default;
    PrnWdgDispatcher(const PrnWdgDispatcher& other) : PrintingWdgBase(other) {}
    PrnWdgDispatcher& operator=(const PrnWdgDispatcher&) = delete;
    ~PrnWdgDispatcher() override { delete specWdg; }

    void measure()
    {
        if (!specWdg)
            return;
        specWdg->targetBitmap = targetBitmap;
        specWdg->measure();
    }
    int getHeight() const { return specWdg ? specWdg->PrintingWdgBase::getHeight() : 0; }
    int getWidth() const { return specWdg ? specWdg->PrintingWdgBase::getWidth() : 0; }
    int getWholeWidth() const { return specWdg ? specWdg->PrintingWdgBase::getWholeWidth() : 0; }
    void setHeight(int h) override
    {
        if (specWdg)
            specWdg->setHeight(h);
    }
    void setWidth(int w) override
    {
        if (specWdg)
            specWdg->setWidth(w);
    }
    void draw() override
    {
        if (!specWdg)
            return;
        specWdg->setLeft(left);
        specWdg->setTop(top);
        specWdg->draw();
    }

    Spec* boundWdg() const { return specWdg; }

protected:
    // Deletes the bound widget, then creates the one registered under `className` (null when none).
    Spec* rebind(const std::string& className)
    {
        delete specWdg;
        specWdg = nullptr;
        specWdg = wdgFactory.create(className);
        return specWdg;
    }

    Spec* specWdg = nullptr;

public:
    Factory wdgFactory;
};
