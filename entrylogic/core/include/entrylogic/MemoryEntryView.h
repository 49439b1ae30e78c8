#pragma once

#include <string>

// The host's memory panel: the three result memories A, B and C (0, 1, 2) of every analysis, with
// their notes. Indexes outside 0 to 2 change nothing and ask nothing.
class MemoryEntryView {
public:
    MemoryEntryView();
    virtual ~MemoryEntryView();

    void store(int memory);
    void clear(int memory);
    void show(int memory, bool on);
    void showSPL(int memory);
    void showCurrentSPL();
    void getMemories(bool& a, bool& b, bool& c);
    void memoryAHasData(bool& filled);
    void memoryBHasData(bool& filled);
    void memoryCHasData(bool& filled);
    void getNote(int memory, std::string& note);
    void setNote(int memory, std::string text);
};
