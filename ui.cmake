# tubulao_ui: everything but main() — the platform layer, both windows and their resources, over the
# headless document layer.
set(CMAKE_AUTOUIC_SEARCH_PATHS ${CMAKE_CURRENT_SOURCE_DIR}/resources)
file(GLOB TUBULAO_UI_SOURCES CONFIGURE_DEPENDS
  ${CMAKE_CURRENT_SOURCE_DIR}/platform/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/platform/*.h
  ${CMAKE_CURRENT_SOURCE_DIR}/data_window/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/data_window/*.h
  ${CMAKE_CURRENT_SOURCE_DIR}/results_window/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/results_window/*.h
  ${CMAKE_CURRENT_SOURCE_DIR}/building_window/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/building_window/*.h
  ${CMAKE_CURRENT_SOURCE_DIR}/resources/*.ui)
add_library(tubulao_ui STATIC
  ${TUBULAO_UI_SOURCES}
  ${CMAKE_CURRENT_SOURCE_DIR}/app/forms.h ${CMAKE_CURRENT_SOURCE_DIR}/app/forms.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/app/drawing_svg.h ${CMAKE_CURRENT_SOURCE_DIR}/app/drawing_svg.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/resources/tubulao.qrc)
target_include_directories(tubulao_ui PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(tubulao_ui PUBLIC tubulao_document tubulao_cli tubulao_engine Qt6::Widgets Qt6::PrintSupport Qt6::Svg
  Qt6::Concurrent ${CMAKE_DL_LIBS})
target_compile_options(tubulao_ui PRIVATE ${TUBULAO_WARNINGS})
set_target_properties(tubulao_ui PROPERTIES AUTORCC ON AUTOUIC_SEARCH_PATHS ${CMAKE_CURRENT_SOURCE_DIR}/resources)

# The program loads Qt Core alone, so the command forms start fast; the windows and the pdf form are the
# window module, loaded when they are asked for. --as-needed keeps Qt Gui, which the document layer links
# for its painting, out of the program when nothing there draws.
#
# The module is private to the program: it goes to <libdir>/tubulao and the program finds it through the
# path from its own folder to there, fixed here, so an installed tree works under any prefix and nothing
# is ever loaded from the current folder. The build tree has the installed layout, bin/ and
# <libdir>/tubulao/, and <build>/tubulao links to bin/tubulao for those who run it from there.
foreach(folder CMAKE_INSTALL_BINDIR TUBULAO_LIBDIR)
  if(IS_ABSOLUTE "${${folder}}")
    message(FATAL_ERROR "CMAKE_INSTALL_BINDIR and CMAKE_INSTALL_LIBDIR must be relative to the prefix: the "
                        "program finds its window module through the path from its own folder")
  endif()
endforeach()
set(TUBULAO_MODULE_INSTALL_DIR ${TUBULAO_LIBDIR}/tubulao)
file(RELATIVE_PATH TUBULAO_MODULE_DIR_FROM_PROGRAM /${CMAKE_INSTALL_BINDIR} /${TUBULAO_MODULE_INSTALL_DIR})

add_library(tubulao_windows MODULE ${CMAKE_CURRENT_SOURCE_DIR}/app/window_main.cpp
                                   ${CMAKE_CURRENT_SOURCE_DIR}/app/pdf_form.h ${CMAKE_CURRENT_SOURCE_DIR}/app/pdf_form.cpp
                                   ${CMAKE_CURRENT_SOURCE_DIR}/app/building_pdf_form.h
                                   ${CMAKE_CURRENT_SOURCE_DIR}/app/building_pdf_form.cpp
                                   ${CMAKE_CURRENT_SOURCE_DIR}/app/offscreen_gui.h
                                   ${CMAKE_CURRENT_SOURCE_DIR}/app/offscreen_gui.cpp
                                   ${CMAKE_CURRENT_SOURCE_DIR}/app/drawing_forms.h
                                   ${CMAKE_CURRENT_SOURCE_DIR}/app/drawing_forms.cpp)
target_link_libraries(tubulao_windows PRIVATE tubulao_ui tubulao_cli)
# Only the entry is the module's to export: the libraries linked into it keep their symbols to themselves,
# so loading it binds each of its own calls once, at link time, rather than looking every one up.
target_link_options(tubulao_windows PRIVATE LINKER:--exclude-libs,ALL)
target_compile_options(tubulao_windows PRIVATE ${TUBULAO_WARNINGS})
set_target_properties(tubulao_windows PROPERTIES PREFIX "" OUTPUT_NAME tubulao-windows
  LIBRARY_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/${TUBULAO_MODULE_INSTALL_DIR})

# The study's chart, the one part of the windows drawn with Qt Charts, is a module of its own beside the
# window module, loaded when the study is first shown, so the windows start without Qt Charts and its
# OpenGL libraries. Tests and tools link the chart in instead (tubulao_study_chart, UseStudyChartMaker).
add_library(tubulao_study_chart STATIC ${CMAKE_CURRENT_SOURCE_DIR}/results_window/study_chart/study_chart.h
                                       ${CMAKE_CURRENT_SOURCE_DIR}/results_window/study_chart/study_chart.cpp)
target_link_libraries(tubulao_study_chart PUBLIC tubulao_ui Qt6::Charts)
target_compile_options(tubulao_study_chart PRIVATE ${TUBULAO_WARNINGS})
add_library(tubulao_study_chart_module MODULE ${CMAKE_CURRENT_SOURCE_DIR}/results_window/study_chart/module_entry.cpp)
target_link_libraries(tubulao_study_chart_module PRIVATE tubulao_study_chart)
# Its own copies of the few document functions it calls stay its own: only the entry is exported.
target_link_options(tubulao_study_chart_module PRIVATE LINKER:--exclude-libs,ALL)
target_compile_options(tubulao_study_chart_module PRIVATE ${TUBULAO_WARNINGS})
set_target_properties(tubulao_study_chart_module PROPERTIES PREFIX "" OUTPUT_NAME tubulao-study-chart
  LIBRARY_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/${TUBULAO_MODULE_INSTALL_DIR})
add_dependencies(tubulao_windows tubulao_study_chart_module)

add_executable(tubulao ${CMAKE_CURRENT_SOURCE_DIR}/app/main.cpp ${CMAKE_CURRENT_SOURCE_DIR}/app/window_module.h
                       ${CMAKE_CURRENT_SOURCE_DIR}/app/window_module.cpp
                       ${CMAKE_CURRENT_SOURCE_DIR}/app/missing_module_notice.h
                       ${CMAKE_CURRENT_SOURCE_DIR}/app/missing_module_notice.cpp)
target_link_libraries(tubulao PRIVATE tubulao_cli ${CMAKE_DL_LIBS})
target_link_options(tubulao PRIVATE LINKER:--as-needed)
target_compile_options(tubulao PRIVATE ${TUBULAO_WARNINGS})
target_compile_definitions(tubulao PRIVATE TUBULAO_MODULE_DIR_FROM_PROGRAM="${TUBULAO_MODULE_DIR_FROM_PROGRAM}")
set_target_properties(tubulao PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/${CMAKE_INSTALL_BINDIR})
add_custom_command(TARGET tubulao POST_BUILD
  COMMAND ${CMAKE_COMMAND} -E create_symlink ${CMAKE_INSTALL_BINDIR}/tubulao ${CMAKE_CURRENT_BINARY_DIR}/tubulao
  VERBATIM)
add_dependencies(tubulao tubulao_windows)

# A typed sample project and an answer-everything Dialogs, shared by tests, benchmarks and tools.
add_library(tubulao_sample STATIC ${CMAKE_CURRENT_SOURCE_DIR}/tools/sample_project.h
                                  ${CMAKE_CURRENT_SOURCE_DIR}/tools/sample_project.cpp)
target_link_libraries(tubulao_sample PUBLIC tubulao_ui tubulao_study_chart)

# The program icon's pictures drawn again from its SVG: `make icons`.
add_executable(program_icons EXCLUDE_FROM_ALL ${CMAKE_CURRENT_SOURCE_DIR}/tools/program_icons.cpp)
target_link_libraries(program_icons PRIVATE tubulao_ui)

# Pictures of the windows for the documentation: `make screenshots`.
add_executable(screenshots EXCLUDE_FROM_ALL ${CMAKE_CURRENT_SOURCE_DIR}/tools/screenshots.cpp)
target_link_libraries(screenshots PRIVATE tubulao_sample)
