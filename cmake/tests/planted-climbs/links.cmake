# The link table of the planted tree of climbing includes: lib's part climbs into core's sources and test aids
# and into its own sources, where core's internal folder and tests/support/ give them by name; tool's folder
# is one whose includes may still climb.
plenaro_external(GoogleTest TARGETS GTest::gtest HEADERS "gtest/*")
plenaro_layers(one)

plenaro_links(lib FOLDER lib LAYER one INTERNAL lib/core/internal)
plenaro_links(tool FOLDER tool LAYER one)
plenaro_folder(lib/core)
plenaro_folder(lib/part USES lib/core)
plenaro_climbing_folders(tool)
