#include "library/verdict_cache.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

#include "library/verdict_table.h"
#include "platform/regular_file.h"
#include "platform/shader_cache.h"

namespace {

// Hashed before the key and the verdict of every line: a line of another format or version,
// or of another program's file, does not check out here.
constexpr std::string_view checkSalt = "Tevrin solvability verdicts 1: key, verdict";
constexpr std::size_t checkDigits = 16;

// FNV-1a, one byte after the other.
constexpr std::uint64_t fnvTake(std::uint64_t hash, std::string_view bytes)
{
    for (const char c : bytes) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 0x100000001b3ULL;
    }
    return hash;
}

// The hash once the salt and a zero byte after it are taken, the same for every line.
constexpr std::uint64_t saltedHash = fnvTake(fnvTake(0xcbf29ce484222325ULL, checkSalt), std::string_view("\0", 1));

std::uint64_t lineCheck(std::string_view key, char verdict)
{
    // FNV-1a over the salt, the key and the verdict, then SplitMix64's finaliser, so that a
    // change of one character changes every digit of the check.
    std::uint64_t hash = fnvTake(fnvTake(saltedHash, key), std::string_view(&verdict, 1));
    hash ^= hash >> 30;
    hash *= 0xbf58476d1ce4e5b9ULL;
    hash ^= hash >> 27;
    hash *= 0x94d049bb133111ebULL;
    hash ^= hash >> 31;
    return hash;
}

std::string hexOf(std::uint64_t value)
{
    std::string digits(checkDigits, '0');
    for (std::size_t i = checkDigits; i-- > 0; value >>= 4)
        digits[i] = "0123456789abcdef"[value & 15];
    return digits;
}

char verdictLetter(Solvability verdict) { return verdict == Solvability::Solvable ? 's' : 'u'; }

// The number that `checkDigits` lower-case hex digits spell; none for anything else.
std::optional<std::uint64_t> valueOfHex(std::string_view digits)
{
    if (digits.size() != checkDigits)
        return std::nullopt;
    std::uint64_t value = 0;
    for (const char c : digits) {
        const int digit = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
        if (digit < 0)
            return std::nullopt;
        value = value << 4 | static_cast<std::uint64_t>(digit);
    }
    return value;
}

struct FileLine {
    KeyDigits key;
    Solvability verdict;
};

// What a file's bytes give: the lines that check out, in file order, and whether every byte
// was such a line (else the file is written anew at the next save).
struct FileVerdicts {
    std::vector<FileLine> lines;
    bool whole = true;
};

// The line without its newline, or none when it does not check out or holds no game key.
std::optional<FileLine> verdictOfLine(std::string_view line)
{
    const std::size_t space = line.find(' ');
    if (space == std::string_view::npos || line.size() != space + 3 + checkDigits || line[space + 2] != ' ')
        return std::nullopt;
    const char letter = line[space + 1];
    const std::string_view key = line.substr(0, space);
    const std::optional<KeyDigits> packed = packKeyDigits(key);
    if ((letter != 's' && letter != 'u') || !packed || valueOfHex(line.substr(space + 3)) != lineCheck(key, letter))
        return std::nullopt;
    return FileLine{*packed, letter == 's' ? Solvability::Solvable : Solvability::Unsolvable};
}

FileVerdicts verdictsOfFile(std::string_view bytes, const std::atomic<bool>& closing)
{
    FileVerdicts file;
    const std::string_view header = verdictFileHeader;
    if (!bytes.starts_with(header)) {
        file.whole = false;
        return file;
    }
    bytes.remove_prefix(header.size());
    while (!bytes.empty() && !closing.load(std::memory_order_relaxed)) {
        const std::size_t end = bytes.find('\n');
        if (end == std::string_view::npos) {
            // A line without its newline is one cut short, whatever it looks like.
            file.whole = false;
            break;
        }
        if (const std::optional<FileLine> line = verdictOfLine(bytes.substr(0, end)))
            file.lines.push_back(*line);
        else
            file.whole = false;
        bytes.remove_prefix(end + 1);
    }
    return file;
}

