#pragma once
// The per-user profile: integers and strings by section and value name, under the company
// "Marloq" and the application "Tevrin" (on Linux the file ~/.config/Marloq/Tevrin.conf, an INI
// file in QSettings' format).
//
// The profile is read only when it is a regular file (a link to one is followed): a profile
// that is a link to /dev/zero, a FIFO, a device or a folder is never read or written over, and
// the run plays with its own records only; every save then fails and says why.
//
// Reads come from the run's copy of the file and never fail: a value that is missing, or not a
// number where a number is asked for, reads as the default. A value that the file stores as a
// typed value of Qt ("@Variant(...)") is never decoded: it reads as the text it is, so that a
// hostile file cannot make the game build huge values. Reading writes nothing: a start of the
// game leaves the file byte for byte as it was.
//
// Writes are saves: each one takes the profile's lock within a bounded wait (another copy of the
// game may be saving), reads the file afresh, makes its changes and writes the whole file at once
// (a new file renamed over the old, so that a crash leaves the old file or the new one, never a
// mixture), then gives the lock back. A save writes typed values back as the text they were
// read as. A save that cannot be made says why (its Outcome), naming the cause.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/outcome.h"

int profileReadInt(std::string_view section, std::string_view name, int defaultValue);
std::string profileReadString(std::string_view section, std::string_view name,
                              std::string_view defaultValue);

// Every value of one section at once, each handed to `each` with its name exactly as
// profileReadString(section, name, ...) would give it, in the order of the names (the views live
// for the call only). Names of subsections are not values of the section. A file that the game
// wrote itself is read in one pass over the bytes of the run's copy, at a small part of the cost
// of a look-up per name; a file with anything the plain pass cannot be sure of (quotes, escapes,
// a line that is no value, names out of order, typed values) is read through QSettings, name by
// name, with the same result.
void profileReadSection(std::string_view section,
                        const std::function<void(std::string_view name, std::string_view value)>& each);

// The number profileReadInt reads from a value whose text profileReadString gives as `text`:
// blanks around it ignored, decimal, within int; defaultValue otherwise.
int profileNumberOf(std::string_view text, int defaultValue);

// One save: `changes` runs between the fresh read and the write, under the lock. It may read
// (and sees what the file holds now, also what another copy wrote) and set values with
// profileSetInt and profileSetString, which only take effect when the save is written (a read
// inside `changes` does not see them). Nothing is written when it sets nothing. When the save
// fails, the run's copy keeps the values of before: nothing of the changes shows in later reads.
// A save made inside `changes` joins the save under way and is written with it.
Outcome profileWrite(const std::function<void()>& changes);
// Only inside profileWrite's changes.
void profileSetInt(std::string_view section, std::string_view name, int value);
void profileSetString(std::string_view section, std::string_view name, std::string_view value);

// A save of one value.
Outcome profileWriteInt(std::string_view section, std::string_view name, int value);
Outcome profileWriteString(std::string_view section, std::string_view name, std::string_view value);

// Reads the file afresh when it changed since this run last read or wrote it (another copy of
// the game saved meanwhile). Returns whether it did.
bool profileRefresh();

// How many times the run's copy has been read from the file: it grows when another copy of the
// game saved and this run read the file again, and when a failed save dropped its changes. A
// save of this run that succeeds leaves it as it is, since the run's copy already held its
// values.
std::uint64_t profileReadCount();

// The user's own profile file: ~/.config/Marloq/Tevrin.conf, or below $XDG_CONFIG_HOME; the file
// QSettings names for the company and the application. Nothing at that path is read to find it.
std::string standardProfileFile();

// Whether a save is under way: a save asked for now joins it.
bool profileSaveUnderWay();

// Reads and writes the profile in `path` from now on, parsing it afresh (an INI file, the format
// of the user's own). Until it is called the profile is the standard file.
void useProfileFile(const std::string& path);
