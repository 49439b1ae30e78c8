#include <modelcore/Q4NBCabinet.h>
#include <modelcore/Q4NCCabinet.h>
#include <modelcore/Q4NCDCabinet.h>
#include <modelcore/Q4NCabinet.h>
#include <modelcore/Q4NDCabinet.h>
#include <modelcore/Q4NMCabinet.h>
#include <modelcore/Q4NMDCabinet.h>

#include <cmath>
#include <span>

namespace {

using Rule = CabinetTypeSpec::StepRule;

template <std::size_t N>
constexpr splaytables::SplayTableView view(const SplayAngleEntry (&rows)[N], int length)
{
    return {std::span<const SplayAngleEntry>(rows, N), length};
}

// The sections of a cabinet type, in the order LF, MF, HF; no MF for a two-way type.
template <class SectionT, class CabinetT>
void createSections(CabinetT* cabinet, bool withMid)
{
    cabinet->lfSection = new SectionT("LF", cabinet);
    if (withMid)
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

std::string Q4NCCabinet::classType = "Q4NCCabinet";
const CabinetTypeSpec Q4NCCabinet::typeValues = {
    "Q4NCCabinet", 0.3718, 0.295, 0.1835, 0.0, true, "/Q4NCIcon.xml", 10,
    view(splaytables::q4ncSplayAngleTable, splaytables::q4ncSplayAngleTableLength),
    view(splaytables::q4ncStackSplayTable, splaytables::q4ncStackSplayAngleTableLength),
    view(splaytables::q4ncStackGridSplayTable, splaytables::q4ncStackGridSplayAngleTableLength),
    nullptr, Rule::StackedEndFiresSelection};

Q4NCCabinet::Q4NCCabinet() : FamilyCabinet(typeValues) { createSections<Q4NCSection>(this, true); }
AcousticalSourceReference* Q4NCCabinet::createReference() { return new Q4NCCabinetRef(); }
Q4NCCabinetRef::Q4NCCabinetRef() : FamilyCabinetRef(Q4NCCabinet::typeValues.dataFileString) {}
Q4NCSection::Q4NCSection(std::string name, Q4NCCabinet* cabinet) : Section(name, cabinet) {}

// Q4NM ---------------------------------------------------------------------------------------

std::string Q4NMCabinet::classType = "Q4NMCabinet";
const CabinetTypeSpec Q4NMCabinet::typeValues = {
    "Q4NMCabinet", 0.24535, 0.185, 0.101, 0.0, false, "/Q4NMIcon.xml", 8,
    view(splaytables::q4nmSplayAngleTable, splaytables::q4nmSplayAngleTableLength),
    view(splaytables::q4nmStackSplayTable, splaytables::q4nmStackSplayAngleTableLength),
    view(splaytables::q4nmStackGridSplayTable, splaytables::q4nmStackGridSplayAngleTableLength),
    nullptr, Rule::StackedEndSilent};

Q4NMCabinet::Q4NMCabinet() : FamilyCabinet(typeValues) { createSections<Q4NMSection>(this, false); }
AcousticalSourceReference* Q4NMCabinet::createReference() { return new Q4NMCabinetRef(); }
Q4NMCabinetRef::Q4NMCabinetRef() : FamilyCabinetRef(Q4NMCabinet::typeValues.dataFileString) {}
Q4NMSection::Q4NMSection(std::string name, Q4NMCabinet* cabinet) : Section(name, cabinet) {}

// Q4N ----------------------------------------------------------------------------------------

std::string Q4NCabinet::classType = "Q4NCabinet";
const CabinetTypeSpec Q4NCabinet::typeValues = {
    "Q4NCabinet", 0.4951, 0.3521, 0.22, 0.0, true, "/Q4NIcon.xml", 6,
    view(splaytables::q4nSplayAngleTable, splaytables::q4nSplayAngleTableLength),
    view(splaytables::q4nStackSplayTable, splaytables::q4nStackSplayAngleTableLength),
    view(splaytables::q4nStackGridSplayTable, splaytables::q4nStackGridSplayAngleTableLength),
    nullptr, Rule::Plain};

Q4NCabinet::Q4NCabinet() : FamilyCabinet(typeValues) { createSections<Q4NSection>(this, true); }
AcousticalSourceReference* Q4NCabinet::createReference() { return new Q4NCabinetRef(); }
Q4NCabinetRef::Q4NCabinetRef() : FamilyCabinetRef(Q4NCabinet::typeValues.dataFileString) {}
Q4NSection::Q4NSection(std::string name, Q4NCabinet* cabinet) : Section(name, cabinet) {}

// Q4ND: one table in every placement ---------------------------------------------------------

std::string Q4NDCabinet::classType = "Q4NDCabinet";
const CabinetTypeSpec Q4NDCabinet::typeValues = {
    "Q4NDCabinet", 0.502, 0.3575, 0.227, 0.0095, true, "/Q4NDIcon.xml", 12,
    view(splaytables::q4ndSplayAngleTable, splaytables::q4ndSplayAngleTableLength),
    {}, {}, nullptr, Rule::DownFill};

Q4NDCabinet::Q4NDCabinet() : FamilyCabinet(typeValues) { createSections<Q4NDSection>(this, true); }
AcousticalSourceReference* Q4NDCabinet::createReference() { return new Q4NDCabinetRef(); }
Q4NDCabinetRef::Q4NDCabinetRef() : FamilyCabinetRef(Q4NDCabinet::typeValues.dataFileString) {}
Q4NDSection::Q4NDSection(std::string name, Q4NDCabinet* cabinet) : Section(name, cabinet) {}

std::vector<std::complex<double>> Q4NDSection::getSourceInputFunction()
{
    return reducedInLowerMode(*this, Section::getSourceInputFunction(), true);
}

// Q4NMD: stacked at a fixed angle ------------------------------------------------------------

std::string Q4NMDCabinet::classType = "Q4NMDCabinet";
const CabinetTypeSpec Q4NMDCabinet::typeValues = {
    "Q4NMDCabinet", 0.29375, 0.185, 0.12675, 0.007, false, "/Q4NMDIcon.xml", 14,
    view(splaytables::q4nmdSplayAngleTable, splaytables::q4nmdSplayAngleTableLength),
    {},
    view(splaytables::q4nmdStackGridSplayTable, splaytables::q4nmdStackGridSplayAngleTableLength),
    &splaytables::q4nmdStackedAngle, Rule::Plain};

Q4NMDCabinet::Q4NMDCabinet() : FamilyCabinet(typeValues) { createSections<Q4NMDSection>(this, false); }
AcousticalSourceReference* Q4NMDCabinet::createReference() { return new Q4NMDCabinetRef(); }
Q4NMDCabinetRef::Q4NMDCabinetRef() : FamilyCabinetRef(Q4NMDCabinet::typeValues.dataFileString) {}
Q4NMDSection::Q4NMDSection(std::string name, Q4NMDCabinet* cabinet) : Section(name, cabinet) {}

std::vector<std::complex<double>> Q4NMDSection::getSourceInputFunction()
{
    return reducedInLowerMode(*this, Section::getSourceInputFunction(), false);
}

// Q4NCD: the flown table stores the top cabinet's row behind its count -----------------------

std::string Q4NCDCabinet::classType = "Q4NCDCabinet";
const CabinetTypeSpec Q4NCDCabinet::typeValues = {
    "Q4NCDCabinet", 0.456, 0.2485, 0.2054, 0.0082, true, "/Q4NCDIcon.xml", 16,
    view(splaytables::q4ncdSplayAngleTable, splaytables::q4ncdSplayAngleTableLength),
    view(splaytables::q4ncdStackSplayTable, splaytables::q4ncdStackSplayAngleTableLength),
    view(splaytables::q4ncdStackGridSplayTable, splaytables::q4ncdStackGridSplayAngleTableLength),
    nullptr, Rule::Plain};

Q4NCDCabinet::Q4NCDCabinet() : FamilyCabinet(typeValues) { createSections<Q4NCDSection>(this, true); }
AcousticalSourceReference* Q4NCDCabinet::createReference() { return new Q4NCDCabinetRef(); }
Q4NCDCabinetRef::Q4NCDCabinetRef() : FamilyCabinetRef(Q4NCDCabinet::typeValues.dataFileString) {}
Q4NCDSection::Q4NCDSection(std::string name, Q4NCDCabinet* cabinet) : Section(name, cabinet) {}

std::vector<std::complex<double>> Q4NCDSection::getSourceInputFunction()
{
    return reducedInLowerMode(*this, Section::getSourceInputFunction(), true);
}

// Q4NB: three further HF sections and five data files ---------------------------------------

std::string Q4NBCabinet::classType = "Q4NBCabinet";
const CabinetTypeSpec Q4NBCabinet::typeValues = {
    "Q4NBCabinet", 0.4951, 0.3521, 0.22, 0.0, true, "/Q4NBIcon.xml", 19,
    view(splaytables::q4nbSplayAngleTable, splaytables::q4nbSplayAngleTableLength),
    view(splaytables::q4nbStackSplayTable, splaytables::q4nbStackSplayAngleTableLength),
    view(splaytables::q4nbStackGridSplayTable, splaytables::q4nbStackGridSplayAngleTableLength),
    nullptr, Rule::Plain};

Q4NBCabinet::Q4NBCabinet() : FamilyCabinet(typeValues)
{
    placementMode = NORMAL;
    createSections<Q4NBSection>(this, true);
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
