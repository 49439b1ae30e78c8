/*
 * Refuses a path taken by something other than a folder, then creates the folder with its parents,
 * leaving an existing one alone.
 */
#include "PictureFolder.h"

#include <filesystem>
#include <stdexcept>
#include <system_error>

void makePictureFolder(const std::string& dir)
{
    std::error_code ec;
    if (std::filesystem::exists(dir, ec) && !std::filesystem::is_directory(dir, ec))
        throw std::runtime_error("\"" + dir + "\" is not a folder");
    std::filesystem::create_directories(dir, ec);
    if (ec)
        throw std::runtime_error("the folder \"" + dir + "\" can not be made: " + ec.message());
}
