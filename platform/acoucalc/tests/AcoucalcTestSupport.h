#pragma once

#include <acoucalc/ModuleData.h>

#include <filesystem>
#include <string>
#include <vector>

namespace acoutest {

// Text of a data file whose sections radiate `levelDb` at 1 m for a unit input, equally in every
// direction and at every frequency, with phase 0; section n's acoustic centre at z = lifts[n] when given.
std::string omniText(int sections = 1, double levelDb = 93.979400087, const std::vector<double>& lifts = {});

// A folder of its own under the system's temporary folder, removed with everything in it.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    // Writes `text` to `name` in the folder and gives the path.
    std::string write(const std::string& name, const std::string& text) const;
    const std::filesystem::path& path() const { return folder; }

private:
    std::filesystem::path folder;
};

// A source fed with a unit input in every section over `rows` grid rows, seeing points at the
// given distances straight ahead (phi 0, theta 90).
ModuleData unitModule(const std::string& path, const std::vector<double>& distances, int rows, int sections = 1);

// The committed data file of a cabinet type ("Q4NC.dat").
std::string committedDataFile(const std::string& name);

} // namespace acoutest
