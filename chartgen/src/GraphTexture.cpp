#include <chartgen/GraphTexture.h>

#include "SceneTextures.h"

GraphTexture::GraphTexture(Texture* texture, int leftMargin, int rightMargin)
    : texture(texture), leftMargin(leftMargin), rightMargin(rightMargin)
{
}

GraphTexture::~GraphTexture()
{
    // A texture the scene no longer holds went with it; it is not touched.
    chartgen::releaseSceneTexture(texture);
}