bool isLink(const std::string& path)
{
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0 && S_ISLNK(info.st_mode);
}

// The bytes of the file at `path`; none when nothing is there. `whole` is cleared when
// something stands there that is not read: a link, anything but a regular file, one too large.
std::string readVerdictFile(const std::string& path, bool& whole)
{
    if (isLink(path)) {
        whole = false;
        return {};
    }
    struct stat info {};
    bool missing = false;
    Outcome why;
    const int descriptor = openRegularFile(path, QString::fromStdString(path), info, missing, why);
    if (descriptor < 0) {
        whole = missing;
        return {};
    }
    std::string bytes;
    if (static_cast<std::size_t>(info.st_size) <= maxVerdictFileBytes) {
        // One byte more than the limit tells a file that grew while it was read.
        bytes.resize(static_cast<std::size_t>(info.st_size) + 1);
        std::size_t done = 0;
        while (done < bytes.size()) {
            const ssize_t got = ::read(descriptor, bytes.data() + done, bytes.size() - done);
            if (got < 0 && errno == EINTR)
                continue;
            if (got <= 0)
                break;
            done += static_cast<std::size_t>(got);
        }
        bytes.resize(done);
    }
    ::close(descriptor);
    if (bytes.empty() || bytes.size() > maxVerdictFileBytes) {
        whole = false;
        return {};
    }
    return bytes;
}

std::string folderOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
}

// Whether a file can be written at `path`, before the table is put into words: its folder is
// made, and nothing but a regular file or nothing stands at the name. replaceRegularFile follows a
// link to the file it names; the cache's name is the game's own, so a link there is refused.
Outcome roomForVerdictFile(const std::string& path)
{
    struct stat info {};
    if (::lstat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode))
        return Outcome::failure(path + " is not a regular file");
    return makeFolders(folderOf(path), true);
}

Outcome writeVerdictFile(const std::string& path, const std::string& text)
{
    if (isLink(path))
        return Outcome::failure(path + " is a link");
    FileStamp written;
    return replaceRegularFile(path, text, QString::fromStdString(path), written);
}

// The one table of the process and the thread that reads and writes its file.
class VerdictStore {
public:
    void use(const std::string& path)
    {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return !ioBusy_; });
        path_ = path;
        pathChosen_ = true;
        table_.clear();
        // Whoever still waits for a read asks again, for the new file.
        loaded_ = loadWanted_ = saveWanted_ = dirty_ = false;
        changed_.notify_all();
    }

    bool waitUntilLoaded(std::stop_token stop)
    {
        std::unique_lock lock(mutex_);
        return loadedLocked(lock, std::move(stop));
    }

    std::optional<Solvability> find(const std::string& key)
    {
        const std::optional<KeyDigits> packed = packKeyDigits(key);
        std::unique_lock lock(mutex_);
        loadedLocked(lock, {});
        VerdictTable::Entry* entry = packed ? table_.find(*packed) : nullptr;
        if (!entry)
            return std::nullopt;
        entry->used = ++clock_;
        return entry->verdict;
    }

    void findEach(std::span<const std::string> keys, std::span<Solvability> verdicts)
    {
        std::vector<std::optional<KeyDigits>> packed;
        packed.reserve(keys.size());
        for (const std::string& key : keys)
            packed.push_back(packKeyDigits(key));
        std::unique_lock lock(mutex_);
        loadedLocked(lock, {});
        for (std::size_t i = 0; i < keys.size(); ++i) {
            VerdictTable::Entry* entry = packed[i] ? table_.find(*packed[i]) : nullptr;
            if (entry)
                entry->used = ++clock_;
            verdicts[i] = entry ? entry->verdict : Solvability::Unknown;
        }
    }

    void remember(const std::string& key, Solvability verdict)
    {
        const std::optional<KeyDigits> packed = packKeyDigits(key);
        if (verdict == Solvability::Unknown || !packed)
            return;
        std::unique_lock lock(mutex_);
        loadedLocked(lock, {});
        if (table_.put(*packed, verdict, ++clock_))
            dirty_ = true;
        // Trimmed in steps of a quarter, so that a long scan does not sort the table per verdict.
        if (table_.size() > maxKeptVerdicts + maxKeptVerdicts / 4)
            trimLocked();
    }

    std::size_t size()
    {
        std::unique_lock lock(mutex_);
        loadedLocked(lock, {});
        return table_.size();
    }

    void saveSoon()
    {
        std::lock_guard lock(mutex_);
        if (!loaded_ || !dirty_ || path_.empty())
            return;
        saveWanted_ = true;
        startThreadLocked();
        changed_.notify_all();
    }

    Outcome save()
    {
        std::unique_lock lock(mutex_);
        loadedLocked(lock, {});
        return writeLocked(lock);
    }

    void settle()
    {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return !ioBusy_ && !saveWanted_ && !loadWanted_; });
    }

    // At the end of the process: a read under way gives up, a write under way is finished, one
    // asked for is not. The table stays usable, in memory only.
    void close()
    {
        {
            std::lock_guard lock(mutex_);
            closing_.store(true, std::memory_order_relaxed);
            changed_.notify_all();
        }
        if (thread_.joinable())
            thread_.join();
    }

