#include <orbscene/Texture.h>

#include <GL/gl.h>
#include <GL/glu.h>

#include <cstddef>

Texture::~Texture()
{
    if (glName != 0)
        glDeleteTextures(1, &glName);
}

int Texture::setTextureDataParms(int w, int h)
{
    // Sides beyond any OpenGL texture are refused rather than allocated.
    if (w <= 0 || h <= 0 || w > maxSide || h > maxSide)
        return 1;
    width = w;
    height = h;
    data.reset();
    data.reset(new char[static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4]);
    return 0;
}

int Texture::getTextureDataParms(int* w, int* h, char** d)
{
    if (w == nullptr || h == nullptr || d == nullptr)
        return 1;
    if (width == 0)
        return 1;
    *w = width;
    if (height == 0)
        return 1;
    *h = height;
    if (!data)
        return 1;
    *d = data.get();
    return 0;
}

int Texture::setPixel(int x, int y, char r, char g, char b, char a)
{
    if (x < 0 || x >= width || y < 0 || y >= height || !data)
        return 1;
    std::size_t at = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
    data[at] = r;
    data[at + 1] = g;
    data[at + 2] = b;
    data[at + 3] = a;
    return 0;
}

int Texture::GenerateGLTexture()
{
    if (!data)
        return 1;
    // Without a current context there is nothing to build the texture in (and GLU's mipmap builder
    // fails on it): it is built when it is next generated in a context.
    if (glGetString(GL_VERSION) == nullptr)
        return 0;
    if (glName == 0)
        glGenTextures(1, &glName);
    glBindTexture(GL_TEXTURE_2D, glName);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP);
    const GLfloat border[4] = {0.5f, 0.5f, 0.5f, 0.0f};
    glTexParameterfv(GL_TEXTURE_2D, GL_TEXTURE_BORDER_COLOR, border);
    // Filtered GL_LINEAR, the texture is drawn from its full-size level alone. Sides that are powers
    // of two within the context's limit are what GLU's builder would upload unscaled as that level:
    // they go up as they are, without the smaller levels nothing samples. Other sides keep the
    // builder, whose full-size level is the picture scaled to powers of two.
    GLint largest = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
    auto powerOfTwo = [](int side) { return side > 0 && (side & (side - 1)) == 0; };
    if (powerOfTwo(width) && powerOfTwo(height) && width <= largest && height <= largest)
        glTexImage2D(GL_TEXTURE_2D, 0, 4, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, data.get());
    else
        gluBuild2DMipmaps(GL_TEXTURE_2D, 4, width, height, GL_RGBA, GL_UNSIGNED_BYTE, data.get());
    return 0;
}

int Texture::generate()
{
    return GenerateGLTexture();
}

int Texture::getFileName(char** out)
{
    if (out == nullptr)
        return 1;
    *out = fileName.data();
    return 0;
}

int Texture::saveToFile(std::string)
{
    return 1;
}

TextureList::~TextureList()
{
    deleteAllUnits();
}

Texture* TextureList::createTexture()
{
    return createUnit();
}

int TextureList::deleteTexture(Texture* t)
{
    if (t == nullptr)
        return 1;
    return deleteUnit(t->ID);
}
