/*
 * Reaches the present scene's texture list through the global orbscene, and formats numbers for
 * labels and messages.
 */
#include "SceneTextures.h"

#include <chartgen/ChartgenE.h>

#include <orbscene/GInterface.h>
#include <orbscene/Texture.h>

#include <charconv>
#include <cmath>

namespace chartgen {

TextureList& sceneTextureList(const std::string& what)
{
    if (orbscene == nullptr || orbscene->sceneRoot == nullptr)
        throw ChartgenE(what + ": there is no scene to hold the texture");
    return orbscene->sceneRoot->textureList;
}

bool sceneHolds(const Texture* texture)
{
    // With no scene the answer is false, which also keeps releaseSceneTexture from following a
    // null sceneRoot.
    if (texture == nullptr || orbscene == nullptr || orbscene->sceneRoot == nullptr)
        return false;
    const TextureList& list = orbscene->sceneRoot->textureList;
    for (int i = 0; i < list.count; ++i)
        if (list.getUnitAt(i) == texture)
            return true;
    return false;
}

void releaseSceneTexture(Texture* texture)
{
    if (sceneHolds(texture))
        orbscene->sceneRoot->textureList.deleteTexture(texture);
}

std::string numberText(double v)
{
    // Turns -0 and rounding residue such as 3e-17 into a plain 0.
    if (std::fabs(v) < 1e-9)
        v = 0.0;
    // Six significant digits as "%g" gives them, but with '.' whatever the program's locale.
    char text[32];
    // to_chars writes no terminating zero, so the string is built up to written.ptr.
    const auto written = std::to_chars(text, text + sizeof text, v, std::chars_format::general, 6);
    return std::string(text, written.ptr);
}

} // namespace chartgen
