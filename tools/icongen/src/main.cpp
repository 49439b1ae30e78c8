// icongen: writes the cabinets' 3D icon files from the table of cabinet dimensions.
//
//   icongen FOLDER [TYPE ...]
//
// Without types it writes every type's "<Type>Icon.xml" into FOLDER.

#include <icongen/CabinetIcons.h>

#include <exception>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    // The count is tested first, so argv[1] is read only when it exists. Asking for help ends with
    // status 0, a missing folder with 2.
    if (argc < 2 || std::string(argv[1]) == "--help" || std::string(argv[1]) == "-h") {
        std::cerr << "usage: icongen FOLDER [TYPE ...]\ntypes:";
        for (const icongen::CabinetShape& s : icongen::cabinetShapes())
            std::cerr << ' ' << s.type;
        std::cerr << '\n';
        return argc < 2 ? 2 : 0;
    }
    const std::filesystem::path folder = argv[1];
    std::error_code ec;
    // The error_code form reports a missing or unreadable path as false instead of throwing, which
    // matters here outside the try block.
    if (!std::filesystem::is_directory(folder, ec)) {
        std::cerr << "icongen: " << folder.string() << " is not a folder\n";
        return 1;
    }

    std::vector<const icongen::CabinetShape*> chosen;
    // Every name is looked up before the first icon is written, so a misspelt type leaves the
    // folder untouched.
    for (int i = 2; i < argc; ++i) {
        const icongen::CabinetShape* s = icongen::findCabinetShape(argv[i]);
        if (s == nullptr) {
            std::cerr << "icongen: unknown cabinet type " << argv[i] << '\n';
            return 1;
        }
        chosen.push_back(s);
    }
    if (chosen.empty())
        for (const icongen::CabinetShape& s : icongen::cabinetShapes())
            chosen.push_back(&s);

    try {
        // The first failure ends the run with status 1; icons already reported as written stay in
        // the folder.
        for (const icongen::CabinetShape* s : chosen)
            std::cout << "wrote " << icongen::writeCabinetIcon(*s, folder).string() << '\n';
    } catch (const std::exception& e) {
        std::cerr << "icongen: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
