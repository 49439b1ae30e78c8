# The link table of the planted tree of reaching includes: view links model, yet may reach model only through
# model's include/ and tests/support/ folders; timer names model among its INTERNALS, and so finds model's
# internal folder too, but not by climbing into its sources.
plenaro_external(GoogleTest TARGETS GTest::gtest HEADERS "gtest/*")
plenaro_layers(one)

plenaro_links(model FOLDER model LAYER one INTERNAL model/core/internal)
plenaro_links(view FOLDER view LAYER one PRIVATE model)
plenaro_links(timer FOLDER timer LAYER one PRIVATE model INTERNALS model)
plenaro_folder(model/core)
