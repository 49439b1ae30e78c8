/*
 * Takes a unit choice as a flag and two ear heights as text, and hands all three back through one
 * call's reference parameters.
 */
#pragma once

#include <basetools/NumVal2Str.h>
#include <basetools/Str2NumVal.h>

#include <string>

// The project's properties: units and ear heights.
class ProjectProprietiesEntryView : public Str2NumVal, public NumVal2Str {
public:
    ProjectProprietiesEntryView();
    ~ProjectProprietiesEntryView();

    void useSiUnits(bool si);
    void setStandingEarHeight(std::string text);
    void setSittingEarHight(std::string text);
    void getWinParams(bool& si, std::string& standing, std::string& sitting);
};
