#include "support/AudAreaFixture.h"

#include <GlScene.h>

#include <orbscene/poly2d.h>

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>
#include <vector>

namespace {

using audarea_test::AudAreaScene;
using orbscene_test::drawPlaced;
using orbscene_test::near;
using orbscene_test::orthoView;

// A top view of the square 0..32 m x 0..32 m, lit from straight above with a white light and no
// ambient light, as the venue views light the audience planes.
class AudAreaPicture : public AudAreaScene {
protected:
    void topView()
    {
        orthoView(gl.width(), gl.height(), gl.width() / 32.0);
        const GLfloat fromAbove[4] = {0, 0, 1, 0};
        const GLfloat white[4] = {1, 1, 1, 1};
        const GLfloat noAmbient[4] = {0, 0, 0, 1};
        glLightfv(GL_LIGHT0, GL_POSITION, fromAbove);
        glLightfv(GL_LIGHT0, GL_DIFFUSE, white);
        glLightfv(GL_LIGHT0, GL_AMBIENT, noAmbient);
        glLightModelfv(GL_LIGHT_MODEL_AMBIENT, noAmbient);
        glEnable(GL_LIGHT0);
        glEnable(GL_COLOR_MATERIAL);
        glColorMaterial(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE);
        glEnable(GL_LIGHTING);
        glEnable(GL_TEXTURE_2D);
    }

    // Draws the area's object as a camera does: opaque faces, then transparent ones.
    void draw(AudienceArea* a)
    {
        topView();
        AdvancedObject* o = a->sceneObject;
        o->GenerateDisplayList();
        drawPlaced(*o, o->opaqueList);
        drawPlaced(*o, o->transparentList);
    }

    // The pixel over the point (x, y) of the floor, metres.
    std::array<unsigned char, 4> at(double x, double y)
    {
        return gl.pixel(static_cast<int>(x * gl.width() / 32.0), static_cast<int>(y * gl.height() / 32.0));
    }
};

std::string text(const std::array<unsigned char, 4>& p)
{
    return std::to_string(p[0]) + "," + std::to_string(p[1]) + "," + std::to_string(p[2]);
}

// A flat area is drawn in its own colour, and a new colour is what is drawn next.
TEST_F(AudAreaPicture, AreaIsDrawnInItsColour)
{
    areas().addSimple(4, 0, 24, 0);
    AudienceArea* a = areas().at(0);
    a->setColor(0x0000ff);
    draw(a);
    EXPECT_TRUE(near(at(16, 16), 255, 0, 0, 8)) << text(at(16, 16));
    EXPECT_TRUE(near(at(1, 16), 0, 0, 0, 8)) << "nothing left of the area: " << text(at(1, 16));
    a->setColor(0x00ff00);
    draw(a);
    EXPECT_TRUE(near(at(16, 16), 0, 255, 0, 8)) << text(at(16, 16));
}

// A 3D result lies on the area: each quarter of the floor shows the texel the texture coordinates
// put there; with the result hidden the area's own colour shows again.
TEST_F(AudAreaPicture, SplTextureLiesOnArea)
{
    venue->is2D = false;
    areas().addSimple(0, 0, 32, 0);
    AudienceArea* a = areas().at(0);
    a->setWidth(32);
    a->setColor(0x00ffff);
    // Row 0 (v = 0): red, green; row 1: blue, white.
    Texture* t = orbscene->sceneRoot->textureList.createTexture();
    t->setTextureDataParms(2, 2);
    const unsigned char texels[16] = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255};
    std::memcpy(t->data.get(), texels, sizeof texels);
    t->generate();
    // Corners 0..3 are (0, 0), (0, 32), (32, 32), (32, 0): u runs along x, v along y.
    std::vector<point2d> pts{{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    std::string label = "1 kHz";
    a->setCurrentSPL(0, t, pts, label, 4, 0);
    a->showCurrentMultSPL(0);
    draw(a);
    EXPECT_TRUE(near(at(8, 8), 255, 0, 0, 16)) << text(at(8, 8));
    EXPECT_TRUE(near(at(24, 8), 0, 255, 0, 16)) << text(at(24, 8));
    EXPECT_TRUE(near(at(8, 24), 0, 0, 255, 16)) << text(at(8, 24));
    EXPECT_TRUE(near(at(24, 24), 255, 255, 255, 16)) << text(at(24, 24));
    a->showNoSPL();
    draw(a);
    EXPECT_TRUE(near(at(8, 8), 255, 255, 0, 8)) << "the area colour again: " << text(at(8, 8));
}

// A result read from a project file is drawn like the one that was saved.
TEST_F(AudAreaPicture, ReopenedSplTextureLooksTheSame)
{
    venue->is2D = false;
    areas().addSimple(0, 0, 32, 0);
    areas().at(0)->setWidth(32);
    Texture* t = orbscene->sceneRoot->textureList.createTexture();
    t->setTextureDataParms(2, 1);
    const unsigned char texels[8] = {255, 0, 255, 255, 0, 128, 0, 255};
    std::memcpy(t->data.get(), texels, sizeof texels);
    std::vector<point2d> pts{{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    std::string label = "2 kHz";
    areas().at(0)->setCurrentSPL(0, t, pts, label, 4, 0);
    const std::string file = path("picture.xml");
    writeFile(areas().createXmlNode(), file);
    areas().clearAll();
    {
        audarea_test::ParsedFile parsed(file);
        areas().loadFromXml(parsed.root());
    }
    AudienceArea* a = areas().at(0);
    a->showCurrentMultSPL(0);
    draw(a);
    EXPECT_TRUE(near(at(8, 16), 255, 0, 255, 16)) << text(at(8, 16));
    EXPECT_TRUE(near(at(24, 16), 0, 128, 0, 16)) << text(at(24, 16));
}

} // namespace
