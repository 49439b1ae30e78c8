/*
 * Sets up the Orrowin array on the family base and extends the amplifier build so that cabinets
 * with further HF sections are fed too.
 */
#include <modelcore/Q4NBArrayPatchConf.h>

#include <modelcore/FurtherHfSections.h>
#include <modelcore/SectionedCabinet.h>
#include <modelcore/SpeakerGroup.h>

#include <string>

std::string Q4NBArrayPatchConf::classType = "Q4NBArrayPatchConf";

Q4NBArrayPatchConf::Q4NBArrayPatchConf()
    : Q4NFamilyPatchConf("Q4NBArrayPatchConfPreDef.xml", "Q4NBPatchConfChannelDef.xml", "Orrowin ",
                         "DefaultPatchConfChannelDef.xml")
{
}

Q4NBArrayPatchConf::~Q4NBArrayPatchConf() = default;

void Q4NBArrayPatchConf::crateAndConnectAmps()
{
    // Has to come first: it rebuilds the groups and amplifiers that the feeding step reads.
    ThreeRackPatchConf::crateAndConnectAmps();
    feedFurtherHfSections(*this);
}

// Works on the configuration passed in, so other three-rack types can share it. Each such cabinet
// is first given null, so one outside every group ends up without an amplifier; grouped ones then
// get amplifier 2, the HF one.
void Q4NBArrayPatchConf::feedFurtherHfSections(ThreeRackPatchConf& conf)
{
    if (conf.speakerGroup == nullptr)
        return;
    for (int i = 0; i < conf.speakerGroup->cabinetsSize(); ++i)
        if (auto* c = dynamic_cast<FurtherHfSections*>(conf.speakerGroup->cabinetAt(i)))
            c->feedFurtherHfSections(nullptr);
    for (int g = 0; g < conf.getAmpsModsGrpsNo() && g < ThreeRackPatchConf::groupCount; ++g)
        for (SectionedCabinet* cabinet : conf.ampsCabinetsGroups[g].cabinets)
            if (auto* c = dynamic_cast<FurtherHfSections*>(cabinet))
                c->feedFurtherHfSections(conf.ampsCabinetsGroups[g].amps[2]);
}
