# The link table of the planted tree of READMEs: the row tool and the folder lib/part have none, while lib
# and lib/core have theirs.
plenaro_layers(one)

plenaro_links(lib FOLDER lib LAYER one)
plenaro_links(tool FOLDER tool LAYER one PRIVATE lib)
plenaro_links(later FOLDER later LAYER one PLANNED PRIVATE lib)
plenaro_folder(lib/core)
plenaro_folder(lib/part USES lib/core)
