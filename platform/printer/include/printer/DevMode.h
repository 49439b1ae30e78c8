#pragma once
// The printer's device-mode record, as a print job carries it: the fixed part of the Windows
// record (ANSI form), from the device name up to and including the panning fields.

#include <prefstore/PrinterSettings.h>

#include <cstddef>
#include <cstdint>
#include <string>

constexpr std::size_t CCHDEVICENAME = 32;
constexpr std::size_t CCHFORMNAME = 32;
constexpr std::uint16_t DM_SPECVERSION = 0x0401;

// Bits of dmFields: which fields hold a value.
constexpr std::uint32_t DM_ORIENTATION = 0x00000001;
constexpr std::uint32_t DM_PAPERSIZE = 0x00000002;
constexpr std::uint32_t DM_COPIES = 0x00000100;
constexpr std::uint32_t DM_PRINTQUALITY = 0x00000400;
constexpr std::uint32_t DM_COLOR = 0x00000800;
constexpr std::uint32_t DM_YRESOLUTION = 0x00002000;

constexpr std::int16_t DMORIENT_PORTRAIT = 1;
constexpr std::int16_t DMORIENT_LANDSCAPE = 2;
constexpr std::int16_t DMPAPER_LETTER = 1;
constexpr std::int16_t DMPAPER_LEGAL = 5;
constexpr std::int16_t DMPAPER_A3 = 8;
constexpr std::int16_t DMPAPER_A4 = 9;
constexpr std::int16_t DMPAPER_A5 = 11;
constexpr std::int16_t DMCOLOR_MONOCHROME = 1;
constexpr std::int16_t DMCOLOR_COLOR = 2;

// The record byte for byte as the Windows structure lays it out (little-endian, no padding);
// fields this printer has no use for are 0.
struct DEVMODE {
    char dmDeviceName[CCHDEVICENAME];
    std::uint16_t dmSpecVersion;
    std::uint16_t dmDriverVersion;
    std::uint16_t dmSize;
    std::uint16_t dmDriverExtra;
    std::uint32_t dmFields;
    std::int16_t dmOrientation;
    std::int16_t dmPaperSize;
    std::int16_t dmPaperLength;
    std::int16_t dmPaperWidth;
    std::int16_t dmScale;
    std::int16_t dmCopies;
    std::int16_t dmDefaultSource;
    std::int16_t dmPrintQuality;
    std::int16_t dmColor;
    std::int16_t dmDuplex;
    std::int16_t dmYResolution;
    std::int16_t dmTTOption;
    std::int16_t dmCollate;
    char dmFormName[CCHFORMNAME];
    std::uint16_t dmLogPixels;
    std::uint32_t dmBitsPerPel;
    std::uint32_t dmPelsWidth;
    std::uint32_t dmPelsHeight;
    std::uint32_t dmDisplayFlags;
    std::uint32_t dmDisplayFrequency;
    std::uint32_t dmICMMethod;
    std::uint32_t dmICMIntent;
    std::uint32_t dmMediaType;
    std::uint32_t dmDitherType;
    std::uint32_t dmReserved1;
    std::uint32_t dmReserved2;
    std::uint32_t dmPanningWidth;
    std::uint32_t dmPanningHeight;
};
static_assert(sizeof(DEVMODE) == 156, "a print job holds exactly 156 bytes of the device mode");
static_assert(offsetof(DEVMODE, dmFields) == 40 && offsetof(DEVMODE, dmOrientation) == 44
                  && offsetof(DEVMODE, dmColor) == 60 && offsetof(DEVMODE, dmFormName) == 70
                  && offsetof(DEVMODE, dmLogPixels) == 102 && offsetof(DEVMODE, dmPanningHeight) == 152,
              "the fields lie where the Windows record has them");

// The paper code of dmPaperSize.
std::int16_t paperCode(PaperSize paper);

// The record of a printer called `deviceName` (cut to 31 bytes) set up this way: paper code,
// orientation, copies, print quality and Y resolution (both the dpi) and colour, flagged in
// dmFields; dmSize 156, no driver bytes.
DEVMODE makeDevMode(const PrinterSettings& printer, const std::string& deviceName);

// The set-up a device-mode record asks for (paper, orientation, copies, resolution from the print
// quality, colour), as a print job prints by its settings file. Throws PrinterE naming the field
// when the record is not one this printer wrote or asks for what the printer does not offer
// (dmSize other than 156, an unknown paper or orientation, copies or resolution out of range, a
// colour mode neither grey nor colour).
PrinterSettings settingsFromDevMode(const DEVMODE& mode);
