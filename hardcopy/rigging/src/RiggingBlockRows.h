#pragma once

// What the sources of the rigging block families share: the layout of the framed rows, the
// nineteen group classes their rows read, and the macro that defines a thin class from its row.

#include <hardcopy/RiggingBlockPrnWdg.h>

#include <canvas/TBitmap.h>

#include <modelcore/GroupClasses.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

template <class SpecBaseT, class TypeT>
void RiggingBlockPrnWdg<SpecBaseT, TypeT>::measureFramedRows(const char* labelColumn, const char* widestLine,
                                                               double lines,
                                                               const std::vector<std::string>& values)
{
    if (this->targetBitmap == nullptr)
        return;
    TCanvas* c = this->targetBitmap->Canvas;
    this->layOutRows(*c, labelColumn, " PlZ position: ");
    this->width = c->TextWidth(widestLine);
    // A value wider than the sample line would run past the frame and off the page's edge.
    for (const std::string& value : values)
        this->width = std::max(this->width, this->valueX + c->TextWidth(value + " "));
    this->height = this->linesHeight(lines, this->rowHeight);
}

template <class SpecBaseT, class TypeT>
void RiggingBlockPrnWdg<SpecBaseT, TypeT>::drawFramedRows(const char* titleText,
                                                            std::vector<PrintingWdgBase::WdgVar> blockRows)
{
    this->title = titleText;
    this->rows = std::move(blockRows);
    this->PrintingWdgBase::draw();
    this->drawFrame();
}

// Defines the thin class `Name` from its row, given as designated initialisers of the family's
// `Type`.
#define HARDCOPY_RIGGING_BLOCK_ROW(Name, ...)                                                      \
    static const Name::Type Name##Row{__VA_ARGS__};                                                \
    const Name::Type& Name::row = Name##Row;                                                       \
    Name::~Name() = default;
