# The one rule for the sources of a library or program folder: every .cpp
# under the folder, in it or in any folder below it, is built. A new folder's
# files are built without a CMake edit; a folder with no source file at all
# stops the configure step.
function(solva_folder_sources out)
  file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT found)
    file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
    message(FATAL_ERROR "${folder}/ holds no source file")
  endif()
  list(SORT found)
  set(${out} ${found} PARENT_SCOPE)
endfunction()
