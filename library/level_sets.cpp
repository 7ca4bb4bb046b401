#include "library/level_sets.h"

#include <algorithm>
#include <climits>
#include <fcntl.h>
#include <filesystem>
#include <iterator>
#include <sys/stat.h>
#include <system_error>
#include <tuple>
#include <unistd.h>
#include <utility>

#include "core/levels.h"
#include "library/best_times.h"
#include "library/game_progress.h"
#include "library/shipped_level_sets.h"
#include "platform/data_folder.h"
#include "platform/plain_words.h"

namespace {

// The top of a text that holds its title lines: a set's header is a few lines, and a file of
// megabytes without a game line in its first 64 KB is no level set worth a title.
constexpr std::size_t headerBytes = std::size_t{64} << 10;

constexpr std::string_view gameFileExtension = ".tevrin";

// As the game file reader's white space.
bool isWhiteSpace(char c) { return c == '\n' || c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }
bool isBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view trimmedBlanks(std::string_view text)
{
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// Whether `line` starts with `word` in any case of its ASCII letters; the rest of the line is
// left in `rest`.
bool startsWithWord(std::string_view line, std::string_view word, std::string_view& rest)
{
    if (line.size() < word.size())
        return false;
    for (std::size_t i = 0; i < word.size(); ++i) {
        const char c = line[i];
        const char lower = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
        if (lower != word[i])
            return false;
    }
    rest = line.substr(word.size());
    return true;
}

// The first 64 KB of a plain file, or nothing. Opened without waiting: what stands under the
// name now may be a pipe that no writer will ever feed.
std::string headOfFile(const std::string& path)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return {};
    std::string head;
    struct stat info {};
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
        head.resize(headerBytes);
        std::size_t filled = 0;
        while (filled < head.size()) {
            const ssize_t got = ::read(fd, head.data() + filled, head.size() - filled);
            if (got <= 0)
                break;
            filled += static_cast<std::size_t>(got);
        }
        head.resize(filled);
    }
    ::close(fd);
    return head;
}

int clampedCount(std::size_t n) { return static_cast<int>(std::min<std::size_t>(n, INT_MAX)); }

LevelSetSummary cancelledSummary(LevelSetSummary summary)
{
    summary.usable = false;
    summary.why = translate("GameFile", "cancelled");
    return summary;
}

}  // namespace

LevelSetHeader readLevelSetHeader(std::string_view text)
{
    text = text.substr(0, headerBytes);
    if (text.starts_with("\xef\xbb\xbf"))
        text.remove_prefix(3);
    LevelSetHeader header;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (std::all_of(line.begin(), line.end(), isWhiteSpace))
            continue;
        if (line.front() != '#')
            break;
        // "# Title: …", "#Title: …", "# title: …": the first of each counts.
        const std::string_view field = trimmedBlanks(line.substr(1));
        std::string_view value;
        if (startsWithWord(field, "title:", value) && header.title.empty())
            header.title = trimmedBlanks(value);
        else if (startsWithWord(field, "author:", value) && header.author.empty())
            header.author = trimmedBlanks(value);
    }
    return header;
}

std::vector<LevelSetEntry> listLevelSets(const std::string& levelsFolder)
{
    std::vector<LevelSetEntry> entries{{LevelSetKind::BuiltIn, {}, {}}};
    for (const ShippedLevelSet& set : shippedLevelSets())
        entries.push_back({LevelSetKind::Shipped, std::string(set.id), {}});

    std::vector<LevelSetEntry> files;
    std::error_code error;
    std::filesystem::directory_iterator it(levelsFolder, error);
    for (; !error && it != std::filesystem::directory_iterator(); it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (name.starts_with('.') || !name.ends_with(gameFileExtension))
            continue;
        // The status of what a link points at: a link to a set is a set, a broken one is none.
        // Nothing is opened, so a pipe under the name is never waited on.
        std::error_code statusError;
        if (!std::filesystem::is_regular_file(it->path(), statusError))
            continue;
        files.push_back({LevelSetKind::File, it->path().string(), name.substr(0, name.size() - gameFileExtension.size())});
    }
    std::sort(files.begin(), files.end(), [](const LevelSetEntry& a, const LevelSetEntry& b) {
        return std::tie(a.name, a.id) < std::tie(b.name, b.id);
    });
    std::move(files.begin(), files.end(), std::back_inserter(entries));
    return entries;
}

