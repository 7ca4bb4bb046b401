#include "library/game_file.h"

#include <cassert>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>

#include "library/game_line.h"
#include "platform/plain_words.h"

namespace {

bool isWhiteSpace(int c) { return c == '\n' || c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

std::string errnoText(int number)
{
    switch (number) {
    case ENOENT: return translate("GameFile", "no such file");
    case EACCES: return translate("GameFile", "permission denied");
    case ENOTDIR: return translate("GameFile", "a part of the path is not a folder");
    case EISDIR: return translate("GameFile", "a folder");
    default: return std::strerror(number);
    }
}

// What a path that is no plain file is instead.
std::string kindOf(mode_t mode)
{
    if (S_ISDIR(mode))
        return translate("GameFile", "a folder");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return translate("GameFile", "a device, not a plain file");
    if (S_ISFIFO(mode))
        return translate("GameFile", "a pipe, not a plain file");
    if (S_ISSOCK(mode))
        return translate("GameFile", "a socket, not a plain file");
    return translate("GameFile", "not a plain file");
}

// "too large: 300.0 MB, more than the 256 MB a game file may hold": megabytes of 2^20 bytes,
// rounded up to a tenth, so that a file just over the limit does not read as the limit itself.
std::string tooLargeText(std::uint64_t bytes)
{
    constexpr std::uint64_t megabyte = std::uint64_t{1} << 20;
    const std::uint64_t tenths = (bytes * 10 + megabyte - 1) / megabyte;
    return withParts(translate("GameFile", "too large: %1.%2 MB, more than the %3 MB a game file may hold"), {std::to_string(tenths / 10), std::to_string(tenths % 10), std::to_string(maxGameFileBytes / megabyte)});
}

}  // namespace

GameFileReader::GameFileReader(const std::string& path)
{
    struct stat info {};
    if (path.empty()) {
        opening_ = Outcome::failure(translate("GameFile", "no file name"));
        return;
    }
    if (::stat(path.c_str(), &info) != 0) {
        opening_ = Outcome::failure(errnoText(errno));
        return;
    }
    if (!S_ISREG(info.st_mode)) {
        opening_ = Outcome::failure(kindOf(info.st_mode));
        return;
    }
    if (static_cast<std::uint64_t>(info.st_size) > maxGameFileBytes) {
        opening_ = Outcome::failure(tooLargeText(static_cast<std::uint64_t>(info.st_size)));
        tooLarge_ = true;
        return;
    }
    file_.reset(std::fopen(path.c_str(), "rb"));
    if (!file_) {
        opening_ = Outcome::failure(errnoText(errno));
        return;
    }
    // The size and time of the file that was opened, not of the name looked at before.
    if (::fstat(fileno(file_.get()), &info) == 0) {
        size_ = static_cast<std::uint64_t>(info.st_size);
        modified_ = info.st_mtim;
    }
    skipByteOrderMark();
}

bool GameFileReader::changedSinceOpened() const
{
    struct stat info {};
    if (!file_ || (size_ == 0 && modified_.tv_sec == 0 && modified_.tv_nsec == 0))
        return false;
    if (::fstat(fileno(file_.get()), &info) != 0)
        return true;
    return static_cast<std::uint64_t>(info.st_size) != size_ || info.st_mtim.tv_sec != modified_.tv_sec ||
           info.st_mtim.tv_nsec != modified_.tv_nsec;
}

void GameFileReader::skipByteOrderMark()
{
    // Read whole and put back whole when it is no mark: a plain file and a text in memory can
    // both go back to their start.
    char head[3] = {};
    const std::size_t read = std::fread(head, 1, sizeof head, file_.get());
    if (read == sizeof head && head[0] == '\xef' && head[1] == '\xbb' && head[2] == '\xbf')
        return;
    std::clearerr(file_.get());
    std::fseek(file_.get(), 0, SEEK_SET);
}

GameFileReader::GameFileReader(InMemory, std::string_view text)
{
    // fmemopen refuses a buffer of no bytes; an empty text has no pieces anyway.
    if (text.empty())
        return;
    file_.reset(fmemopen(const_cast<char*>(text.data()), text.size(), "r"));
    if (!file_) {
        opening_ = Outcome::failure(errnoText(errno));
        return;
    }
    skipByteOrderMark();
    skipWhiteSpace();
}

// Bytes as the reader hands them on: the carriage return of every CR LF pair is dropped, so a
// file with CR LF line ends reads as one with LF.
int GameFileReader::readTranslated()
{
    int c = getc_unlocked(file_.get());
    if (c != EOF)
        ++bytesRead_;
    if (c == '\r') {
        const int after = getc_unlocked(file_.get());
        if (after == '\n') {
            ++bytesRead_;
            return '\n';
        }
        if (after != EOF)
            std::ungetc(after, file_.get());
    }
    if (c == EOF && std::ferror(file_.get()) && readErrno_ == 0)
        readErrno_ = errno ? errno : EIO;
    return c;
}

int GameFileReader::peek()
{
    if (!hasNext_) {
        next_ = readTranslated();
        hasNext_ = true;
    }
    return next_;
}

void GameFileReader::take()
{
    if (next_ == '\n') {
        ++line_;
        column_ = 1;
    } else {
        ++column_;
    }
    hasNext_ = false;
}

void GameFileReader::skipWhiteSpace()
{
    while (peek() != EOF && isWhiteSpace(peek()))
        take();
}

bool GameFileReader::next(GameFilePiece& piece)
{
    if (!file_)
        return false;
    piece.text.clear();
    while (piece.text.empty()) {
        if (peek() == EOF)
            return false;
        piece.line = line_;
        piece.column = column_;
        for (int c = peek(); c != EOF && c != '\n' && piece.text.size() < maxGameLinePiece; c = peek()) {
            piece.text.push_back(static_cast<char>(c));
            take();
        }
        const std::uint64_t lineOfRun = line_;
        skipWhiteSpace();
        piece.lineGoesOn = piece.text.size() == maxGameLinePiece && line_ == lineOfRun && peek() != EOF;
        piece.restOfLine = lastWasCut_;
        lastWasCut_ = piece.lineGoesOn;
    }
    assert(!piece.text.empty() && piece.text.size() <= maxGameLinePiece);
    return true;
}

Outcome GameFileReader::reading() const
{
    if (file_ && std::ferror(file_.get()) != 0)
        return Outcome::failure(withParts(translate("GameFile", "read error: %1"), {errnoText(readErrno_)}));
    return {};
}

namespace {

// Pieces between two looks at the progress: a look costs an atomic or two, a piece far more.
constexpr std::uint64_t piecesPerReport = 4096;

// The games of the reader's pieces, read to their end; the reader is open.
GameFileResult readPieces(GameFileReader& reader, WorkProgress* progress)
{
    GameFileResult result;
    GameFilePiece piece;
    piece.text.reserve(maxGameLinePiece);
    bool anyLine = false;
    std::uint64_t pieces = 0;
    while (reader.next(piece)) {
        anyLine = true;
        if (auto game = parseGameLine(piece.text))
            result.games.push_back(std::move(game));
        if (progress && ++pieces % piecesPerReport == 0) {
            if (progress->cancelled()) {
                result.games.clear();
                result.why = translate("GameFile", "cancelled");
                return result;
            }
            progress->report(reader.bytesRead(), reader.size());
        }
    }
    if (progress)
        progress->report(reader.bytesRead(), reader.size());
    if (const Outcome reading = reader.reading(); !reading.ok()) {
        result.games.clear();
        result.why = unreadFileReason(reading);
        return result;
    }
    if (reader.changedSinceOpened()) {
        result.games.clear();
        result.why = unreadFileReason(Outcome::failure(translate("GameFile", "it changed while it was read")));
        return result;
    }
    if (result.games.empty()) {
        result.status = GameFileStatus::NoGames;
        result.why = fileWithoutGamesReason(anyLine);
        return result;
    }
    // Growth by doubling can leave nearly one spare pointer (8 bytes) per game, and a loaded
    // list is kept as it is until the next Load, so the spare is given back once here.
    result.games.shrink_to_fit();
    result.status = GameFileStatus::Loaded;
    return result;
}

GameFileResult unopened(const GameFileReader& reader)
{
    GameFileResult result;
    result.status = reader.tooLarge() ? GameFileStatus::TooLarge : GameFileStatus::NotRead;
    result.why = unreadFileReason(reader.opening());
    return result;
}

}  // namespace

GameFileResult readGameFile(const std::string& path, WorkProgress* progress)
{
    GameFileReader reader(path);
    if (!reader.opening().ok())
        return unopened(reader);
    return readPieces(reader, progress);
}

GameFileResult readGameText(std::string_view text, WorkProgress* progress)
{
    GameFileReader reader(GameFileReader::InMemory{}, text);
    if (!reader.opening().ok())
        return unopened(reader);
    return readPieces(reader, progress);
}

std::string unreadFileReason(const Outcome& reading) { return withParts(translate("GameFile", "cannot be read: %1"), {reading.why()}); }

std::string fileWithoutGamesReason(bool anyLine) { return anyLine ? translate("GameFile", "no game in it") : translate("GameFile", "no line in it"); }

std::string firstGameFilePiece(std::string_view text)
{
    GameFileReader reader(GameFileReader::InMemory{}, text);
    GameFilePiece piece;
    return reader.next(piece) ? piece.text : std::string();
}
