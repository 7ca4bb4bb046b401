#pragma once
// Game keys by hash, for passes that look up a key for each of a million lines (the best times
// of a list, the wins of a history): an open-addressing table of key numbers with 32 bits of
// each key's hash beside them, so that a probe reads a key itself only when the hashes agree.
// The keys are held end to end in one string, so that a million keys cost no million small
// blocks. A key added more than once is chained: find() gives its last number, next() the ones
// before it.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class KeyIndex {
public:
    static constexpr std::uint32_t none = 0xffffffffu;

    // Room for `keys` keys of `bytes` bytes in all, so that adding them never grows the table.
    void reserve(std::size_t keys, std::size_t bytes);
    // Adds the key under the next number (0, 1, ...).
    void add(std::string_view key);

    // The last number of `key`, or none; then next(i) until none.
    std::uint32_t find(std::string_view key) const;
    std::uint32_t next(std::uint32_t i) const { return next_[i]; }
    bool contains(std::string_view key) const { return find(key) != none; }
    std::size_t size() const { return next_.size(); }

private:
    struct Slot {
        std::uint32_t index = none;
        std::uint32_t tag = 0;  // the upper half of the key's hash
    };

    // The slot that holds `key`, or the empty one where it would go.
    std::size_t probe(std::string_view key, std::size_t hash) const;
    std::string_view keyOf(std::uint32_t i) const
    {
        return std::string_view(keys_).substr(offsets_[i], offsets_[i + 1] - offsets_[i]);
    }
    // Makes the table `capacity` slots (a power of two) and enters every key again.
    void rebuild(std::size_t capacity);
    void enter(std::uint32_t i);

    std::string keys_;
    std::vector<std::uint32_t> offsets_ = {0};  // key i is keys_[offsets_[i], offsets_[i + 1])
    std::vector<Slot> slots_;
    std::vector<std::uint32_t> next_;
    std::size_t mask_ = 0;
};
