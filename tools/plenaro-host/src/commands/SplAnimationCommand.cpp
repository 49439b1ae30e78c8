/*
 * Calculates a frequency animation for a project, over its audience areas or on the vertical plane
 * through one speaker group, and reports the levels of its frames with optional pictures. The
 * command word picks between the two cases, which then share one path. First the range is set, the
 * animation run and the colour scale fitted; then one frame at a time is shown and turned into a
 * line of results; the printers read the finished list. The run works on the global venue, so the
 * project is opened before the rest.
 */
#include "SplAnimationCommand.h"

#include "shared/CommandArgs.h"
#include "shared/CommandLine.h"
#include "shared/HostSystem.h"
#include "reports/LevelsReport.h"
#include "shared/PictureFolder.h"
#include "reports/ReportText.h"
#include "shared/SplPictures.h"

#include <basetools/FrequencyTables.h>
#include <modelcore/AnimatedVerticalSplDist.h>
#include <modelcore/AnimationSplDist.h>
#include <modelcore/AudAreas.h>
#include <modelcore/AudienceArea.h>
#include <modelcore/SpeakerGroup.h>
#include <modelcore/Speakers.h>
#include <modelcore/SplDistributions.h>
#include <modelcore/Venue.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <stdexcept>

using splhost::chooseGroup;
using splhost::fitScaleToLevels;
using splhost::joinPath;
using splhost::saveTexturePng;

namespace {

// The row of FreqDistTable with the value v; CommandLineError listing the values otherwise.
int freqDistRow(const std::string& option, const std::string& text)
{
    const double v = args::number(option, text);
    std::string values;
    for (int row = 0; row < FreqDistTableLength; ++row) {
        // Compared as a number, without tolerance. A match returns early, so the list is complete
        // only when no row matched, which is when it is needed.
        if (FreqDistTable[row].value == v)
            return row;
        // Three rows read "a, b or c": no separator before the first, " or " before the last, a
        // comma between the others.
        values += (row == 0 ? "" : row + 1 == FreqDistTableLength ? " or " : ", ") + report::number(FreqDistTable[row].value);
    }
    throw CommandLineError(option + " takes " + values + " frames an octave, not \"" + text + "\"");
}

struct FrameArea {
    // Counted from 1: the area's number, or the group's number on a plane.
    int index;
    SplLevels levels;
    // Empty when no picture was written.
    std::string png;
};

struct FrameLine {
    int frame;
    // Row of Plenaro36CenterFreqTable, not of the third-octave table the range is given in.
    int gridRow;
    std::vector<FrameArea> areas;
};

std::string frameFile(int frame, int area)
{
    // Area 0 means one picture for the whole frame: frame 7 gives frame-007.png, and with area 2
    // frame-007-2.png. From 1000 on the number is simply longer; 48 characters hold the longest
    // two ints.
    char name[48];
    if (area > 0)
        std::snprintf(name, sizeof name, "frame-%03d-%d.png", frame, area);
    else
        std::snprintf(name, sizeof name, "frame-%03d.png", frame);
    return name;
}

} // namespace

AnimationRequest parseAnimationArgs(const std::vector<std::string>& words)
{
    AnimationRequest r;
    r.vertical = !words.empty() && words[0] == "vspl-anim";
    const std::string command = r.vertical ? "vspl-anim" : "spl-anim";
    std::vector<args::Option> options = {
        args::flag("--json", r.json),
        args::value("--from", [&r](const std::string& v) { r.fromRow = args::thirdOctaveRow("--from", v); }),
        args::value("--to", [&r](const std::string& v) { r.toRow = args::thirdOctaveRow("--to", v); }),
        args::value("--per-octave", [&r](const std::string& v) { r.freqDist = freqDistRow("--per-octave", v); }),
        args::value("--out", [&r](const std::string& v) { r.outDir = v; }),
    };
    // Offered only on the plane; for the other command --group is an unknown option.
    if (r.vertical)
        options.push_back(
            args::value("--group", [&r](const std::string& v) { r.group = args::integer("--group", v, 1, INT_MAX); }));
    args::read(words, {.options = std::move(options),
                       .word = args::oneFile(r.projectFile),
                       .unknownOption = args::naming("unknown option \"", "\""),
                       .extraWord = args::extraFile(command, "a project file")});
    if (r.projectFile.empty())
        throw CommandLineError(command + " needs a project file");
    // Row 0 stands for an option not given, so it never gets through as an end of the range.
    if (r.fromRow == 0 || r.toRow == 0)
        throw CommandLineError(command + " needs --from HZ and --to HZ");
    return r;
}