std::string playersLevelsFolder() { return dataFolderPath() + "/levels"; }

std::string levelSetTitle(const LevelSetHeader& header, LevelSetKind kind, std::string_view fileName)
{
    if (!header.title.empty())
        return header.title;
    if (kind == LevelSetKind::BuiltIn)
        return translate("LevelSets", "Built-in levels");
    if (const std::size_t slash = fileName.rfind('/'); slash != std::string_view::npos)
        fileName.remove_prefix(slash + 1);
    if (fileName.ends_with(gameFileExtension))
        fileName.remove_suffix(gameFileExtension.size());
    return std::string(fileName);
}

std::string levelSetTitleOf(const LevelSetEntry& entry, const LevelSetHeader& header)
{
    std::string_view fileName = entry.id;
    if (entry.kind == LevelSetKind::Shipped)
        if (const ShippedLevelSet* set = findShippedLevelSet(entry.id))
            fileName = set->fileName;
    return levelSetTitle(header, entry.kind, fileName);
}

GameFileResult readLevelSet(const LevelSetEntry& entry, LevelSetHeader& header, WorkProgress* progress)
{
    header = {};
    switch (entry.kind) {
    case LevelSetKind::BuiltIn: {
        GameFileResult result;
        result.games = makeBuiltInLevels();
        result.status = GameFileStatus::Loaded;
        return result;
    }
    case LevelSetKind::Shipped: {
        const ShippedLevelSet* set = findShippedLevelSet(entry.id);
        if (!set) {
            GameFileResult result;
            result.why = unreadFileReason(Outcome::failure(translate("LevelSets", "no set of that name ships with the game")));
            return result;
        }
        header = readLevelSetHeader(set->bytes);
        return readGameText(set->bytes, progress);
    }
    case LevelSetKind::File:
        break;
    }
    GameFileResult result = readGameFile(entry.id, progress);
    // Only a file that was read to its end: one refused unread (too large, no plain file) is
    // not opened for its title either.
    if (result.status == GameFileStatus::Loaded || result.status == GameFileStatus::NoGames)
        header = readLevelSetHeader(headOfFile(entry.id));
    return result;
}

LevelSetSummary summarizeLevelSet(const LevelSetEntry& entry, WorkProgress* progress)
{
    const auto cancelled = [progress] { return progress && progress->cancelled(); };
    LevelSetSummary summary;
    if (cancelled()) {
        summary.title = levelSetTitleOf(entry, {});
        return cancelledSummary(std::move(summary));
    }

    // The file is most of the work; the best times a pass over the profile's sections.
    if (progress)
        progress->stage(0, 800);
    LevelSetHeader header;
    GameFileResult read = readLevelSet(entry, header, progress);
    summary.title = levelSetTitleOf(entry, header);
    summary.author = header.author;
    if (cancelled())
        return cancelledSummary(std::move(summary));
    if (read.status != GameFileStatus::Loaded) {
        summary.why = read.why;
        return summary;
    }

    if (progress)
        progress->stage(800, 1000);
    std::ignore = readBestTimesOf(read.games, progress);
    if (cancelled())
        return cancelledSummary(std::move(summary));
    if (progress)
        progress->report(1, 1);
    const GameProgress counts = countProgress(read.games);
    summary.games = clampedCount(counts.games);
    summary.solved = clampedCount(counts.solved);
    summary.optimal = clampedCount(counts.optimal);
    summary.withMoves = clampedCount(counts.withMoves);
    const int firstSize = read.games.front()->size;
    const bool oneSize = std::all_of(read.games.begin(), read.games.end(), [firstSize](const auto& game) { return game->size == firstSize; });
    summary.size = oneSize ? firstSize : 0;
    summary.usable = true;
    return summary;
}
