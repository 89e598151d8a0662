# The layers of src/: each folder is one library that links only the layers below it, and the compiler holds
# it to that. A library's sources see one include root in the build tree that holds links to its own folder
# and the folders below it, and nothing else, so including a higher folder is "No such file". Outside the
# platform layer, SDL, SQLite and OpenSSL headers (which sit on the default search path) are shadowed by stubs
# that stop the build. Every header is also preprocessed on its own layer's view, so a header that no source
# of its layer includes cannot reach upward either.

# Bottom to top.
set(TP_LAYERS platform rules puzzle support ads flow editor retention scenes app)

# The folder under src/ that each layer owns (a layer may sit inside another's folder: rules in puzzle).
foreach(layer IN LISTS TP_LAYERS)
  set(TP_LAYER_FOLDER_${layer} ${layer})
endforeach()
set(TP_LAYER_FOLDER_rules puzzle/rules)

# What a layer sees when it is not simply every folder below it. The rules are the pure core the level tools
# link without SDL or the engine: of the platform they see only the plain value types (vectors, results).
set(TP_LAYER_VIEW_rules puzzle/rules platform/engine/vec.h platform/engine/result.h)

set(TP_LAYER_ROOTS ${CMAKE_BINARY_DIR}/layers)
set(TP_SEALED_ROOT ${TP_LAYER_ROOTS}/_sealed)