namespace {

// An animation as the command made it: the distribution calculated, the group of a plane's (null over the
// areas) and every frame with its levels and pictures.
struct Animation {
    // Borrowed from the open project, as the group is; neither is deleted here.
    AnimationSplDist* anim = nullptr;
    SpeakerGroup* group = nullptr;
    int groupNumber = 0;
    std::vector<FrameLine> lines;
};

// The animation over the areas, or on the plane through the group asked for, calculated from one frequency
// to the other with the colour scale fitted to its levels.
Animation calculate(const AnimationRequest& request, SplDistributions& spl)
{
    Animation made;
    made.anim = spl.animation;
    if (request.vertical) {
        made.group = &chooseGroup(request.group);
        AnimatedVerticalSplDist* plane = made.group->animatedVerticalSplDist;
        made.anim = plane;
        double xA, yA, xB, yB;
        // sectionEnds serves as a test; the ends themselves are not used further. The null check
        // has to come first, since the call goes through the plane.
        if (plane == nullptr || !plane->sectionEnds(xA, yA, xB, yB))
            throw std::runtime_error("the aiming line of group " + std::to_string(venue->speakers->getSelectedIndex() + 1) +
                                     " does not cross the audience areas: there is no plane to calculate on");
    }
    AnimationSplDist* anim = made.anim;
    anim->setMinFreq(request.fromRow);
    anim->setMaxFreq(request.toRow);
    anim->setFreqDist(request.freqDist);
    // The first pass yields the levels the scale is fitted to. If fitScaleToLevels returns true, a
    // second pass makes the frames again with the fitted scale.
    anim->calculate();
    // The frames take their colours when they are made.
    if (fitScaleToLevels(anim->frameLevels))
        anim->calculate();
    if (!request.vertical)
        spl.showAnimationGraph();
    // A selected index of 0 is group 1. The number is set for the areas too, where the output
    // leaves it out.
    made.groupNumber = venue->speakers->getSelectedIndex() + 1;
    return made;
}

// Frame k shown: its levels per area (or on the plane), each picture written when asked for.
FrameLine showFrame(const Animation& made, std::size_t k, const AnimationRequest& request)
{
    AnimationSplDist* anim = made.anim;
    const int frame = static_cast<int>(k);
    anim->goToFrame(frame);
    // Frames count from 0 inside and from 1 in the output: k = 0 is frame 1.
    FrameLine line{frame + 1, anim->frameRows[k], {}};
    // 2D and on the plane one picture shows the frame; in 3D each area has its own.
    Texture* shared = nullptr;
    // The type of the animation decides where its picture is kept. An index past the end or a
    // missing frame gives null, and so does an animation that matches neither cast.
    if (auto* plane = dynamic_cast<AnimatedVerticalSplDist*>(anim))
        shared = k < plane->frames.size() ? plane->frames[k].texture : nullptr;
    else if (auto* twoD = dynamic_cast<AnimationSplDist2D*>(anim))
        shared = k < twoD->frameTextures.size() && twoD->frameTextures[k] != nullptr ? twoD->frameTextures[k]->texture
                                                                                      : nullptr;
    // Written once before the loop; the areas of the frame then share its path.
    std::string sharedPng;
    if (shared != nullptr && !request.outDir.empty()) {
        sharedPng = joinPath(request.outDir, frameFile(line.frame, 0));
        saveTexturePng(shared, sharedPng);
    }
    for (const SplLevels& l : anim->frameLevels) {
        // One list holds the levels of all frames, and slot tells which frame an entry belongs to.
        // Levels for 3 frames over 2 areas would be 6 entries, of which one call keeps 2.
        if (l.slot != frame)
            continue;
        FrameArea a{request.vertical ? made.groupNumber : l.areaIndex + 1, l, sharedPng};
        // Null in 2D and on the plane, so the shared picture's path stays in place there.
        AudienceArea* area = venue->is2D || request.vertical ? nullptr : venue->audAreas->at(l.areaIndex);
        // animFrames may be shorter than the animation or hold unset frames; such an area is
        // listed with its levels but gets no picture of its own.
        if (area != nullptr && !request.outDir.empty() && k < area->animFrames.size() &&
            area->animFrames[k] != nullptr && area->animFrames[k]->isSet()) {
            a.png = joinPath(request.outDir, frameFile(line.frame, a.index));
            saveTexturePng(area->animFrames[k]->texture, a.png);
        }
        line.areas.push_back(std::move(a));
    }
    return line;
}

void printJson(const Animation& made, const SplDistributions& spl, std::ostream& out)
{
    const AnimationSplDist* anim = made.anim;
    const std::vector<FrameLine>& lines = made.lines;
    out << "{\n  " << report::jsonHead(venue->projectName, ",\n  ") << ",\n  \"is2D\": " << (venue->is2D ? "true" : "false");
    // The key appears only for a plane; over the areas the group is null.
    if (made.group != nullptr)
        out << ",\n  \"group\": {\"index\": " << made.groupNumber << ", \"classType\": "
            << report::jsonString(made.group->getClassType()) << ", \"name\": " << report::jsonString(made.group->getName())
            << "}";
    // The range rows index the third-octave table, while the frame labels below come from
    // Plenaro36CenterFreqTable; the two kinds of row are not interchangeable.
    out << ",\n  \"from\": " << report::jsonString(ISO3CenterFreqTable[anim->getMinFreq()].label)
        << ", \"to\": " << report::jsonString(ISO3CenterFreqTable[anim->getMaxFreq()].label)
        << ", \"perOctave\": " << report::jsonNumber(FreqDistTable[anim->getFreqDist()].value)
        << ",\n  \"colourScale\": {\"minDb\": " << report::jsonNumber(spl.getMinAmplDb())
        << ", \"maxDb\": " << report::jsonNumber(spl.getMaxAmplDb()) << "},\n  \"frameCount\": " << lines.size()
        << ",\n  \"frames\": [";
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const FrameLine& f = lines[i];
        out << (i > 0 ? ",\n    " : "\n    ") << "{\"frame\": " << f.frame << ", \"gridRow\": " << f.gridRow
            << ", \"label\": " << report::jsonString(Plenaro36CenterFreqTable[f.gridRow].label) << ", \"areas\": [";
        for (std::size_t j = 0; j < f.areas.size(); ++j) {
            const FrameArea& a = f.areas[j];
            out << (j > 0 ? ", " : "") << "{\"index\": " << a.index << ", \"minDb\": " << report::jsonNumber(a.levels.minDb)
                << ", \"maxDb\": " << report::jsonNumber(a.levels.maxDb) << ", \"meanDb\": "
                << report::jsonNumber(a.levels.meanDb);
            if (!a.png.empty())
                out << ", \"png\": " << report::jsonString(a.png);
            out << "}";
        }
        out << "]}";
    }
    // Without frames the array closes as [] on the same line.
    out << (lines.empty() ? "]" : "\n  ]") << "\n}\n";
}

