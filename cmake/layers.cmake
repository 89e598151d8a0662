# The layers of src/: each folder is one library that links only the layers below it, and the compiler holds
# it to that. A library's sources see one include root in the build tree that holds links to its own folder
# and the folders below it, and nothing else, so including a higher folder is "No such file". Outside the
# platform layer, SDL, SQLite and OpenSSL headers (which sit on the default search path) are shadowed by stubs
# that stop the build. Every header is also preprocessed on its own layer's view, so a header that no source
# of its layer includes cannot reach upward either. An include that climbs out with "../" would pass all of
# that (the compiler follows it from the file's real place), so a scan of the layer's files refuses it before
# the layer compiles.

# The tree whose src/ holds the layers: the desktop build's and the browser build's (web/CMakeLists.txt) alike.
get_filename_component(TP_SOURCE_DIR ${CMAKE_CURRENT_LIST_DIR}/.. ABSOLUTE)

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

# Stubs that shadow the platform's third-party headers for every other layer: those under SDL2/ in the SDL
# folders (SDL2_INCLUDE_DIRS), sqlite3*.h and openssl/ in the SQLite and OpenSSL folders. BARE names folders of
# SDL headers that the compiler finds without naming the folder (<SDL.h>): emscripten puts its own SDL folder
# on the default search path; their headers are stubbed by bare name and under the folder's name.
function(tp_seal_platform_headers)
  cmake_parse_arguments(arg "" "" "BARE" ${ARGN})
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
  foreach(dir IN LISTS arg_BARE)
    file(GLOB headers RELATIVE ${dir} ${dir}/*.h)
    get_filename_component(folder ${dir} NAME)
    set(inFolder ${headers})
    list(TRANSFORM inFolder PREPEND ${folder}/)
    list(APPEND stubs ${headers} ${inFolder})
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
      file(CREATE_LINK ${TP_SOURCE_DIR}/src/${path} ${root}/${path} SYMBOLIC)
    endif()
  endforeach()
  set(${out} ${root} PARENT_SCOPE)
endfunction()

# The sources or headers of a layer: its folder without the folders of layers nested in it.
function(tp_layer_files layer pattern out)
  set(folder ${TP_LAYER_FOLDER_${layer}})
  file(GLOB_RECURSE files CONFIGURE_DEPENDS ${TP_SOURCE_DIR}/src/${folder}/${pattern})
  foreach(l IN LISTS TP_LAYERS)
    string(FIND "${TP_LAYER_FOLDER_${l}}" "${folder}/" at)
    if(at EQUAL 0)
      list(FILTER files EXCLUDE REGEX "^${TP_SOURCE_DIR}/src/${TP_LAYER_FOLDER_${l}}/")
    endif()
  endforeach()
  set(${out} ${files} PARENT_SCOPE)
endfunction()

# A build step that `target` waits for: fails, naming file and line, when one of the files given after it
# includes with "../". It runs again when one of them changes.
function(tp_refuse_climbing_includes layer target)
  set(files ${ARGN})
  set(list ${TP_LAYER_ROOTS}/checks/${layer}_files.txt)
  set(stamp ${TP_LAYER_ROOTS}/checks/${layer}_no_climbing.stamp)
  list(JOIN files "\n" text)
  file(CONFIGURE OUTPUT ${list} CONTENT "${text}\n")
  add_custom_command(OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -DSOURCE=${TP_SOURCE_DIR} -DFILES=${list} -DLAYER=${layer} -DSTAMP=${stamp}
            -P ${TP_SOURCE_DIR}/cmake/layer_scan.cmake
    DEPENDS ${files} ${list} ${TP_SOURCE_DIR}/cmake/layer_scan.cmake
    COMMENT "Looking for includes that climb out of the ${layer} layer"
    VERBATIM)
  add_custom_target(${target}_no_climbing DEPENDS ${stamp})
  add_dependencies(${target} ${target}_no_climbing)
endfunction()

# Declares the library tp_<layer> on top of BELOW (the libraries it links), with PRIVATE_DEPS for what only its
# own sources may use (the platform's SDKs). A layer without sources yet is an interface library. The include
# root is the library's own and does not pass to the layers above, which have theirs: a layer's view never
# widens the view of another.
function(tp_add_layer layer)
  cmake_parse_arguments(arg "" "" "BELOW;PRIVATE_DEPS;EXCLUDE" ${ARGN})
  tp_layer_root(${layer} root)
  tp_layer_files(${layer} "*.cpp" sources)
  set(every_source ${sources})  # the excluded ones (an entry point built apart) are scanned too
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
  tp_refuse_climbing_includes(${layer} ${target} ${every_source} ${headers})
  if(headers)
    set(text "// Generated: every header of the ${layer} layer, so each include is resolved on this layer's view.\n")
    foreach(h IN LISTS headers)
      file(RELATIVE_PATH rel ${TP_SOURCE_DIR}/src ${h})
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
      list(APPEND exclude ${TP_SOURCE_DIR}/src/${TP_LAYER_FOLDER_${l}})
    endif()
  endforeach()
  add_test(NAME layering.${name}
    COMMAND ${CMAKE_COMMAND}
      -DCOMMANDS=${CMAKE_BINARY_DIR}/compile_commands.json
      -DFOLDER=${TP_SOURCE_DIR}/src/${TP_LAYER_FOLDER_${layer}}
      -DFALLBACK=${TP_LAYER_ROOTS}/checks/${layer}_headers.cpp
      "-DEXCLUDE=${exclude}"
      -DHEADER=${header}
      -DEXPECT=${expect}
      -DWORK=${TP_LAYER_ROOTS}/probes/${name}
      -P ${TP_SOURCE_DIR}/cmake/layer_probe.cmake)
endfunction()

# The game's layers as both builds declare them (the desktop's CMakeLists.txt and web/CMakeLists.txt), each on
# the one below it. JSON is the nlohmann/json target every layer from the platform up may use; PLATFORM_BELOW
# what else the platform links publicly; SDKS the platform's private SDKs (SDL2 with its image, font and mixer
# libraries, SQLite, OpenSSL's libcrypto); APP_EXCLUDE the app's entry point, which each build compiles apart.
function(tp_add_game_layers)
  cmake_parse_arguments(arg "" "" "JSON;PLATFORM_BELOW;SDKS;APP_EXCLUDE" ${ARGN})
  tp_add_layer(platform BELOW ${arg_PLATFORM_BELOW} ${arg_JSON} PRIVATE_DEPS ${arg_SDKS})
  tp_add_layer(rules BELOW ${arg_JSON})
  target_include_directories(tp_rules INTERFACE ${TP_LAYER_ROOTS}/rules)  # the level tools include the rules
  tp_add_layer(puzzle BELOW tp_rules tp_platform)
  tp_add_layer(support BELOW tp_puzzle)
  tp_add_layer(ads BELOW tp_support)
  tp_add_layer(flow BELOW tp_ads)
  tp_add_layer(editor BELOW tp_flow)
  tp_add_layer(retention BELOW tp_editor)
  tp_add_layer(scenes BELOW tp_retention)
  tp_add_layer(app BELOW tp_scenes EXCLUDE ${arg_APP_EXCLUDE})
endfunction()
