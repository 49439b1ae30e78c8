// stategen: writes the tool box's state pictures EXTENDED.bmp and RETRACTED.bmp into a folder.

#include "StateBitmaps.h"

#include <cstdio>
#include <fstream>
#include <string>

// Exits with 2 for a wrong argument count and with 1 at the first picture that cannot be written,
// leaving an earlier one in place. The folder must exist already, since opening a stream does not
// create it.
int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: stategen FOLDER\n");
        return 2;
    }
    const std::string folder = argv[1];
    for (auto [name, points] : {std::pair{"EXTENDED.bmp", TrianglePoints::down}, std::pair{"RETRACTED.bmp", TrianglePoints::right}}) {
        const auto bytes = makeStateBitmap(points);
        const std::string path = folder + "/" + name;
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        // Closed before the test because closing flushes, so a failed open, write or flush shows
        // there.
        out.close();
        if (!out) {
            std::fprintf(stderr, "stategen: cannot write %s\n", path.c_str());
            return 1;
        }
        std::printf("wrote %s\n", path.c_str());
    }
    return 0;
}
