# The layers of the code. Each row names a folder and the folders it builds on
# directly; a folder may include its own headers and those of every folder
# below it in this table. "Qt" stands for the window toolkit's headers, so the
# calculation core (model, engine, analyses, run, tarvelo/core) stays free of
# it. A file that includes anything else fails the build with its file and
# line (cmake/LagenControleren.cmake, run per folder whenever its sources
# change). A subfolder with a row of its own is checked against that row.
include("${CMAKE_CURRENT_LIST_DIR}/LaagFuncties.cmake")

ormitra_laag(platform)
ormitra_laag(resources)
ormitra_laag(platform/qt platform Qt)
ormitra_laag(common platform/qt)

ormitra_laag(ormitra/model platform resources)
ormitra_laag(ormitra/engine ormitra/model)
ormitra_laag(ormitra/analyses ormitra/engine)
ormitra_laag(ormitra/run ormitra/analyses)
# The input records and all that touches them (the project file, the new
# problem, the examples, the safety store) beside the calculation core, on
# the model alone: engine, analyses and run work on the run's copy of the
# input (ormitra/model/Rekeninvoer.h), which the layers above fill from the
# records. The core neither includes nor links it (the ctest
# invoerrecords_buiten_rekenkern checks its objects).
ormitra_laag(ormitra/invoer ormitra/model)
# What the windows decide without drawing anything: input checks, reviews,
# tables, undo and clipboard logic. No Qt, so the sanitizer build runs it.
ormitra_laag(ormitra/vensterkern ormitra/run ormitra/invoer)
ormitra_laag(ormitra/vensters ormitra/vensterkern platform/qt common)
# The window libraries never include each other: they meet through the
# window directory of ormitra/vensters.
ormitra_laag(ormitra/input ormitra/vensters)
ormitra_laag(ormitra/plots ormitra/vensters)
ormitra_laag(ormitra/output ormitra/vensters)
ormitra_laag(ormitra/shell ormitra/input ormitra/plots ormitra/output)
# The windows and what they decide reach the engine only through the run
# library, which offers what a run leaves (ormitra/run/Runuitkomst.h) and
# the computations a window starts (ormitra/run/MKappaSectie.h,
# Grondcoefficienten.h) in values of its own or the model's; the run's own
# view of the engine's state (ormitra/run/Rekentoestand.h) is not for them.
# The check follows every include down: a header of the run library that
# includes the engine is as closed to them as the engine itself.
foreach(venster ormitra/vensterkern ormitra/vensters ormitra/input ormitra/plots ormitra/output ormitra/shell)
  ormitra_laag_zonder(${venster} ormitra/engine ormitra/run/Rekentoestand.h)
endforeach()

ormitra_laag(tarvelo/core platform resources)
ormitra_laag(tarvelo/gui tarvelo/core platform/qt common)

# Tools, tests and benchmarks include what they link, and the test helpers.
ormitra_laag(tools ormitra/run ormitra/invoer tarvelo/core)
ormitra_laag(bench ormitra/shell tarvelo/gui tests/ormitra/engine tests/ormitra/run tests/tarvelo/core)
ormitra_laag(tests/support)
ormitra_laag(tests/support/voorbeelden ormitra/invoer tests/support)
# The start state put back before every test: one part per library, each
# linked only into the test programs of that library and those above it.
ormitra_laag(tests/steun ormitra/shell tarvelo/core)
ormitra_laag(tests/ormitra platform/qt common)
# The hooks a test of a window or of the windows' checks installs: a recorder
# for the user and run services that store nothing. Above the run, whose
# services they replace, and below the windows, so both kinds of test use it.
ormitra_laag(tests/ormitra/steun ormitra/run)
ormitra_laag(tests/platform platform tests/support)
# The object that shows the link-level guard of the core fails on a record.
ormitra_laag(tests/rekenkern ormitra/invoer)
ormitra_laag(tests/fuzz ormitra/invoer tarvelo/core platform/qt tests/support)
ormitra_laag(tests/ormitra/model ormitra/invoer tests/support tests/steun)
ormitra_laag(tests/ormitra/engine ormitra/engine ormitra/invoer tests/support)
ormitra_laag(tests/ormitra/analyses ormitra/analyses ormitra/invoer tests/support)
ormitra_laag(tests/ormitra/run ormitra/run tests/ormitra/engine tests/support)
ormitra_laag(tests/ormitra/vensterkern ormitra/vensterkern tests/ormitra/steun tests/support)
ormitra_laag(tests/ormitra/vensters ormitra/vensters tests/ormitra tests/support)
ormitra_laag(tests/ormitra/input ormitra/input tests/ormitra tests/ormitra/steun tests/support tests/support/voorbeelden)
ormitra_laag(tests/ormitra/plots ormitra/plots tests/ormitra tests/ormitra/vensterkern tests/ormitra/run tests/support tests/support/voorbeelden)
ormitra_laag(tests/ormitra/output ormitra/output tests/ormitra tests/support)
ormitra_laag(tests/ormitra/shell ormitra/shell tests/ormitra tests/support tests/support/voorbeelden)
ormitra_laag(tests/tarvelo/core tarvelo/core tests/support)
ormitra_laag(tests/tarvelo/gui tarvelo/gui tests/ormitra tests/tarvelo/core tests/support)
ormitra_laag(tests/common common tests/ormitra tests/support)
