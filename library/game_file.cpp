#include "library/game_file.h"

#include <cstdio>
#include <memory>
#include <sys/stat.h>

#include "library/game_line.h"

namespace {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

bool isWhiteSpace(int c) { return c == '\n' || c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

// A byte reader that drops the carriage return of every CR LF pair, as text mode would.
class TextReader {
public:
    explicit TextReader(std::FILE* file) : file_(file) {}

    int peek()
    {
        if (!hasNext_) {
            next_ = readTranslated();
            hasNext_ = true;
        }
        return next_;
    }
    void take() { hasNext_ = false; }
    bool failed() const { return std::ferror(file_) != 0; }

private:
    int readTranslated()
    {
        int c = getc_unlocked(file_);
        if (c == '\r') {
            const int after = getc_unlocked(file_);
            if (after == '\n')
                return '\n';
            if (after != EOF)
                std::ungetc(after, file_);
        }
        return c;
    }

    std::FILE* file_;
    int next_ = EOF;
    bool hasNext_ = false;
};

}  // namespace

GameFileResult readGameFile(const std::string& path)
{
    GameFileResult result;
    struct stat info {};
    // Only plain files: a directory opens for reading on Linux but has no lines, and a device
    // or a pipe may never end.
    if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
        return result;
    File file(std::fopen(path.c_str(), "rb"));
    if (!file)
        return result;

    TextReader reader(file.get());
    std::string run;
    run.reserve(maxGameLinePiece);
    while (reader.peek() != EOF) {
        run.clear();
        for (int c = reader.peek(); c != EOF && c != '\n' && run.size() < maxGameLinePiece; c = reader.peek()) {
            run.push_back(static_cast<char>(c));
            reader.take();
        }
        while (reader.peek() != EOF && isWhiteSpace(reader.peek()))
            reader.take();
        if (!run.empty())
            if (auto game = parseGameLine(run))
                result.games.push_back(std::move(game));
    }
    if (reader.failed()) {
        result.games.clear();
        return result;
    }
    result.status = result.games.empty() ? GameFileStatus::NoGames : GameFileStatus::Loaded;
    return result;
}

GameFileStatus loadGameFile(const std::string& path)
{
    GameFileResult result = readGameFile(path);
    if (result.status == GameFileStatus::NotRead)
        return result.status;
    freeGameList();
    if (result.status == GameFileStatus::Loaded)
        gameList = std::move(result.games);
    else
        buildLevelList();
    return result.status;
}
