#pragma once

#include <hardcopy/PrintingWdgBase.h>

#include <string>
#include <vector>

class SpeakerGroup;

// Where a list takes its cabinet count and labels and how it numbers its first line; one
// constant row per list class (in the source, so this header needs nothing of the model).
struct SplayAngleListType;

// The splay angle of every cabinet of a group, one numbered line per cabinet under the title
// "Splay angles:", as the cabinet rigging labels it: printed as stored, the same in SI and
// imperial projects. Embedded by value in the speaker block of its type, which binds it, and
// measures and draws it only when splay angles are asked for; no frame of its own.
class SplayAngleListWdg : public PrintingWdgBase {
public:
    explicit SplayAngleListWdg(const SplayAngleListType& type);
    ~SplayAngleListWdg() override;

    // The cabinet count and one label per cabinet; the group must be of the list's class.
    void setBoSpeakerGroup(SpeakerGroup* group);
    // The layout from the target bitmap's current font, which must be set.
    void measure();
    // The title and the cabinet lines at top and left, rebuilt from the texts each time.
    void draw() override;

    // What the last draw printed (the block's json view and the tests read these).

    // Cabinet lines; 12 before the first binding.
    int rowsNo = 12;
    // One label per cabinet, element 0 the group's first cabinet.
    std::vector<std::string> angleTexts;

private:
    const SplayAngleListType& type;
};

#define HARDCOPY_SPLAY_LIST(Name)                                                                  \
    class Name : public SplayAngleListWdg {                                                        \
    public:                                                                                        \
        static const SplayAngleListType& typeValues;                                               \
        Name() : SplayAngleListWdg(typeValues) {}                                                  \
        ~Name() override;                                                                          \
    };

// One of each type of the list of group types.
#define PLENARO_GROUP_TYPE(Code, Kind, ...) HARDCOPY_SPLAY_LIST(Code##Kind##SplayAngleListWdg)
#include <modelcore/GroupTypes.def>

#undef HARDCOPY_SPLAY_LIST