# Stubs that shadow the platform's third-party headers for every other layer.
function(tp_seal_platform_headers)
  set(message "only the platform layer (src/platform) talks to SDL, SQLite and OpenSSL")
  set(stubs "")
  foreach(dir IN LISTS SDL2_INCLUDE_DIRS)
    if(dir MATCHES "/SDL2$")
      file(GLOB headers RELATIVE ${dir} ${dir}/*.h)
      list(TRANSFORM headers PREPEND SDL2/)
      list(APPEND stubs ${headers})
    endif()
  endforeach()
  foreach(dir IN LISTS OPENSSL_INCLUDE_DIR SQLite3_INCLUDE_DIRS)
    file(GLOB headers RELATIVE ${dir} ${dir}/openssl/*.h ${dir}/sqlite3*.h)
    list(APPEND stubs ${headers})
  endforeach()
  list(REMOVE_DUPLICATES stubs)
  foreach(stub IN LISTS stubs)
    file(CONFIGURE OUTPUT ${TP_SEALED_ROOT}/${stub} CONTENT "#error \"${message}\"\n")
  endforeach()
endfunction()

# The folders (and single files) under src/ that `layer` may include.
function(tp_layer_view layer out)
  if(DEFINED TP_LAYER_VIEW_${layer})
    set(${out} ${TP_LAYER_VIEW_${layer}} PARENT_SCOPE)
    return()
  endif()
  set(view "")
  foreach(l IN LISTS TP_LAYERS)
    list(APPEND view ${TP_LAYER_FOLDER_${l}})
    if(l STREQUAL layer)
      break()
    endif()
  endforeach()
  set(${out} ${view} PARENT_SCOPE)
endfunction()

# Builds the include root of `layer`: a directory of symbolic links into src/. A path inside a folder that is
# linked already is left out (the link would land in the source tree).
function(tp_layer_root layer out)
  tp_layer_view(${layer} view)
  set(root ${TP_LAYER_ROOTS}/${layer})
  file(REMOVE_RECURSE ${root})
  foreach(path IN LISTS view)
    set(covered FALSE)
    foreach(other IN LISTS view)
      string(FIND "${path}" "${other}/" at)
      if(at EQUAL 0)
        set(covered TRUE)
      endif()
    endforeach()
    if(NOT covered)
      get_filename_component(parent ${root}/${path} DIRECTORY)
      file(MAKE_DIRECTORY ${parent})
      file(CREATE_LINK ${CMAKE_SOURCE_DIR}/src/${path} ${root}/${path} SYMBOLIC)
    endif()
  endforeach()
  set(${out} ${root} PARENT_SCOPE)
endfunction()

# The sources or headers of a layer: its folder without the folders of layers nested in it.
function(tp_layer_files layer pattern out)
  set(folder ${TP_LAYER_FOLDER_${layer}})
  file(GLOB_RECURSE files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${folder}/${pattern})
  foreach(l IN LISTS TP_LAYERS)
    string(FIND "${TP_LAYER_FOLDER_${l}}" "${folder}/" at)
    if(at EQUAL 0)
      list(FILTER files EXCLUDE REGEX "^${CMAKE_SOURCE_DIR}/src/${TP_LAYER_FOLDER_${l}}/")
    endif()
  endforeach()
  set(${out} ${files} PARENT_SCOPE)
endfunction()

# Declares the library tp_<layer> on top of BELOW (the libraries it links), with PRIVATE_DEPS for what only its
# own sources may use (the platform's SDKs). A layer without sources yet is an interface library. The include
# root is the library's own and does not pass to the layers above, which have theirs: a layer's view never
# widens the view of another.
function(tp_add_layer layer)
  cmake_parse_arguments(arg "" "" "BELOW;PRIVATE_DEPS;EXCLUDE" ${ARGN})
  tp_layer_root(${layer} root)
  tp_layer_files(${layer} "*.cpp" sources)
  foreach(pattern IN LISTS arg_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "${pattern}")
  endforeach()
  set(target tp_${layer})
  if(sources)
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PRIVATE ${root})
    target_link_libraries(${target} PUBLIC ${arg_BELOW} PRIVATE ${arg_PRIVATE_DEPS})
    if(NOT layer STREQUAL "platform")
      target_include_directories(${target} BEFORE PRIVATE ${TP_SEALED_ROOT})
    endif()
  else()
    add_library(${target} INTERFACE)
    target_link_libraries(${target} INTERFACE ${arg_BELOW})
  endif()

  # Every header of the layer, preprocessed alone on the layer's view (-E: only the includes are checked).
  tp_layer_files(${layer} "*.h" headers)
  if(headers)
    set(text "// Generated: every header of the ${layer} layer, so each include is resolved on this layer's view.\n")
    foreach(h IN LISTS headers)
      file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR}/src ${h})
      string(APPEND text "#include \"${rel}\"\n")
    endforeach()
    set(check ${TP_LAYER_ROOTS}/checks/${layer}_headers.cpp)
    file(CONFIGURE OUTPUT ${check} CONTENT "${text}")
    add_library(${target}_headers OBJECT ${check})
    target_compile_options(${target}_headers PRIVATE -E)
    target_include_directories(${target}_headers PRIVATE ${root})
    target_link_libraries(${target}_headers PRIVATE ${arg_BELOW} ${arg_PRIVATE_DEPS})
    if(NOT layer STREQUAL "platform")
      target_include_directories(${target}_headers BEFORE PRIVATE ${TP_SEALED_ROOT})
    endif()
  endif()
endfunction()

# A build check run by CTest: compiles a one-line file with the real compile command of a source of `layer`
# (from compile_commands.json) and expects it to fail (`fail`) or to build (`pass`).
function(tp_layer_probe name layer header expect)
  set(exclude "")
  foreach(l IN LISTS TP_LAYERS)
    string(FIND "${TP_LAYER_FOLDER_${l}}" "${TP_LAYER_FOLDER_${layer}}/" at)
    if(at EQUAL 0)
      list(APPEND exclude ${CMAKE_SOURCE_DIR}/src/${TP_LAYER_FOLDER_${l}})
    endif()
  endforeach()
  add_test(NAME layering.${name}
    COMMAND ${CMAKE_COMMAND}
      -DCOMMANDS=${CMAKE_BINARY_DIR}/compile_commands.json
      -DFOLDER=${CMAKE_SOURCE_DIR}/src/${TP_LAYER_FOLDER_${layer}}
      -DFALLBACK=${TP_LAYER_ROOTS}/checks/${layer}_headers.cpp
      "-DEXCLUDE=${exclude}"
      -DHEADER=${header}
      -DEXPECT=${expect}
      -DWORK=${TP_LAYER_ROOTS}/probes/${name}
      -P ${CMAKE_SOURCE_DIR}/cmake/layer_probe.cmake)
endfunction()
