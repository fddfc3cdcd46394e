# The Qt programs. Included from the top level when the GUI is built.

# The program icon of the windows of cvmini, cvauto and cvsetup (mbicon),
# and icongen, which draws it at build time as cardgen draws the cards
# (with the installed menu entry, from setup's mbdesktop).
add_library(mbicon STATIC ${CMAKE_SOURCE_DIR}/tools/icon/CVprogramIcon.cpp)
target_link_libraries(mbicon PUBLIC Qt6::Gui)
target_include_directories(mbicon PUBLIC ${CMAKE_SOURCE_DIR}/tools/icon)
add_executable(icongen ${CMAKE_SOURCE_DIR}/tools/icon/icongen.cpp)
set_target_properties(icongen PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools)
target_link_libraries(icongen PRIVATE mbicon mbdesktop)

# The game: its logic and forms in a library so the tests drive the real
# main window; main.cpp alone makes the program.
# The record forms (sheets, save options, closed-room review) on their own:
# they see the records and the texts handed to them, nothing of game/.
file(GLOB MB_FORMS_SRC CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/records/forms/*.cpp)
add_library(mbforms STATIC ${MB_FORMS_SRC})
target_link_libraries(mbforms PUBLIC mbrecords Qt6::Widgets Qt6::PrintSupport)

# The learner's record on Qt's SQLite driver; cvtool reads it too.
file(GLOB MB_HISTORY_SRC CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/history/*.cpp)
add_library(mbhistory STATIC ${MB_HISTORY_SRC})
target_link_libraries(mbhistory PUBLIC mbanalysis mbrecords Qt6::Core Qt6::Sql)
target_link_libraries(cvtool PRIVATE mbhistory)
target_compile_definitions(cvtool PRIVATE MB_HISTORY=1)

file(GLOB MB_GAME_SRC CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/game/*.cpp
     ${CMAKE_SOURCE_DIR}/game/forms/*.cpp)
list(FILTER MB_GAME_SRC EXCLUDE REGEX ".*/game/main\\.cpp$")
add_library(cvmini_lib STATIC ${MB_GAME_SRC})
target_link_libraries(cvmini_lib PUBLIC mbforms mbicon mbengine mbrecords mbanalysis mbhistory Qt6::Widgets
                      Qt6::PrintSupport Qt6::Charts)
target_include_directories(cvmini_lib PUBLIC ${CMAKE_SOURCE_DIR}/game ${CMAKE_SOURCE_DIR}/game/forms)
add_executable(cvmini ${CMAKE_SOURCE_DIR}/game/main.cpp)
target_link_libraries(cvmini PRIVATE cvmini_lib)

# Card pictures, drawn at build time into dist/card.
file(GLOB MB_CARDGEN_SRC CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tools/cardgen/*.cpp)
add_executable(cardgen ${MB_CARDGEN_SRC})
set_target_properties(cardgen PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools)
target_link_libraries(cardgen PRIVATE Qt6::Gui)
# The stamp stays out of dist/ so that nothing but pictures is installed.
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/tools/cards.stamp
  COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen $<TARGET_FILE:cardgen> ${MB_DIST}/card
  COMMAND ${CMAKE_COMMAND} -E touch ${CMAKE_BINARY_DIR}/tools/cards.stamp
  DEPENDS cardgen
  COMMENT "Drawing the card pictures")
add_custom_target(cards ALL DEPENDS ${CMAKE_BINARY_DIR}/tools/cards.stamp)

# The closed-room auto player: the engine and the records, nothing of the
# game. Its window in a library so the tests drive it in-process too.
file(GLOB MB_CVAUTO_SRC CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/autoplayer/*.cpp)
list(FILTER MB_CVAUTO_SRC EXCLUDE REGEX ".*/autoplayer/main\\.cpp$")
add_library(cvauto_lib STATIC ${MB_CVAUTO_SRC})
target_link_libraries(cvauto_lib PUBLIC mbicon mbengine mbrecords mbtable mbanalysis Qt6::Widgets)
target_include_directories(cvauto_lib PUBLIC ${CMAKE_SOURCE_DIR}/autoplayer)
add_executable(cvauto ${CMAKE_SOURCE_DIR}/autoplayer/main.cpp)
target_link_libraries(cvauto PRIVATE cvauto_lib)
