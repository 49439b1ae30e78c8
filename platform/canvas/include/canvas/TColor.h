#pragma once

#include <cstdint>

// A colour as the canvas takes it: 0x00BBGGRR, red in the low byte. A word whose top byte is
// 0x80 names a system colour (clActiveCaption …), resolved by ColorToRGB.
using TColor = std::uint32_t;

constexpr TColor clBlack = 0x000000;
constexpr TColor clMaroon = 0x000080;
constexpr TColor clGreen = 0x008000;
constexpr TColor clOlive = 0x008080;
constexpr TColor clNavy = 0x800000;
constexpr TColor clPurple = 0x800080;
constexpr TColor clTeal = 0x808000;
constexpr TColor clGray = 0x808080;
constexpr TColor clSilver = 0xC0C0C0;
constexpr TColor clRed = 0x0000FF;
constexpr TColor clLime = 0x00FF00;
constexpr TColor clYellow = 0x00FFFF;
constexpr TColor clBlue = 0xFF0000;
constexpr TColor clFuchsia = 0xFF00FF;
constexpr TColor clAqua = 0xFFFF00;
constexpr TColor clWhite = 0xFFFFFF;
constexpr TColor clSkyBlue = 0xF0CAA6;

constexpr TColor clActiveCaption = 0x80000002;
constexpr TColor clWindow = 0x80000005;
constexpr TColor clWindowText = 0x80000008;
constexpr TColor clCaptionText = 0x80000009;
constexpr TColor clBtnFace = 0x8000000F;
constexpr TColor clBtnShadow = 0x80000010;
constexpr TColor clBtnHighlight = 0x80000014;

// The 0x00BBGGRR value a colour is drawn with: system colours get the fixed values of the
// classic desktop scheme (there is no desktop to ask); other words keep their low three bytes.
TColor ColorToRGB(TColor color);

// The grey level (0 black to 255 white) of red, green and blue on a grey page or printer: the grey
// of the same luminance (the colour's light weighted 0.2126, 0.7152, 0.0722 as the eye sees it,
// in linear light), so that a grey page keeps the contrasts of the colour page: text readable on
// its ground in colour stays readable in grey, and pure red, green and blue stay apart (a plain mean
// printed them as one grey). Every grey keeps its own level.
int greyLevelOf(unsigned red, unsigned green, unsigned blue);

// The grey level a colour is drawn with on a grey page.
int ColorToGrey(TColor color);
