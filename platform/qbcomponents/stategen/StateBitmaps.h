#pragma once

#include <cstdint>
#include <vector>

// The tool box's two state pictures: 100 x 100 BMP files of 4 bits a pixel with the standard
// 16 colours, an olive ground and a black triangle with a white outline spanning pixels 10 to
// 90, pointing down (extended) or right (retracted).
enum class TrianglePoints { down, right };

std::vector<std::uint8_t> makeStateBitmap(TrianglePoints points);

// The standard 16 colours in palette order, as 0x00RRGGBB.
extern const std::uint32_t standardColours[16];
