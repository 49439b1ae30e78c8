# The link table of the planted tree: every refusal in expected.txt breaks one of these rows.
plenaro_external(libxml2 TARGETS LibXml2::LibXml2 HEADERS "libxml/*")
plenaro_external(cairo TARGETS PkgConfig::CAIRO HEADERS cairo.h "cairo-*.h")
plenaro_external(GoogleTest TARGETS GTest::gtest HEADERS "gtest/*")
plenaro_free_headers(unistd.h "sys/*")
plenaro_layers(floor top)

plenaro_links(base FOLDER base LAYER floor PUBLIC libxml2)
plenaro_links(leaf FOLDER leaf LAYER top PRIVATE base cairo TESTS model)
plenaro_links(model FOLDER model LAYER floor PUBLIC base)
plenaro_links(later FOLDER later LAYER top PLANNED PRIVATE model)
plenaro_folder(model/core)
plenaro_folder(model/family USES model/core)
