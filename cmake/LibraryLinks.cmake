# The one table of what each library, platform layer and tool may link. The build links each library exactly
# its row (plenaro_library), refuses any other link of any target (plenaro_check_target_links), and the CTest
# `library_links.includes` refuses an #include that names a library outside the row, and a link or include
# that looks up the layers (cmake/CheckIncludes.cmake).
#
# plenaro_layers(<lowest> ... <highest>): the layers, from the floor up. A row links only rows of its own layer
#   or a lower one, whatever its row says (the include check refuses the rest); outside libraries lie below all.
# plenaro_links(NAME FOLDER <folder> LAYER <layer> [PLANNED] [PUBLIC <names>] [PRIVATE <names>] [TESTS <names>]
#               [INTERNAL <folders>] [INTERNALS <rows>])
#   PUBLIC: a public header (include/) includes it, so whoever links NAME gets it too; PRIVATE: only the
#   sources use it. TESTS: what the tests may link beyond the row, NAME itself and GoogleTest; the tests find
#   the test aids (tests/support/, <part>/tests/support/) of every row they may link as <Aid.h>.
#   INTERNAL: the folders of the headers a library's folders share with each other and its tests (a part's
#   internal/), never installed nor seen by the rows that link it; its sources and tests include them as
#   "X.h" (a program's sources are its INTERNAL folder).
#   INTERNALS: rows of its PRIVATE whose INTERNAL folders it may include: a benchmark timing what happens
#   inside them, never a library.
#   PLANNED: not written yet; its links are the ones it will have, split into PUBLIC and PRIVATE when its
#   headers exist.
# plenaro_folder(<folder> [USES <folders>] [TESTS <folders>]): a folder of a library that may include only its
#   own headers and those of the folders it uses (its tests also those of TESTS); each of them some include
#   of the folder needs.
# plenaro_external(NAME TARGETS <imported targets> HEADERS <headers, * for any text>)
# plenaro_climbing_folders(<folders>): folders whose quoted includes may climb with ".."; nowhere else may one:
#   a library's folders share headers through its INTERNAL folders, tests their aids through tests/support/.
#
# A new library drops PLANNED from its row, is made with plenaro_library(NAME SOURCES ...), and names the row
# once in its README: "Links: a, b (why), c." The names are rows or outside libraries, never CMake targets.

# Outside libraries.
plenaro_external(libxml2 TARGETS LibXml2::LibXml2 HEADERS "libxml/*")
plenaro_external(OpenGL TARGETS OpenGL::OpenGL HEADERS GL/gl.h GL/glext.h)
plenaro_external(GLU TARGETS PkgConfig::GLU HEADERS GL/glu.h)
plenaro_external(EGL TARGETS OpenGL::EGL HEADERS "EGL/*" "KHR/*")
plenaro_external(cairo TARGETS PkgConfig::CAIRO HEADERS cairo.h "cairo-*.h")
plenaro_external(libcups TARGETS Cups::Cups HEADERS "cups/*")
plenaro_external(fontconfig TARGETS PkgConfig::FONTCONFIG HEADERS "fontconfig/*")
plenaro_external(GTK3 TARGETS PkgConfig::GTK3
  HEADERS "gtk/*" "gdk/*" "gdk-pixbuf/*" glib.h "glib/*" glib-object.h "gobject/*" "gio/*" "pango/*")
plenaro_external(Threads TARGETS Threads::Threads HEADERS pthread.h)
plenaro_external(GoogleTest TARGETS GTest::gtest GTest::gtest_main GTest::gmock HEADERS "gtest/*" "gmock/*")
plenaro_external(benchmark TARGETS benchmark::benchmark benchmark::benchmark_main HEADERS "benchmark/*")
# The C and POSIX headers of the platform's C library, free to all; so are the C++ standard headers
# (names without a dot or a slash) and the compiler's SSE2 intrinsics.
plenaro_free_headers(dlfcn.h emmintrin.h errno.h fcntl.h malloc.h pwd.h sched.h signal.h spawn.h stdio.h stdlib.h
  string.h time.h unistd.h "sys/*")

# The layers, from the floor up. platform: what the system calls and what stands in for Windows here (with
# the host's controls, on GTK alone); engines: the system's own libraries on the platform alone (the scene
# engine, the callback relay, the rigging calculator); charts: the pictures the scene shows (chartgen); model;
# views: what draws the model; presentation: the presenters and the print-outs; programs: the tools, the
# host and the benchmarks.
plenaro_layers(platform engines charts model views presentation programs)

