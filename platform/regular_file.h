#pragma once
// The game's own files (the profile, its locks, the state folder's notes) are regular files, or
// missing. Whatever else may stand at their paths (a link to /dev/zero, a FIFO, a device node, a
// folder) is never read, never waited on and never written over: it is told, in words fit to
// show the player ("the profile /x/Tevrin.conf is a link to /dev/null, which is a character
// device, not a file").
//
// A path is first opened as a mere reference (O_PATH: no driver's open, no FIFO's wait), its
// kind is read from that descriptor, and only a regular file is then opened through the same
// descriptor, so that nothing can be swapped in between. A link is followed to the file it names.

#include <QString>
#include <string>
#include <string_view>
#include <sys/stat.h>

#include "platform/outcome.h"

// What identifies one version of a file: every save renames a new file over the old one, so a
// save by anyone gives a new inode even when size and time happen to match.
struct FileStamp {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = -1;
    long long modifiedNs = -1;
    bool operator==(const FileStamp&) const = default;
};

FileStamp stampOf(const struct stat& info);

// The stamp of what stands at `path` now, a link followed, without opening it; empty (the
// default stamp) when nothing does.
FileStamp currentStamp(const std::string& path);

// "a character device", "a FIFO", "a folder", ...: what a file of this mode is, for a reason.
QString kindOfFile(mode_t mode);

// One regular file, read whole. `subject` names it in a failure ("the profile /x/Tevrin.conf").
struct FileContent {
    Outcome read;             // a failure: no regular file there, or errno's words
    bool missing = false;     // nothing at the path: a success without bytes
    bool unchanged = false;   // the file still has the stamp the reader knew: no bytes read
    std::string bytes;
    FileStamp stamp;          // of what stands there, also when it was not read
};

// Reads the regular file at `path`. When `known` is given and the file still has that stamp,
// nothing is read and `unchanged` is set.
FileContent readRegularFile(const std::string& path, const QString& subject, const FileStamp* known = nullptr);

// Opens what stands at `path` (a link followed) for reading only when it is a regular file:
// the descriptor, or -1 with the reason in `why` (and `missing` set when nothing is there, which
// is no failure). `info` gets what stands there in either case. The caller closes the descriptor.
int openRegularFile(const std::string& path, const QString& subject, struct stat& info, bool& missing, Outcome& why);
// The same for appending (O_WRONLY | O_APPEND): every write then goes to the file's end, whatever
// another writer added meanwhile.
int openRegularFileToAppend(const std::string& path, const QString& subject, struct stat& info, bool& missing,
                            Outcome& why);

// Makes `bytes` the whole content of the regular file at `path` (a link to one is followed: the
// file it names is written and the link stays), through a new file in the same folder renamed
// over it, so that a crash leaves the old content or the new, never a mixture. Anything but a
// regular file or nothing at all is refused and left as it is. The new file keeps the old one's
// permissions; a file that was not there is made as `newFileMode` less the umask. `written` gets
// the new file's stamp.
//
// The new file is named after the file with ".saving-" and six letters or digits
// ("Tevrin.conf.saving-Ab3dE9"). A save killed between making and renaming it leaves it
// behind; each replace first removes regular files of exactly that pattern beside the file
// that are more than a minute old, and nothing else.
Outcome replaceRegularFile(const std::string& path, std::string_view bytes, const QString& subject, FileStamp& written,
                           mode_t newFileMode = 0666);

// Makes the folder `path` and those above it that are missing, each as 0700 less the umask when
// `privateFolder` is set (and 0777 less the umask otherwise). A failure names the cause: a file
// standing where a folder should be, or errno's words.
Outcome makeFolders(const std::string& path, bool privateFolder);

// Writes every byte to `descriptor`, across short writes and interruptions: 0, or the errno of
// the failure (ENOSPC for a write that took nothing), which errno also holds.
int writeEveryByte(int descriptor, std::string_view bytes);