private:
    // Whether the table is read, after waiting for it unless `stop` is asked for first. The
    // file's path is chosen at the first read, so a process that never judges a game never
    // looks for its cache folder.
    bool loadedLocked(std::unique_lock<std::mutex>& lock, const std::stop_token& stop)
    {
        while (!loaded_) {
            if (!pathChosen_) {
                path_ = defaultVerdictCacheFile();
                pathChosen_ = true;
            }
            if (path_.empty() || closing_.load(std::memory_order_relaxed)) {
                loaded_ = true;
                break;
            }
            if (!loadWanted_) {
                loadWanted_ = true;
                startThreadLocked();
                changed_.notify_all();
            }
            if (!changed_.wait(lock, stop, [this] { return loaded_ || !loadWanted_; }))
                return false;
        }
        return true;
    }

    void startThreadLocked()
    {
        if (!thread_.joinable() && !closing_.load(std::memory_order_relaxed))
            thread_ = std::thread([this] { serve(); });
    }

    void serve()
    {
        std::unique_lock lock(mutex_);
        for (;;) {
            changed_.wait(lock, [this] {
                return closing_.load(std::memory_order_relaxed) || (loadWanted_ && !loaded_) ||
                       (saveWanted_ && !ioBusy_);
            });
            if (closing_.load(std::memory_order_relaxed)) {
                // Whoever still waits for the table gets it as it stands, and it is never written.
                loaded_ = true;
                path_.clear();
                loadWanted_ = saveWanted_ = false;
                changed_.notify_all();
                return;
            }
            if (loadWanted_ && !loaded_) {
                loadLocked(lock);
            } else {
                saveWanted_ = false;
                std::ignore = writeLocked(lock);
            }
        }
    }

    void loadLocked(std::unique_lock<std::mutex>& lock)
    {
        changed_.wait(lock, [this] { return !ioBusy_; });
        ioBusy_ = true;
        const std::string path = path_;
        lock.unlock();
        bool whole = true;
        FileVerdicts file;
        {
            // The bytes go before the table is made: a file at its cap is 60 MB of them.
            const std::string bytes = readVerdictFile(path, whole);
            file = verdictsOfFile(bytes, closing_);
        }
        // The table is made outside the lock, which a scan's worker stopping waits for. Its uses
        // count in file order: the later of two lines of one key is its newer.
        VerdictTable read;
        read.reserve(file.lines.size());
        std::uint64_t used = 0;
        for (const FileLine& line : file.lines)
            read.put(line.key, line.verdict, ++used);
        lock.lock();
        // What this run found is newer than the file.
        clock_ = std::max(clock_, used);
        for (const VerdictTable::Entry& entry : table_.entries())
            read.put(entry.key, entry.verdict, ++clock_);
        table_ = std::move(read);
        trimLocked();
        dirty_ = dirty_ || !whole || !file.whole;
        loaded_ = true;
        loadWanted_ = ioBusy_ = false;
        changed_.notify_all();
    }

    // Keeps the maxKeptVerdicts newest.
    void trimLocked()
    {
        if (table_.size() <= maxKeptVerdicts)
            return;
        table_.keepNewest(maxKeptVerdicts);
        dirty_ = true;
    }

    Outcome writeLocked(std::unique_lock<std::mutex>& lock)
    {
        changed_.wait(lock, [this] { return !ioBusy_; });
        if (!loaded_ || !dirty_ || path_.empty())
            return {};
        ioBusy_ = true;
        trimLocked();
        std::vector<VerdictTable::Entry> lines = table_.entries();
        dirty_ = false;
        const std::string path = path_;
        lock.unlock();

        Outcome written = roomForVerdictFile(path);
        if (written.ok()) {
            std::sort(lines.begin(), lines.end(), [](const auto& a, const auto& b) { return a.used < b.used; });
            std::string text = verdictFileHeader;
            text.reserve(text.size() + lines.size() * (maxKeyDigits + 4 + checkDigits));
            for (const VerdictTable::Entry& line : lines)
                text += verdictFileLine(unpackKeyDigits(line.key), line.verdict);
            written = writeVerdictFile(path, text);
        }

        lock.lock();
        ioBusy_ = false;
        changed_.notify_all();
        return written;
    }

    std::mutex mutex_;
    // Every change of the flags below, the table's reading among them.
    std::condition_variable_any changed_;
    std::string path_;
    bool pathChosen_ = false;
    bool loaded_ = false;      // the file has been read into the table (or there is none)
    bool loadWanted_ = false;  // somebody waits for the read
    bool saveWanted_ = false;  // the thread is to write the table
    bool ioBusy_ = false;      // a read or a write of the file is under way, outside the lock
    bool dirty_ = false;       // the table holds what the file does not
    std::atomic<bool> closing_{false};  // the process ends: a read in progress gives up
    std::uint64_t clock_ = 0;
    VerdictTable table_;
    std::thread thread_;
};

