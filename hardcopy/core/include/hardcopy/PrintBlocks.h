#pragma once

#include <hardcopy/PrintingWdgBase.h>

#include <span>
#include <string>
#include <vector>

class AudienceArea;
class SpeakerGroup;
class TBitmap;

namespace hardcopy {

// What one block printed: the widget class that printed it, its size in page pixels, its title
// and rows as drawn and, for the speaker block asked for splay angles, its list's.
struct PrintedBlock {
    std::string classType = {};
    int width = 0;
    int height = 0;
    std::string title = {};
    std::vector<PrintingWdgBase::WdgVar> rows = {};
    bool hasList = false;
    std::string listTitle = {};
    std::vector<PrintingWdgBase::WdgVar> listRows = {};
};

// What a block is printed of, besides the global venue: the group or the area a page prints.
struct BlockSubject {
    SpeakerGroup* group = nullptr;
    bool showSplayAngles = false;
    AudienceArea* area = nullptr;
};

// A block a page places, drawn as the page draws it: with the page bitmap as its target, bound,
// measured and drawn at (0, 0). `page` is prepared as a page is (PrintPageGeneric).
struct BlockKind {
    const char* name;
    // Whether the block prints the subject's group (which must then be set).
    bool printsGroup;
    PrintedBlock (*print)(TBitmap& page, const BlockSubject& subject);
    // Whether the block prints results of the group's last rigging calculation, which the caller
    // brings up to date first.
    bool readsRigging = false;
    // Whether the block prints the subject's area (which must then be set).
    bool printsArea = false;
};

// The blocks the host may print alone: "speaker", "grid", "loads", "bounds", "meteo", "units",
// "spl", "area", "sfr-legend".
std::span<const BlockKind> blockKinds();
// Null for a name that is none of them.
const BlockKind* findBlockKind(const std::string& name);

} // namespace hardcopy
