# Run by the install, with CMAKE_INSTALL_PREFIX as the install has it: makes the desktop entry
# from TEVRIN_ENTRY_TEMPLATE into TEVRIN_ENTRY_MADE with Exec naming the program's full path
# (TEVRIN_PROGRAM_DIR under the prefix), and installs it into TEVRIN_ENTRY_DIR.

set(program "${CMAKE_INSTALL_PREFIX}/${TEVRIN_PROGRAM_DIR}/tevrin")
# A per cent sign is doubled, or it would start a field code.
string(REPLACE "%" "%%" program "${program}")
# A path with a reserved character (a blank, say) is quoted: inside the quotes each of " ` $ \
# takes a backslash before it, and then the entry's string escape doubles every backslash.
if(program MATCHES "[] \t\n\"'\\\\><~|&;$*?#()`[]")
  string(REGEX REPLACE "([\"`$\\\\])" "\\\\\\1" program "${program}")
  string(REPLACE "\\" "\\\\" program "${program}")
  set(program "\"${program}\"")
endif()
set(TEVRIN_DESKTOP_EXEC "${program}")

configure_file("${TEVRIN_ENTRY_TEMPLATE}" "${TEVRIN_ENTRY_MADE}" @ONLY)
file(INSTALL DESTINATION "${CMAKE_INSTALL_PREFIX}/${TEVRIN_ENTRY_DIR}" TYPE FILE FILES "${TEVRIN_ENTRY_MADE}")
