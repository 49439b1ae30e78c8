#include <hardcopy/PrintContext.h>
#include <hardcopy/PrintPage.h>

#include <basetools/RecoverableException.h>
#include <canvas/TBitmap.h>

PrintContextInterface::PrintContextInterface() = default;

PrintContextInterface::~PrintContextInterface() = default;

PrintContextGeneric::PrintContextGeneric() = default;

PrintContextGeneric::~PrintContextGeneric() = default;

void PrintContextGeneric::drawPages()
{
    for (PrintPageInterface* page : pages)
        page->drawPage();
}

void PrintContextGeneric::print()
{
    throw RecoverableException("Printing is not available in this build.");
}

void whitenUndrawnPages(PrintContextInterface& printOut)
{
    for (PrintPageInterface* page : printOut.pages) {
        if (page && page->pageBitmap && (page->pageBitmap->Width() == 0 || page->pageBitmap->Height() == 0))
            PrintPageGeneric::preparePageBitmap(*page->pageBitmap);
    }
}
