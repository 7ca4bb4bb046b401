#pragma once
// The folder of the last game file read (by Load, the command line or a drop), where Load's file
// dialog opens next time, also in a later run. Kept in the profile as "game"/"loadfolder", its
// bytes percent-encoded so that a folder whose name is not UTF-8 comes back exactly.

#include <string>

// The folder of `file` (made absolute against the working folder) becomes the one remembered;
// the profile is written only when it changes. A folder that cannot be stored is forgotten
// quietly: the dialog then opens where it always did.
void rememberLoadFolder(const std::string& file);
// The folder remembered, in the system's bytes; empty when none is, or when the stored value is
// no folder's name.
std::string rememberedLoadFolder();
