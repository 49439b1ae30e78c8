#pragma once

// A scene with a current GL context for the renderer's textures, and pixel read-back of textures.

#include <orbscene/GInterface.h>
#include <orbscene/Texture.h>
#include <orbscene/world.h>

#include <EglTestContext.h>

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>

namespace chartgen_test {

// Red, green, blue, alpha of texel (x, y); y = 0 is the texture's first row (the bottom of a picture).
inline std::array<int, 4> texel(const Texture& t, int x, int y)
{
    const auto* p = reinterpret_cast<const unsigned char*>(t.data.get()) +
                    (static_cast<std::size_t>(y) * static_cast<std::size_t>(t.width) + static_cast<std::size_t>(x)) * 4;
    return {p[0], p[1], p[2], p[3]};
}

// The same for a picture pixel counted from the top row, as the canvas draws it.
inline std::array<int, 4> pixelFromTop(const Texture& t, int x, int yTop)
{
    return texel(t, x, t.height - 1 - yTop);
}

// Red, green, blue of a 0x00BBGGRR colour.
inline std::array<int, 3> rgbOf(unsigned int c)
{
    return {static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF), static_cast<int>((c >> 16) & 0xFF)};
}

inline bool sameColour(const std::array<int, 4>& px, unsigned int c, int tolerance = 0)
{
    auto rgb = rgbOf(c);
    for (int i = 0; i < 3; ++i)
        if (std::abs(px[static_cast<std::size_t>(i)] - rgb[static_cast<std::size_t>(i)]) > tolerance)
            return false;
    return true;
}

// A scene facade installed as the global one, with a GL context current, for every test of a fixture.
class SceneTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(gl.ok()) << gl.error();
        previous = orbscene;
        orbscene = &scene;
    }
    void TearDown() override { orbscene = previous; }

    int sceneTextures() const { return scene.sceneRoot->textureList.count; }
    bool sceneHolds(const Texture* t) const
    {
        return t != nullptr && scene.sceneRoot->textureList.getUnitByID(t->ID) == t;
    }

    orbscene_test::EglTestContext gl;
    GInterface scene;
    GInterface* previous = nullptr;
};

} // namespace chartgen_test
