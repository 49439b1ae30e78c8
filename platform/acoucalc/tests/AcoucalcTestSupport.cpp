/*
 * Builds the inputs the acoustics tests feed to the engine: data file text for a uniform source, a
 * throwaway folder to hold it, and a source record that points to such a file. A test usually
 * writes the text first, then passes the returned path on, so the folder object must outlive every
 * load.
 */
#include "AcoucalcTestSupport.h"

#include <basetools/FrequencyTables.h>

#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>

namespace acoutest {

std::string omniText(int sections, double levelDb, const std::vector<double>& lifts)
{
    std::ostringstream s;
    s.imbue(std::locale::classic());
    // The default six digits would turn 93.979400087 into 93.9794, too coarse for checks to 1e-9.
    s.precision(12);
    s << "PLENARO-ACOUSTICS 1\n# omnidirectional test source\ncabinet Omni\ngrid " << Plenaro36FreqsTableLength
      << "\nphi 3\ntheta 2\nsections " << sections << "\n";
    for (int n = 0; n < sections; ++n) {
        s << "section S" << n << "\n";
        if (static_cast<std::size_t>(n) < lifts.size())
            s << "position 0 0 " << lifts[static_cast<std::size_t>(n)] << "\n";
        s << "response\n";
        for (int i = 0; i < Plenaro36FreqsTableLength; ++i)
            s << levelDb << " 0\n";
        // One block, two theta rows of three phi columns.
        s << "directivity 0\n1 1 1\n1 1 1\n";
    }
    s << "end\n";
    return s.str();
}

TempFolder::TempFolder()
{
    std::random_device rd;
    folder = std::filesystem::temp_directory_path() / ("acoucalc-test-" + std::to_string(rd()) + std::to_string(rd()));
    std::filesystem::create_directories(folder);
}

TempFolder::~TempFolder()
{
    // The error code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
}

std::string TempFolder::write(const std::string& name, const std::string& text) const
{
    const std::filesystem::path p = folder / name;
    std::ofstream out(p, std::ios::binary);
    out << text;
    if (!out)
        throw std::runtime_error("can not write " + p.string());
    return p.string();
}

ModuleData unitModule(const std::string& path, const std::vector<double>& distances, int rows, int sections)
{
    ModuleData m;
    m.dataFilePath = path;
    for (double d : distances)
        m.angular.push_back({0.0, 90.0, d});
    m.sections.resize(static_cast<std::size_t>(sections));
    for (SectionData& s : m.sections) {
        // The engine refuses a feed whose length differs from the band's row count.
        s.magnitude.assign(static_cast<std::size_t>(rows), 1.0);
        s.phase.assign(static_cast<std::size_t>(rows), 0.0);
    }
    return m;
}

std::string committedDataFile(const std::string& name)
{
    return std::string(PLENARO_TEST_DATA_DIR) + "/acoustics/" + name;
}

} // namespace acoutest
