# Shared target helpers: every folder is one static library made of the
# sources it holds, and every test is one Qt Test program.

# Folder libraries precompile the Qt headers that nearly every file includes.
function(zq_use_pch target)
  target_precompile_headers(${target} PRIVATE
    <QtCore/QObject> <QtCore/QString> <QtCore/QStringList> <QtCore/QHash>
    <QtCore/QVector> <QtCore/QSettings> <QtCore/QTimer> <QtCore/QDebug>
    <QtGui/QPainter> <QtWidgets/QWidget> <QtWidgets/QLabel> <QtWidgets/QPushButton>
    <vector> <memory> <functional>)
endfunction()

# zq_add_library(<folder> [DEPENDS <targets>...])
# Builds zq_<folder> from every .cpp/.h/.ui in the folder and its subfolders,
# except main.cpp and subfolders that have a CMakeLists.txt of their own (those
# are added as subdirectories and build what they say). Include paths are relative to the source root
# ("app/GlobalFont.h").
function(zq_add_library folder)
  cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
    ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h ${CMAKE_CURRENT_SOURCE_DIR}/*.ui)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  file(GLOB_RECURSE own_lists CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*/CMakeLists.txt)
  set(own_dirs)
  foreach(list_file IN LISTS own_lists)
    get_filename_component(dir ${list_file} DIRECTORY)
    list(APPEND own_dirs ${dir})
    list(FILTER sources EXCLUDE REGEX "^${dir}/")
  endforeach()
  set(target zq_${folder})
  # A folder may hold only subfolders with lists of their own so far.
  if(sources)
    set(deps)
    foreach(dep IN LISTS ARG_DEPENDS)
      if(dep MATCHES "^zq_")
        list(APPEND deps $<TARGET_NAME_IF_EXISTS:${dep}>)
      else()
        list(APPEND deps ${dep})
      endif()
    endforeach()
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR} ${CMAKE_BINARY_DIR})
    target_link_libraries(${target} PUBLIC Qt6::Core Qt6::Gui Qt6::Widgets ${deps})
    set_target_properties(${target} PROPERTIES AUTOUIC_SEARCH_PATHS ${CMAKE_CURRENT_SOURCE_DIR})
    zq_use_pch(${target})
  endif()
  foreach(dir IN LISTS own_dirs)
    add_subdirectory(${dir})
  endforeach()
endfunction()

# zq_add_core_library(<name>)
# A library of plain code on Qt Core alone (models, maths, file formats) in a
# subfolder with a CMakeLists.txt of its own: zq_<name> from every .cpp/.h
# there, apart from the widgets of its folder, so that tests, benchmarks and
# fuzzers can take it alone. zq_all_libraries lists it.
function(zq_add_core_library name)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  add_library(zq_${name} STATIC ${sources})
  target_include_directories(zq_${name} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(zq_${name} PUBLIC Qt6::Core)
  set_property(GLOBAL APPEND PROPERTY ZQ_CORE_LIBRARIES zq_${name})
endfunction()

# All folder libraries that exist and the core libraries, for programs and
# tests that want them all.
function(zq_all_libraries out)
  set(libs)
  foreach(folder IN LISTS ZQ_FOLDERS)
    if(TARGET zq_${folder})
      list(APPEND libs zq_${folder})
    endif()
  endforeach()
  get_property(core GLOBAL PROPERTY ZQ_CORE_LIBRARIES)
  list(APPEND libs ${core})
  set(${out} ${libs} PARENT_SCOPE)
endfunction()
