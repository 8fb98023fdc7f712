# ostrel_embed(<target> <Name> <file>...)
#
# Builds files into a library. Its sources include "embedded/<Name>.h" and call Embedded::<Name>(), which returns one
# EmbeddedFile (base/EmbeddedFile.h) per file, in the order given. Paths are absolute, and may name outputs of a custom
# command in the same CMakeLists.txt.
function(ostrel_embed target name)
  set(blobs "")
  set(rows "")
  set(index 0)
  foreach(path IN LISTS ARGN)
    set(symbol ostrel_embedded_${name}_${index})
    cmake_path(GET path FILENAME fileName)
    string(APPEND blobs
      "asm(R\"(.pushsection .rodata\n.balign 16\n.global ${symbol}, ${symbol}_end\n"
      "${symbol}: .incbin \"${path}\"\n${symbol}_end: .byte 0\n.popsection)\");\n"
      "extern \"C\" const std::uint8_t ${symbol}[], ${symbol}_end[];\n")
    string(APPEND rows "        {\"${fileName}\", {${symbol}, ${symbol}_end}},\n")
    math(EXPR index "${index} + 1")
  endforeach()

  set(stem ${PROJECT_BINARY_DIR}/generated/embedded/${name})
  file(CONFIGURE OUTPUT ${stem}.h CONTENT [[
#pragma once
#include "base/EmbeddedFile.h"
namespace OstrelKethra::Embedded {
std::span<const EmbeddedFile> ${name}();
}
]])
  file(CONFIGURE OUTPUT ${stem}.cpp CONTENT [[
#include "embedded/${name}.h"
#include "embedded/${name}.hashes"
${blobs}
std::span<const OstrelKethra::EmbeddedFile> OstrelKethra::Embedded::${name}() {
    static const EmbeddedFile files[] = {
${rows}    };
    return files;
}
]])
  # The compiler cache does not see what the assembler reads, so the source includes the files' hashes.
  add_custom_command(OUTPUT ${stem}.hashes DEPENDS ${ARGN} VERBATIM
                     COMMAND ${CMAKE_COMMAND} -E sha256sum ${ARGN} | sed "s,^,// ," > ${stem}.hashes)
  target_sources(${target} PRIVATE ${stem}.cpp ${stem}.hashes)
  set_source_files_properties(${stem}.cpp PROPERTIES OBJECT_DEPENDS ${stem}.hashes)
endfunction()
