#include <modelcore/Q4NBCabinet.h>
#include <modelcore/Q4NCCabinet.h>
#include <modelcore/Q4NCDCabinet.h>
#include <modelcore/Q4NCabinet.h>
#include <modelcore/Q4NDCabinet.h>
#include <modelcore/Q4NMCabinet.h>
#include <modelcore/Q4NMDCabinet.h>

#include <cmath>

namespace {

// The sections of a cabinet type, in the order LF, MF, HF; no MF for a two-way type.
template <class SectionT, class CabinetT>
void createSections(CabinetT* cabinet)
{
    cabinet->lfSection = new SectionT("LF", cabinet);
    if (cabinet->cabinetType().hasMidSection)
        cabinet->mfSection = new SectionT("MF", cabinet);
    cabinet->hfSection = new SectionT("HF", cabinet);
}

// The lower cabinets of a down-fill pair play 3 dB softer in the reduced sections.
std::vector<std::complex<double>> reducedInLowerMode(Section& section, std::vector<std::complex<double>> values,
                                                     bool reduceMid)
{
    static const double k = std::pow(10.0, 0.15);
    const bool reduced = section.name == "HF" || (reduceMid && section.name == "MF");
    if (reduced && section.cabinet != nullptr && section.cabinet->getMode() == 'l')
        for (auto& v : values)
            v = {v.real() / k, v.imag() / k};
    return values;
}

} // namespace

// Q4NC ---------------------------------------------------------------------------------------

std::string Q4NCCabinet::classType = typeValues.className;

Q4NCCabinet::Q4NCCabinet() : FamilyCabinet(typeValues) { createSections<Q4NCSection>(this); }
AcousticalSourceReference* Q4NCCabinet::createReference() { return new Q4NCCabinetRef(); }
Q4NCCabinetRef::Q4NCCabinetRef() : FamilyCabinetRef(Q4NCCabinet::typeValues.dataFileString) {}
Q4NCSection::Q4NCSection(std::string name, Q4NCCabinet* cabinet) : Section(name, cabinet) {}

// Q4NM ---------------------------------------------------------------------------------------

std::string Q4NMCabinet::classType = typeValues.className;

Q4NMCabinet::Q4NMCabinet() : FamilyCabinet(typeValues) { createSections<Q4NMSection>(this); }
AcousticalSourceReference* Q4NMCabinet::createReference() { return new Q4NMCabinetRef(); }
Q4NMCabinetRef::Q4NMCabinetRef() : FamilyCabinetRef(Q4NMCabinet::typeValues.dataFileString) {}
Q4NMSection::Q4NMSection(std::string name, Q4NMCabinet* cabinet) : Section(name, cabinet) {}

// Q4N ----------------------------------------------------------------------------------------

std::string Q4NCabinet::classType = typeValues.className;

Q4NCabinet::Q4NCabinet() : FamilyCabinet(typeValues) { createSections<Q4NSection>(this); }
AcousticalSourceReference* Q4NCabinet::createReference() { return new Q4NCabinetRef(); }
Q4NCabinetRef::Q4NCabinetRef() : FamilyCabinetRef(Q4NCabinet::typeValues.dataFileString) {}
Q4NSection::Q4NSection(std::string name, Q4NCabinet* cabinet) : Section(name, cabinet) {}

// Q4ND: one table in every placement ---------------------------------------------------------

std::string Q4NDCabinet::classType = typeValues.className;

Q4NDCabinet::Q4NDCabinet() : FamilyCabinet(typeValues) { createSections<Q4NDSection>(this); }
AcousticalSourceReference* Q4NDCabinet::createReference() { return new Q4NDCabinetRef(); }
Q4NDCabinetRef::Q4NDCabinetRef() : FamilyCabinetRef(Q4NDCabinet::typeValues.dataFileString) {}
Q4NDSection::Q4NDSection(std::string name, Q4NDCabinet* cabinet) : Section(name, cabinet) {}