# Platform layers: the outside libraries the system calls, and what stands in for Windows here.
plenaro_links(basetools FOLDER platform/basetools LAYER platform PUBLIC libxml2)
# basetools: its file helpers are the platform layer under prefstore's and orbscene's files.
plenaro_links(prefstore FOLDER platform/prefstore LAYER platform PUBLIC libxml2 PRIVATE basetools)
# canvas: its picture files are replaced through basetools' atomic writer.
plenaro_links(canvas FOLDER platform/canvas LAYER platform PRIVATE basetools cairo fontconfig)
plenaro_links(glcontext FOLDER platform/glcontext LAYER platform PUBLIC OpenGL EGL)
plenaro_links(acoucalc FOLDER platform/acoucalc LAYER platform PRIVATE basetools Threads)
# The printer the printing library prints on: its device is derived from the settings store's set-up;
# a print job becomes a PDF file (cairo, written by basetools' atomic writer) and may go to a print queue
# (libcups); a picture of the scene engine's printing context is copied onto a page bitmap through the
# bitmap's scan lines (canvas).
# desktop: the Windows message box and program start of the presenters, on the C library alone.
plenaro_links(desktop FOLDER platform/desktop LAYER platform)
plenaro_links(printer FOLDER platform/printer LAYER platform PUBLIC prefstore PRIVATE basetools cairo libcups canvas
  TESTS basetools)
# qbcomponents: the custom controls of the host's forms; their colours are the canvas's (public: the controls'
# colour properties), and the panel paints frames with cairo, which GTK draws with.
plenaro_links(qbcomponents FOLDER platform/qbcomponents LAYER platform INTERNAL platform/qbcomponents/stategen PUBLIC canvas PRIVATE GTK3 cairo)

# The system's libraries. On this platform orbscene draws through glcontext's contexts, and the model's
# text helpers draw with canvas straight into the OpenGL frame.
plenaro_links(orbscene FOLDER orbscene LAYER engines PUBLIC glcontext EGL libxml2 PRIVATE OpenGL GLU basetools)
plenaro_links(hookrelay FOLDER hookrelay LAYER engines)
plenaro_links(rigstatics FOLDER rigstatics LAYER engines)
# chartgen makes textures of the scene engine's: it stands above orbscene, outside platform/.
plenaro_links(chartgen FOLDER chartgen LAYER charts PUBLIC canvas libxml2 PRIVATE orbscene acoucalc basetools
  TESTS EGL OpenGL)
plenaro_links(modelcore FOLDER modelcore LAYER model INTERNAL modelcore/core/internal modelcore/analyses/internal
  PUBLIC orbscene rigstatics libxml2 basetools acoucalc chartgen
  PRIVATE hookrelay prefstore canvas OpenGL
  TESTS EGL GLU)
# glyphdraw: on this platform it draws with canvas (in place of the Windows class library) and OpenGL. The
# patch views' factory registries are the model's class-name factory (public).
plenaro_links(glyphdraw FOLDER glyphdraw LAYER views PUBLIC basetools orbscene modelcore PRIVATE canvas chartgen OpenGL
  TESTS EGL GLU hookrelay prefstore libxml2)
# entrylogic: besides the rows the presenters call, the canvas and the OpenGL context stand in for the
# class library's bitmaps and the window context it draws with on this platform. Its public headers show
# the venue views (glyphdraw), the conversions (basetools) and the exceptions it throws (modelcore).
plenaro_links(entrylogic FOLDER entrylogic LAYER presentation INTERNAL entrylogic/core/internal
  PUBLIC modelcore glyphdraw basetools
  PRIVATE orbscene hookrelay libxml2 prefstore acoucalc chartgen canvas glcontext desktop
  TESTS OpenGL EGL)
# hardcopy: glyphdraw renders the patch views that the patch page copies and the rigging views of the
# rigging page, and arranges the venue's sub-views for the printed venue view, whose picture is finished
# with glFinish in the scene engine's printing context (OpenGL). The printing thread calls one slot of
# hookrelay, the warning message; the printer and the relay's slot are in its public headers (the loader's
# device context, the job's copied slot). The response legend draws its line samples with the graph's
# own dashes (chartgen). The tests print a real venue in a GL test context and give it a frequency
# response (chartgen, acoucalc). The block classes of its public headers are made from the model's list
# of group types (modelcore).
plenaro_links(hardcopy FOLDER hardcopy LAYER presentation INTERNAL hardcopy/core/internal hardcopy/blocks/internal hardcopy/patch/internal
  PUBLIC canvas basetools printer hookrelay modelcore
  PRIVATE orbscene prefstore glyphdraw chartgen OpenGL Threads
  TESTS EGL libxml2 glcontext chartgen acoucalc)

