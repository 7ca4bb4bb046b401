#pragma once
// Qt's typed values in a profile file, made harmless before QSettings reads the file.
//
// QSettings decodes every value, and every element of a list value, whose text begins with
// "@Variant(" through QDataStream, which believes the counts it reads: a few bytes can make it
// reserve more than a hundred gigabytes. The game never stores such values; a file that holds
// one was made by hand or by malice. Each one is turned into the plain text it looks like by
// doubling its "@", the way QSettings itself writes a text that begins with "@", so it reads back
// as a string (and a time stored so is no number: an empty place).
//
// Where a value's text begins is found as QSettings finds it: lines end outside quotes, a value
// follows the first "=" of its line, an element follows a comma outside quotes, blanks before it
// are skipped, and its characters count after quotes and escapes (\x40 and \100 are "@" too, an
// escape QSettings does not know gives nothing). Nothing else in the file is touched.

#include <QByteArray>

// Returns whether anything was changed.
bool neutralizeTypedValues(QByteArray& bytes);
