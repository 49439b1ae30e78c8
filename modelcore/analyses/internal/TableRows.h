#pragma once
// Rows of the shared tables read by an index that may come from a project file or a caller.

#include <basetools/TableRow.h>

namespace spl_tables {

// The row at index, or row 0 where the index names none.
inline const TableRow& row(const TableRow* table, int rows, int index)
{
    return table[index >= 0 && index < rows ? index : 0];
}

} // namespace spl_tables
