# Batched compiling of a library's sources (docs/design/build.md, "Batches").
#
# fendle_batch_sources(TARGET ROOT SIZE [SCALE N]) compiles the .cpp files of
# TARGET together, SIZE times N (N is 1 unless given) of one folder to a
# translation unit, so that the Qt and standard-library headers every file
# parses are parsed once a batch, and the inline and template code they all
# use is compiled and optimised once a batch instead of once a file. ROOT is
# a folder on TARGET's include path (src/): a batch file includes its members
# by their path below it, so the batch files are the same in every checkout
# and their objects are shared through ccache. With SIZE 0 the files compile
# one by one, and the batches of FENDLE_BATCH_CHECKED times N files are only
# checked, so that a build file by file stops at what would break the batched
# build. fendle_core takes SCALE 4 (batches of 32 with .ci/run's
# FENDLE_BATCH=8: about a quarter less CPU time than batches of 8); the report
# library and the test support library keep batches of FENDLE_BATCH, the
# report modules reusing file-local names (registered1, text) in files that
# batches of 8 keep apart.
#
# Each batch file is written at build time by scripts/batch-names, which first
# checks that no two members define the same file-local name (a helper in an
# anonymous namespace, a static function or variable, a file-scope constant, a
# type, an alias, an unscoped enumerator or a macro left defined). Compiled
# together, such names clash or, worse, one file's overload silently takes the
# other's calls; the check stops the build, names both files and says what to
# do.
#
# Files with compile definitions or include folders of their own stay alone;
# files with compile options of their own (the instrumented folders of a
# sanitized build) are batched with those of their folder that have the same
# options, and the batch file gets them.
set(FENDLE_BATCH_CHECKED 8)
# The system's python3 (scripts/setup installs it) runs the check: a version
# manager's shim first on the PATH takes a second or more to start, once a
# batch.
find_program(FENDLE_PYTHON3 python3 PATHS /usr/bin NO_DEFAULT_PATH)
if(NOT FENDLE_PYTHON3)
  find_package(Python3 REQUIRED COMPONENTS Interpreter)
  set(FENDLE_PYTHON3 ${Python3_EXECUTABLE} CACHE FILEPATH "python3 for scripts/batch-names" FORCE)
endif()

function(fendle_batch_sources target root size)
  cmake_parse_arguments(B "" "SCALE" "" ${ARGN})
  if(NOT B_SCALE)
    set(B_SCALE 1)
  endif()
  set(compile ON)
  if(NOT size)
    set(compile OFF)
    set(size ${FENDLE_BATCH_CHECKED})
  endif()
  math(EXPR size "${size} * ${B_SCALE}")
  get_target_property(sources ${target} SOURCES)
  set(groups "")
  foreach(src ${sources})
    if(NOT src MATCHES "\\.cpp$")
      continue()
    endif()
    get_source_file_property(defs ${src} COMPILE_DEFINITIONS)
    get_source_file_property(incs ${src} INCLUDE_DIRECTORIES)
    if(defs OR incs)
      continue()
    endif()
    get_source_file_property(opts ${src} COMPILE_OPTIONS)
    if(NOT opts)
      set(opts "")
    endif()
    file(RELATIVE_PATH rel ${root} ${src})
    get_filename_component(dir ${rel} DIRECTORY)
    string(MAKE_C_IDENTIFIER "${dir}" group)
    if(opts)
      string(SHA1 opts_hash "${opts}")
      string(SUBSTRING ${opts_hash} 0 8 opts_hash)
      string(APPEND group "_${opts_hash}")
    endif()
    if(NOT DEFINED members_${group})
      list(APPEND groups ${group})
      set(opts_${group} "${opts}")
    endif()
    list(APPEND members_${group} ${rel})
  endforeach()

  set(out_dir ${CMAKE_CURRENT_BINARY_DIR}/batches/${target})
  set(batch_files "")
  foreach(group ${groups})
    list(SORT members_${group})
    list(LENGTH members_${group} count)
    set(index 0)
    set(number 1)
    while(index LESS count)
      list(SUBLIST members_${group} ${index} ${size} batch)
      set(batch_file ${out_dir}/${group}_${number}.cpp)
      set(member_paths "")
      foreach(rel ${batch})
        list(APPEND member_paths ${root}/${rel})
      endforeach()
      add_custom_command(OUTPUT ${batch_file}
        COMMAND ${FENDLE_PYTHON3} ${PROJECT_SOURCE_DIR}/scripts/batch-names
          --root ${root} --out ${batch_file} ${batch}
        DEPENDS ${member_paths} ${PROJECT_SOURCE_DIR}/scripts/batch-names
        COMMENT "Checking the file-local names of batch ${target}/${group}_${number}"
        VERBATIM)
      set_source_files_properties(${batch_file} PROPERTIES SKIP_AUTOGEN ON GENERATED ON)
      if(opts_${group})
        set_source_files_properties(${batch_file} PROPERTIES COMPILE_OPTIONS "${opts_${group}}")
      endif()
      if(compile)
        set_source_files_properties(${member_paths} PROPERTIES HEADER_FILE_ONLY ON)
      endif()
      list(APPEND batch_files ${batch_file})
      math(EXPR index "${index} + ${size}")
      math(EXPR number "${number} + 1")
    endwhile()
  endforeach()
  if(compile)
    target_sources(${target} PRIVATE ${batch_files})
  else()
    add_custom_target(${target}_batch_names DEPENDS ${batch_files})
    add_dependencies(${target} ${target}_batch_names)
  endif()
endfunction()
