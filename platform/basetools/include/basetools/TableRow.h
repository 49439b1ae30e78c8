#pragma once
// The row of the constant tables: a value and the label shown for it.

// One row of a constant table: the value (Hz, dB, Q, degrees, ...) and its NUL-terminated label.
// The layout (24 bytes) is interface: other libraries index the exported arrays directly.
struct TableRow {
    double value;
    char label[16];
};

static_assert(sizeof(TableRow) == 24, "a table row is a double and a 16-byte label");