std::vector<std::complex<double>> Q4NDSection::getSourceInputFunction()
{
    return reducedInLowerMode(*this, Section::getSourceInputFunction(), true);
}

// Q4NMD: stacked at a fixed angle ------------------------------------------------------------

std::string Q4NMDCabinet::classType = typeValues.className;

Q4NMDCabinet::Q4NMDCabinet() : FamilyCabinet(typeValues) { createSections<Q4NMDSection>(this); }
AcousticalSourceReference* Q4NMDCabinet::createReference() { return new Q4NMDCabinetRef(); }
Q4NMDCabinetRef::Q4NMDCabinetRef() : FamilyCabinetRef(Q4NMDCabinet::typeValues.dataFileString) {}
Q4NMDSection::Q4NMDSection(std::string name, Q4NMDCabinet* cabinet) : Section(name, cabinet) {}

std::vector<std::complex<double>> Q4NMDSection::getSourceInputFunction()
{
    return reducedInLowerMode(*this, Section::getSourceInputFunction(), false);
}

// Q4NCD: the flown table stores the top cabinet's row behind its count -----------------------

std::string Q4NCDCabinet::classType = typeValues.className;

Q4NCDCabinet::Q4NCDCabinet() : FamilyCabinet(typeValues) { createSections<Q4NCDSection>(this); }
AcousticalSourceReference* Q4NCDCabinet::createReference() { return new Q4NCDCabinetRef(); }
Q4NCDCabinetRef::Q4NCDCabinetRef() : FamilyCabinetRef(Q4NCDCabinet::typeValues.dataFileString) {}
Q4NCDSection::Q4NCDSection(std::string name, Q4NCDCabinet* cabinet) : Section(name, cabinet) {}

std::vector<std::complex<double>> Q4NCDSection::getSourceInputFunction()
{
    return reducedInLowerMode(*this, Section::getSourceInputFunction(), true);
}

// Q4NB: three further HF sections and five data files ---------------------------------------

std::string Q4NBCabinet::classType = typeValues.className;

Q4NBCabinet::Q4NBCabinet() : FamilyCabinet(typeValues)
{
    placementMode = NORMAL;
    createSections<Q4NBSection>(this);
    for (auto& s : furtherHf)
        s = std::make_unique<Q4NBSection>("HF", this);
}

Q4NBCabinet::~Q4NBCabinet()
{
    for (auto& s : furtherHf)
        s.reset();
}

void Q4NBCabinet::feedFurtherHfSections(Amplifier* hfAmplifier)
{
    for (auto& s : furtherHf)
        s->patchElement = hfAmplifier;
}

std::vector<Section*> Q4NBCabinet::radiatingSections()
{
    std::vector<Section*> sections = FamilyCabinet::radiatingSections();
    for (auto& s : furtherHf)
        sections.push_back(s.get());
    return sections;
}

AcousticalSourceReference* Q4NBCabinet::createReference() { return new Q4NBCabinetRef(); }
Q4NBSection::Q4NBSection(std::string name, Q4NBCabinet* cabinet) : Section(name, cabinet) {}

namespace {

// The settings store's string of each Q4NB file index; -1 for an index naming no file.
int q4nbDataFileString(int index)
{
    if (index == 0 || index == 1)
        return Q4NBCabinet::typeValues.dataFileString;
    if (index >= 2 && index <= 5)
        return Q4NBCabinet::typeValues.dataFileString + index - 1;
    return -1;
}

} // namespace

Q4NBCabinetRef::Q4NBCabinetRef() : Q4NBCabinetRef(0) {}
Q4NBCabinetRef::Q4NBCabinetRef(int index) : FamilyCabinetRef(q4nbDataFileString(index)), fileIndex(index) {}

std::string Q4NBCabinetRef::getDataFilePath()
{
    return q4nbDataFileString(fileIndex) < 0 ? std::string() : FamilyCabinetRef::getDataFilePath();
}
