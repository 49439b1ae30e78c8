/*
 * Owns three sections, which the destructor deletes, and leaves the four dimensions to Cabinet.
 */
#include <modelcore/Section.h>
#include <modelcore/SectionedCabinet.h>

SectionedCabinet::SectionedCabinet(double front, double depth, double drop, double fourth)
    : Cabinet(front, depth, drop, fourth)
{
}

SectionedCabinet::~SectionedCabinet()
{
    delete lfSection;
    delete mfSection;
    delete hfSection;
}

