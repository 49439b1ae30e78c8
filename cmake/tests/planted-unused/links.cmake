# The link table of the planted tree of unused permissions: core may include both other folders and
# includes one; family's tests may include other and include none. other's tests alone include core.
plenaro_external(GoogleTest TARGETS GTest::gtest HEADERS "gtest/*")
plenaro_layers(one)

plenaro_links(lib FOLDER lib LAYER one)
plenaro_folder(lib/core USES lib/family lib/other)
plenaro_folder(lib/family USES lib/core TESTS lib/other)
plenaro_folder(lib/other USES lib/core)
