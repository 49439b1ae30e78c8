#pragma once

#include <basetools/NumVal2Str.h>
#include <basetools/Str2NumVal.h>

// The project's properties: units and ear heights.
class ProjectProprietiesEntryView : public Str2NumVal, public NumVal2Str {
public:
    ProjectProprietiesEntryView();
    ~ProjectProprietiesEntryView();
};
