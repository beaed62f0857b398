# The engine's layers. Every include in the engine is written from the
# source root ("core/bytes.h"), so the root as an include directory would
# let any folder include any other. Instead each folder compiles against a
# view of its own: a directory in the build tree holding a link to the
# folder itself and to every folder below it that it stands on, directly or
# through another. "core/bytes.h" is then found from every folder above
# core/, and "walker/text_walk.h" from walker/ alone.

# orvena_layer(<folder> [SEES <folder>...]) makes orvena_<folder>_objects,
# the folder's OBJECT library, and its view. The folders it sees must have
# been declared before it, which keeps the layers in order and free of
# cycles.
function(orvena_layer folder)
  cmake_parse_arguments(PARSE_ARGV 1 layer "" "" "SEES")
  set(seen ${folder})
  foreach(lower IN LISTS layer_SEES)
    get_property(lower_sees GLOBAL PROPERTY ORVENA_LAYER_${lower}_SEES)
    if(NOT lower_sees)
      message(FATAL_ERROR "layer ${folder} stands on ${lower}, which is not declared below it")
    endif()
    list(APPEND seen ${lower_sees})
  endforeach()
  list(REMOVE_DUPLICATES seen)
  set_property(GLOBAL PROPERTY ORVENA_LAYER_${folder}_SEES ${seen})
  set_property(GLOBAL APPEND PROPERTY ORVENA_LAYERS ${folder})

  # Made again at each configure, so that a folder taken off the list is
  # gone from the view too (a link is removed, never what it points to).
  set(view ${PROJECT_BINARY_DIR}/layers/${folder})
  file(REMOVE_RECURSE ${view})
  file(MAKE_DIRECTORY ${view})
  foreach(visible IN LISTS seen)
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${visible} ${view}/${visible} SYMBOLIC)
  endforeach()

  set(target orvena_${folder}_objects)
  add_library(${target} OBJECT)
  set_target_properties(${target} PROPERTIES
    POSITION_INDEPENDENT_CODE ON
    CXX_VISIBILITY_PRESET hidden
    VISIBILITY_INLINES_HIDDEN ON)
  target_include_directories(${target} PRIVATE ${view} ${PROJECT_SOURCE_DIR}/include)
  target_compile_options(${target} PRIVATE ${ORVENA_WARNINGS})
  foreach(lower IN LISTS layer_SEES)
    target_link_libraries(${target} PUBLIC orvena_${lower}_objects)
  endforeach()
endfunction()

# orvena_whole_engine(<name>) makes the INTERFACE target that stands for the
# whole engine: every layer's objects on the link line, and the source root
# as include directory for the front ends, tools and tests above all layers.
# ORVENA_LAYERS lists the folders, lowest first.
function(orvena_whole_engine name)
  get_property(layers GLOBAL PROPERTY ORVENA_LAYERS)
  add_library(${name} INTERFACE)
  foreach(folder IN LISTS layers)
    target_link_libraries(${name} INTERFACE orvena_${folder}_objects $<TARGET_OBJECTS:orvena_${folder}_objects>)
  endforeach()
  target_include_directories(${name} INTERFACE
    $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}>
    $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}/include>)
  set(ORVENA_LAYERS ${layers} PARENT_SCOPE)
endfunction()
