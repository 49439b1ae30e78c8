# The link table of the planted tree of layers: low stands at the floor, yet its row links the two rows above
# it and its files include them; side links mid at mid's own layer, which is allowed.
plenaro_external(GoogleTest TARGETS GTest::gtest HEADERS "gtest/*")
plenaro_layers(floor middle top)

plenaro_links(low FOLDER low LAYER floor PRIVATE high TESTS mid)
plenaro_links(mid FOLDER mid LAYER middle PUBLIC low)
plenaro_links(side FOLDER side LAYER middle PRIVATE mid low)
plenaro_links(high FOLDER high LAYER top PRIVATE mid)
