#pragma once

#include <libxml/tree.h>

#include <string>

// The switchboard of the three result memories A, B and C (indexes 0, 1, 2): stores the current
// results of every analysis in one memory, clears it, shows or hides it in the graphs, and keeps
// a note per memory. The results themselves stay with each analysis.
class Memories {
public:
    static constexpr int count = 3;

    Memories() = default;
    virtual ~Memories();

    // Indexes outside 0..2 are ignored.
    void store(int i);
    void clear(int i);
    // Clears all three memories; the notes stay.
    void clearAll();
    void show(int i);
    void hide(int i);
    // Shows memory i in the SPL graph that is visible now.
    void showSPL(int i);

    bool isShown(int i) const;
    bool hasData(int i) const;
    std::string getNote(int i) const;
    void setNote(int i, std::string text);

    // The element "Memories" (owned by the caller): the three filled flags, then the three notes.
    xmlNode* createXmlNode();
    // Reads what an element holds of the six attributes, in writing order, and stops quietly at the
    // first one that is missing or unreadable (older files), keeping what was read. Null reads nothing.
    void loadFromXml(xmlNode* node);

protected:
    bool shown[count] = {false, false, false};
    bool filled[count] = {false, false, false};
    std::string notes[count];

private:
    static bool inRange(int i) { return i >= 0 && i < count; }
};