void printText(const Animation& made, const SplDistributions& spl, bool vertical, std::ostream& out)
{
    const AnimationSplDist* anim = made.anim;
    out << "project: " << venue->projectName << "\nkind: " << (venue->is2D ? "2D" : "3D") << '\n';
    if (made.group != nullptr)
        out << "group: " << made.groupNumber << ". " << made.group->getClassType() << " \"" << made.group->getName()
            << "\"\n";
    out << "frames: " << made.lines.size() << ", " << ISO3CenterFreqTable[anim->getMinFreq()].label << " .. "
        << ISO3CenterFreqTable[anim->getMaxFreq()].label << ", "
        << report::number(FreqDistTable[anim->getFreqDist()].value) << " per octave\ncolour scale: "
        << report::number(spl.getMinAmplDb()) << " .. " << report::number(spl.getMaxAmplDb()) << " dB\n";
    for (const FrameLine& f : made.lines) {
        out << "  frame " << f.frame << ": " << Plenaro36CenterFreqTable[f.gridRow].label << " (grid row " << f.gridRow
            << ")\n";
        for (const FrameArea& a : f.areas) {
            out << "    " << (vertical ? "plane of group " : "area ") << a.index << ": " << report::levelsText(a.levels)
                << '\n';
            if (!a.png.empty())
                out << "      picture: " << a.png << '\n';
        }
    }
}

} // namespace

int runAnimation(const AnimationRequest& request, const HostRun& host)
{
    HostSystem system(HostSystem::Options{.engine = true, .observer = {}});
    system.openProject(request.projectFile);
    // showFrame saves into this folder, so it is made before the first frame.
    if (!request.outDir.empty())
        makePictureFolder(request.outDir);
    SplDistributions& spl = *venue->splDistributions;
    Animation made = calculate(request, spl);
    // One line per entry of frameRows, in frame order; without frames the list stays empty, which
    // both printers accept.
    for (std::size_t k = 0; k < made.anim->frameRows.size(); ++k)
        made.lines.push_back(showFrame(made, k, request));
    if (request.json)
        printJson(made, spl, host.out);
    else
        printText(made, spl, request.vertical, host.out);
    return 0;
}
