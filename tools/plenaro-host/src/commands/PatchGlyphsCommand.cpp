/*
 * Saves the bitmaps that the library holds in amplifierGlyphs as PNG files, each named after its
 * member. A missing bitmap doesn't stop the loop: its name is collected, and the error that lists
 * the names is thrown once the rest are on disk.
 */
#include "PatchGlyphsCommand.h"
#include "shared/CommandArgs.h"
#include "shared/PictureFolder.h"

#include <glyphdraw/AmplifierGlyphs.h>

#include <canvas/TBitmap.h>

#include <filesystem>
#include <stdexcept>

std::string parsePatchGlyphsArgs(const std::vector<std::string>& words)
{
    std::vector<std::string> folders;
    args::read(words, {.unknown = args::Unknown::doubleDashed,
                       .word = args::into(folders),
                       .unknownOption = args::naming("patch-glyphs does not take \"", "\"")});
    if (folders.size() != 1)
        throw CommandLineError("patch-glyphs takes the folder to write the glyphs into");
    return folders[0];
}

int runPatchGlyphs(const std::string& outDir, const HostRun& host)
{
    makePictureFolder(outDir);
    std::string missing;
    for (int i = 0; i < AmplifierGlyphs::count; ++i) {
        const char* name = AmplifierGlyphs::memberNames[i];
        // When amplifierGlyphs itself is null, each member counts as missing, so nothing is
        // written and the error names them all.
        TBitmap* glyph = amplifierGlyphs != nullptr ? amplifierGlyphs->member(i) : nullptr;
        if (glyph == nullptr) {
            missing += (missing.empty() ? "" : ", ") + std::string(name);
            continue;
        }
        const std::string path = (std::filesystem::path(outDir) / (std::string(name) + ".png")).string();
        // An existing folder is used as it is; only the file names come from the member names.
        glyph->SaveToPngFile(path);
        host.out << "wrote " << path << " (" << glyph->Width() << "x" << glyph->Height() << ")\n";
    }
    if (!missing.empty())
        throw std::runtime_error("the library has no picture of " + missing);
    return 0;
}
