#pragma once

class TPrinter;

// What a printer's HDC points at: the printer it answers for.
struct DeviceContext {
    TPrinter* printer = nullptr;
};
