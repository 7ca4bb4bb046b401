#pragma once
// The remembered verdicts in memory, by game key, kept small: a million of them, every game of a
// long file, take some 48 MB, a third of what a map of strings takes.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "library/solvability.h"

// A game key (library/game_key.h: lower-case hex digits, 17, 25 or 37 of them) two digits to a
// byte, with its number of digits in the last byte.
struct KeyDigits {
    std::array<std::uint8_t, 20> bytes{};
    bool operator==(const KeyDigits&) const = default;
};
inline constexpr std::size_t maxKeyDigits = 2 * (std::tuple_size_v<decltype(KeyDigits::bytes)> - 1);

// None for a text that is no key: empty, longer than maxKeyDigits, or with anything but
// '0'-'9' and 'a'-'f'.
std::optional<KeyDigits> packKeyDigits(std::string_view key);
std::string unpackKeyDigits(const KeyDigits& key);

class VerdictTable {
public:
    struct Entry {
        KeyDigits key;
        Solvability verdict = Solvability::Unknown;
        std::uint64_t used = 0;  // when the verdict was last found or read: the newest are kept
    };

    // The entry of a key; null when there is none.
    Entry* find(const KeyDigits& key);
    // Gives a key its verdict and its use, adding the key when it is new. Whether the table
    // changed: a new key or another verdict.
    bool put(const KeyDigits& key, Solvability verdict, std::uint64_t used);
    // Keeps the `count` entries of the latest uses (their uses all differ), drops the others.
    void keepNewest(std::size_t count);
    // Makes room for `count` entries in all, so that adding them does not grow the index.
    void reserve(std::size_t count);
    void clear();

    std::size_t size() const { return entries_.size(); }
    // In no particular order.
    const std::vector<Entry>& entries() const { return entries_; }

private:
    // The slot of `key`, whose hash is `hash`, in index_, or the empty slot where it would go.
    std::size_t slotOf(const KeyDigits& key, std::uint64_t hash) const;
    void reindex(std::size_t slots);

    std::vector<Entry> entries_;
    // Open addressing over a power of two of slots, at most half of them taken: 0 is an empty
    // slot, else the high half of the key's hash over the entry's place + 1, so that a look-up
    // reads the entry of a key only when the hash's high half matches.
    std::vector<std::uint64_t> index_;
};