# modelcore's folders. The venue owns the SPL distributions, and the memories and speaker groups drive them,
# while the distributions work on the venue's areas and groups: core and analyses use each other. A flown
# array creates and drives its own patch configuration; configurations reach the cabinets only through
# core's bases. The tests of the configurations build real arrays.
plenaro_folder(modelcore/core USES modelcore/analyses)
plenaro_folder(modelcore/analyses USES modelcore/core)
plenaro_folder(modelcore/arrays USES modelcore/core modelcore/analyses modelcore/patchconfs)
plenaro_folder(modelcore/patchconfs USES modelcore/core TESTS modelcore/arrays modelcore/stacks)
# The mixed flown arrays are flown arrays of two cabinet types: they build on the arrays folder. The ground
# stacks stand on the same cabinets, and the mixed stacks share the mixed arrays' runs and copy rules.
plenaro_folder(modelcore/mixed USES modelcore/core modelcore/arrays modelcore/patchconfs)
plenaro_folder(modelcore/stacks USES modelcore/core modelcore/analyses modelcore/arrays modelcore/patchconfs
  modelcore/mixed)

# glyphdraw's folders. The rigging drawings, the venue's camera views and the patch drawings stand side by
# side, none including another; the venue views' tests print their cases with the rigging tests' aids.
plenaro_folder(glyphdraw/rigging)
plenaro_folder(glyphdraw/venue TESTS glyphdraw/rigging)
plenaro_folder(glyphdraw/patch)

# entrylogic's folders. The dispatchers of core hold one presenter of every type, which the family folders
# register, so core names none of them; the presenters build on core's frame, exceptions and views.
plenaro_folder(entrylogic/core)
plenaro_folder(entrylogic/speakers USES entrylogic/core)
plenaro_folder(entrylogic/patchconfs USES entrylogic/core)
plenaro_folder(entrylogic/rigging USES entrylogic/core)

# hardcopy's folders. core holds the print framework: the printing interface, the print-outs and their pages,
# the page geometry and border, the widget base and the bases of the type-specific blocks, and the lists the
# family folders give; its pages place the blocks of blocks/, which stand on that base and geometry, so core
# and blocks use each other. The dispatchers of blocks/ build the type-specific blocks the family folders list
# for them; the family blocks derive from core's bases. The tests of core's pages check the blocks they bound;
# the rigging tests print the speaker tests' venue.
plenaro_folder(hardcopy/core USES hardcopy/blocks TESTS hardcopy/rigging hardcopy/speakers)
plenaro_folder(hardcopy/blocks USES hardcopy/core)
plenaro_folder(hardcopy/patch USES hardcopy/core hardcopy/blocks)
plenaro_folder(hardcopy/rigging USES hardcopy/core hardcopy/blocks TESTS hardcopy/speakers)
plenaro_folder(hardcopy/speakers USES hardcopy/core hardcopy/blocks)

# Tools and benchmarks. A benchmark may build a host's source to time what the host draws, and include the
# print-outs' own headers to time one page (INTERNALS).
plenaro_links(icongen FOLDER tools/icongen LAYER programs PRIVATE orbscene basetools libxml2 TESTS glcontext OpenGL)
# The host's session module links the presenter library, which the program itself never links.
plenaro_links(plenaro-host FOLDER tools/plenaro-host LAYER programs INTERNAL tools/plenaro-host/src
  PRIVATE modelcore orbscene hookrelay rigstatics prefstore basetools acoucalc chartgen canvas glcontext printer hardcopy
    qbcomponents glyphdraw entrylogic desktop GTK3 libxml2
  TESTS cairo)
plenaro_links(bench FOLDER bench LAYER programs
  PRIVATE modelcore orbscene hookrelay rigstatics prefstore basetools acoucalc glcontext glyphdraw entrylogic canvas libxml2
    OpenGL GLU hardcopy printer cairo benchmark plenaro-host
  INTERNALS hardcopy plenaro-host)