std::atomic<VerdictStore*> madeStore{nullptr};

// Made at the first use and never freed: a scan's worker that outlives the end of main (a scan
// nobody stopped) still finds it.
VerdictStore& store()
{
    static VerdictStore* const verdicts = [] {
        auto* made = new VerdictStore;
        madeStore.store(made, std::memory_order_release);
        return made;
    }();
    return *verdicts;
}

// Ends the cache's thread with the process, so that no write is cut off halfway by the exit.
struct StoreCloser {
    ~StoreCloser()
    {
        if (VerdictStore* made = madeStore.load(std::memory_order_acquire))
            made->close();
    }
} storeCloser;

}  // namespace

std::string verdictFileLine(const std::string& key, Solvability verdict)
{
    if (verdict == Solvability::Unknown)
        return {};
    const char letter = verdictLetter(verdict);
    return key + ' ' + letter + ' ' + hexOf(lineCheck(key, letter)) + '\n';
}

std::string defaultVerdictCacheFile() { return gameCacheFolder() + "/verdicts"; }

void useVerdictCacheFile(const std::string& path) { store().use(path); }

bool waitForVerdictCache(std::stop_token stop) { return store().waitUntilLoaded(std::move(stop)); }

std::optional<Solvability> rememberedVerdict(const std::string& key) { return store().find(key); }

void rememberedVerdicts(std::span<const std::string> keys, std::span<Solvability> verdicts)
{
    store().findEach(keys, verdicts);
}

void rememberVerdict(const std::string& key, Solvability verdict) { store().remember(key, verdict); }

std::size_t rememberedVerdictCount() { return store().size(); }

void saveVerdictCacheSoon() { store().saveSoon(); }

Outcome saveVerdictCache() { return store().save(); }

void settleVerdictCache() { store().settle(); }
