#pragma once

#include <modelcore/NormalSplDist.h>
#include <modelcore/VerticalSplDist.h>

#include <chartgen/SPLGraph.h>

#include <array>
#include <string>

class SpeakerGroup;
class SplDistributions;
class Texture;

// The single-frequency SPL of one speaker group on its vertical plane at up to four frequencies, one
// shown at a time, with memories A, B, C; saved in the group's element as "VerticalSPL".
class NormalVerticalSplDist : public NormalSplDist, public VerticalSplDist {
public:
    static constexpr int slotsNo = 4;
    static constexpr int memoriesNo = 3;
    using Slots = std::array<PlaneData, slotsNo>;

    // The frequency slot drawn, 0 to 3.
    int visibleSlot = 0;
    // One plane per slot; its areaIndex holds the slot's row of ISO3CenterFreqTable. A plane has a
    // result while its texture is set.
    Slots currentPlanes;
    // The label textures of the shown result's slots; owned; null where there is none.
    std::array<Texture*, slotsNo> labels{};
    // The text each label shows.
    std::array<std::string, slotsNo> labelTexts;
    // Makes the memories' textures.
    SPLGraph memoryGraph;
    // Memories A, B, C, each in slot order.
    std::array<Slots, memoriesNo> memoryPlanes;
    // 0 the current result, 1 to 3 memory A to C.
    int shownResult = 0;

    NormalVerticalSplDist(SpeakerGroup* group, SplDistributions* manager);
    // Gives every texture back to the scene, the memories' included, without touching the scene tree
    // (the group's tree is being destroyed).
    ~NormalVerticalSplDist() override;

    // The current result for the venue's selected group, which must be this one; it does not draw.
    // With no audience area, no positive resolution, another group selected or no plane through the
    // group it only clears. A cancel drops the current result quietly, another failure does the same
    // and throws RethrowableE with its message.
    void calculate() override;
    // Drops the current textures (and the labels while the current result is shown), keeping the
    // planes' values, and redraws.
    void clearCurrent() override;
    // "VerticalSPL" with its sixteen "VerticalSPLData" children: the current slots, then memories A to C.
    xmlNode* createXmlNode() override;
    // Reads "VerticalSPL" back; stops quietly at the first missing or unreadable part, keeping what
    // was read, and then does not redraw.
    void loadFromXml(xmlNode* node) override;
    // Draws the shown result's visible slot.
    void refresh() override;
    void showCurrent() override;
    // Drops memory m's textures (and the labels while it is shown); no redraw. m from 0 to 2.
    void clearMemory(int memory) override;

    int getVisibleFreq() const { return visibleSlot; }
    // Slots 0 to 3; the caller redraws with refresh().
    void showFreq(int slot);
    // Removes the drawing; the results stay.
    void hide();
    // Shows the current result when `result` (0 current, 1 to 3 memories) is the shown one.
    void hide(int result);
    void copyToMemory(int memory);
    void showMemory(int memory);
    void clearAll();
    // One "VerticalSPLData" child of parent per plane of `planes`.
    void dataToXml(xmlNode* parent, const Slots& planes);

private:
    // Makes label i for the row's text with the suffix.
    void makeLabels(const Slots& planes, const std::string& suffix);
    void releaseLabels();
    void setLabel(std::size_t slot, const std::string& text);
    // Reads one "VerticalSPLData" element into the plane; false (plane unchanged) when it cannot be read.
    bool readSlot(xmlNode* node, PlaneData& plane);
};
