#include <rigstatics/MechCalc.h>

#include <gtest/gtest.h>

#include <cstring>

#include <dlfcn.h>

namespace {

// Owns a handle of the library opened a second time, by file name, as a host would.
struct LibraryHandle {
    void* handle = dlopen(RIGSTATICS_LIBRARY_FILE, RTLD_NOW | RTLD_LOCAL);
    ~LibraryHandle()
    {
        if (handle != nullptr)
            dlclose(handle);
    }
};

} // namespace

// Guards against a renamed, mangled or hidden export: the model binds the eighteen
// functions by these names.
TEST(Exports, EveryFunctionIsBoundByName)
{
    LibraryHandle lib;
    ASSERT_NE(lib.handle, nullptr) << dlerror();
    for (const char* name : {"mechInit", "mechSetArrayElems", "mechCalculate", "mechPickLoad", "mechForce",
                             "mechmaxForce", "mechMinSafetyFactor", "mechSafetyLevel", "mechSafetyChecks", "mechMass", "mechCOG",
                             "mechZCOG", "mechWeakElem", "mechSafetyFactor", "mechLiftBarAngles",
                             "mechLiftBarBestHole", "mechLiftBarAngle", "mechExamineInternalForce"})
        EXPECT_NE(dlsym(lib.handle, name), nullptr) << name;
}

// Guards against the library's internals becoming part of its interface.
TEST(Exports, InternalsStayHidden)
{
    LibraryHandle lib;
    ASSERT_NE(lib.handle, nullptr) << dlerror();
    EXPECT_EQ(dlsym(lib.handle, "_ZN10rigstatics5stateEv"), nullptr);
    EXPECT_EQ(dlsym(lib.handle, "_ZN10rigstatics13fillCatalogueERA36_NS_9TElemDataE"), nullptr);
}

// Guards against a record the model fills being read at other offsets than it writes.
TEST(Exports, RecordsKeepTheirLayout)
{
    TArraySpec chain{};
    auto* bytes = reinterpret_cast<unsigned char*>(&chain);
    chain.elems[1].kind = eQ4NCLWGRID;
    chain.elems[1].angle = -2.5;
    EXPECT_EQ(bytes[16], 35);
    double angle = 0;
    std::memcpy(&angle, bytes + 24, sizeof angle);
    EXPECT_EQ(angle, -2.5);
}
