#pragma once

#include <string>

// Makes the folder a command writes its pictures into (`--out DIR`, `--preview DIR`, the drawing
// commands' OUTDIR), with its parents. Every command says the same when it can not: a path that names
// something other than a folder, "\"DIR\" is not a folder", or the cause (std::runtime_error).
void makePictureFolder(const std::string& dir);
