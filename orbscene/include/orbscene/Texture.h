#pragma once

#include <orbscene/BasicUnit.h>

#include <memory>
#include <string>

// An RGBA image in memory together with the OpenGL texture made from it.
class Texture : public BasicUnit<std::string, void, void> {
public:
    // Largest side accepted for an image; larger requests are refused rather than allocated.
    static constexpr int maxSide = 16384;

    std::string fileName;
    // height rows of width pixels, 4 bytes each (red, green, blue, alpha), row 0 first.
    std::unique_ptr<char[]> data;
    unsigned int glName = 0;
    int height = 0;
    int width = 0;

    Texture() = default;
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int setTextureDataParms(int w, int h);
    int getTextureDataParms(int* w, int* h, char** d);
    int setPixel(int x, int y, char r, char g, char b, char a);
    int GenerateGLTexture();
    int generate();
    int getFileName(char** out);
    int saveToFile(std::string path);
};

// The scene's collection of textures, addressed by id; owns them.
class TextureList : public BasicUnit<Texture, void, void> {
public:
    TextureList() = default;
    ~TextureList();
    TextureList(const TextureList&) = delete;
    TextureList& operator=(const TextureList&) = delete;

    Texture* createTexture();
    int deleteTexture(Texture* t);
};
