# The DLL, its module definition, the import library `pzchart` that hosts link to, and the install.

set(export_list ${PROJECT_SOURCE_DIR}/src/dll/exports.txt)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${export_list})
file(STRINGS ${export_list} exports REGEX "^P")
list(JOIN exports "\n" exports)
if(PZ_ARCH STREQUAL i686)
  # 32-bit modules know this one function by its decorated name.
  string(REPLACE "PqChUpdateLight" "_PqChUpdateLight@12=PqChUpdateLight@12" exports "${exports}")
endif()
set(definition ${PROJECT_BINARY_DIR}/PZCHDL32.def)
file(CONFIGURE OUTPUT ${definition} CONTENT "LIBRARY PZCHDL32.dll\nEXPORTS\n${exports}\n" @ONLY)

add_library(PZCHDL32 MODULE ${definition})
set_target_properties(PZCHDL32 PROPERTIES PREFIX "" LINKER_LANGUAGE CXX)
target_link_libraries(PZCHDL32 PRIVATE pz_dll)
target_link_options(PZCHDL32 PRIVATE -Wl,--enable-stdcall-fixup)

set(import_library ${PROJECT_BINARY_DIR}/libPZCHDL32.a)
add_custom_command(
  OUTPUT ${import_library}
  COMMAND ${PROJECT_SOURCE_DIR}/tools/make_import_library
          ${PZ_ARCH} $<TARGET_FILE:PZCHDL32> ${definition} ${import_library}
  DEPENDS PZCHDL32 ${PROJECT_SOURCE_DIR}/tools/make_import_library)
add_custom_target(pz_import_library ALL DEPENDS ${import_library})

add_library(pzchart INTERFACE)
add_dependencies(pzchart pz_import_library)
target_include_directories(pzchart INTERFACE include)
target_link_libraries(pzchart INTERFACE ${import_library})

install(TARGETS PZCHDL32 DESTINATION bin)
install(FILES ${import_library} ${definition} DESTINATION lib)
install(DIRECTORY include/ DESTINATION include)
