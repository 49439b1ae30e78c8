#pragma once

class Texture;

// A graph picture in the scene's texture list, with the widths of the margins left and right of the
// plot so that the plot can be laid over the distances it shows. Its holder deletes it; deleting it
// gives the texture back to the scene's texture list.
class GraphTexture {
public:
    Texture* texture = nullptr;
    int leftMargin = 0;
    int rightMargin = 0;

    GraphTexture() = default;
    GraphTexture(Texture* texture, int leftMargin, int rightMargin);
    virtual ~GraphTexture();
    GraphTexture(const GraphTexture&) = delete;
    GraphTexture& operator=(const GraphTexture&) = delete;
};
