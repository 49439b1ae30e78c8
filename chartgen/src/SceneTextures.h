#pragma once

#include <string>

class Texture;
class TextureList;

namespace chartgen {

// The texture list of the present scene; throws ChartgenE naming `what` when there is none.
TextureList& sceneTextureList(const std::string& what);
// Whether the present scene's list holds this texture (compared by address, never dereferenced).
bool sceneHolds(const Texture* texture);
// Gives the texture back to the present scene's list when that list holds it.
void releaseSceneTexture(Texture* texture);
// A number for labels and messages as "%g" writes it (six significant digits) in the classic
// locale; a value within 1e-9 of 0 is "0".
std::string numberText(double v);

} // namespace chartgen
