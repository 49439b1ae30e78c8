#pragma once
// The shared venue (VenueFixture.h) without a project, as the area tests start from it: the ear
// heights and shown results at their defaults, with helpers for textures and area files.

#include <modelcore/AudAreas.h>
#include <modelcore/AudienceArea.h>
#include <modelcore/CAAPoint.h>
#include <modelcore/ComplexAudArea.h>
#include <modelcore/GridAndStage.h>
#include <modelcore/SimpleAudArea.h>
#include <modelcore/Venue.h>

#include <hookrelay/CallBacks.h>
#include <orbscene/GInterface.h>
#include <orbscene/Texture.h>
#include <orbscene/world.h>

#include "VenueFixture.h"

#include <gtest/gtest.h>

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <cstdio>
#include <string>

namespace audarea_test {

class AudAreaScene : public venue_test::ModelScene {
protected:
    AudAreaScene() : ModelScene("audarea-") {}

    void SetUp() override
    {
        ModelScene::SetUp();
        if (HasFatalFailure())
            return;
        AudienceArea::standingEarHeight = 1.8;
        AudienceArea::sittingEarHeight = 1.4;
        AudienceArea::currentIsVisible = false;
        AudienceArea::visibleMemoryIndex = 0;
        AudienceArea::visibleFreqIndex = 0;
        venue_test::Relay::reset();
    }

    SimpleAudArea* rect(int i) { return dynamic_cast<SimpleAudArea*>(areas().at(i)); }
    ComplexAudArea* poly(int i) { return dynamic_cast<ComplexAudArea*>(areas().at(i)); }
    int sceneTextures() { return orbscene->sceneRoot->textureList.count; }
    // Textures of the scene other than the floor grid's labels, which every geometry change redraws.
    int resultTextures()
    {
        return sceneTextures() - static_cast<int>(venue->gridAndStage->labelTextures.size());
    }

    // A fresh scene texture of w x h pixels whose bytes count up from `first`.
    Texture* makeTexture(int w, int h, int first = 0)
    {
        Texture* t = orbscene->sceneRoot->textureList.createTexture();
        t->setTextureDataParms(w, h);
        for (int i = 0; i < w * h * 4; ++i)
            t->data[static_cast<std::size_t>(i)] = static_cast<char>(first + i);
        return t;
    }

    // Writes the element as the root of a formatted document on disk; the node is consumed.
    void writeFile(xmlNode* root, const std::string& file)
    {
        xmlKeepBlanksDefault(0);
        xmlDoc* doc = xmlNewDoc(reinterpret_cast<const xmlChar*>("1.0"));
        xmlDocSetRootElement(doc, root);
        ASSERT_GT(xmlSaveFormatFile(file.c_str(), doc, 1), 0);
        xmlFreeDoc(doc);
    }
};

// A parsed file, freed when it goes out of scope.
class ParsedFile {
public:
    explicit ParsedFile(const std::string& file)
    {
        xmlKeepBlanksDefault(0);
        doc = xmlReadFile(file.c_str(), nullptr, XML_PARSE_NONET | XML_PARSE_NOBLANKS);
    }
    ~ParsedFile() { xmlFreeDoc(doc); }
    ParsedFile(const ParsedFile&) = delete;
    ParsedFile& operator=(const ParsedFile&) = delete;
    xmlNode* root() const { return doc != nullptr ? xmlDocGetRootElement(doc) : nullptr; }

private:
    xmlDoc* doc = nullptr;
};

} // namespace audarea_test
