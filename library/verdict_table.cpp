/*
 * Keeps verdicts in a vector of entries, found through an open-addressed index that stores places
 * in that vector. Text keys are packed into fixed-size bytes first, and those bytes are what gets
 * hashed and compared. A look-up and an insert share one probe, which needs a non-empty index with
 * a free slot, so the index grows before an entry is added. Whatever moves entries must rebuild
 * the index.
 */
#include "library/verdict_table.h"

#include <algorithm>
#include <functional>

namespace {

constexpr std::size_t lengthByte = std::tuple_size_v<decltype(KeyDigits::bytes)> - 1;

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

std::uint64_t hashOf(const KeyDigits& key)
{
    return std::hash<std::string_view>{}(
        std::string_view(reinterpret_cast<const char*>(key.bytes.data()), key.bytes.size()));
}

constexpr std::uint64_t placeBits = 0xffffffffULL;

std::uint64_t tagOf(std::uint64_t hash) { return hash & ~placeBits; }

std::size_t slotsFor(std::size_t count)
{
    // Doubling from 64 keeps the power of two that the probe's mask needs: 100 entries need 200
    // slots and get 256.
    std::size_t slots = 64;
    while (slots < 2 * count)
        slots *= 2;
    return slots;
}

}  // namespace

std::optional<KeyDigits> packKeyDigits(std::string_view key)
{
    if (key.empty() || key.size() > maxKeyDigits)
        return std::nullopt;
    KeyDigits packed;
    for (std::size_t i = 0; i < key.size(); ++i) {
        const int value = hexValue(key[i]);
        if (value < 0)
            return std::nullopt;
        // The first digit of a pair takes the high half: "a3f" packs to a3 f0.
        packed.bytes[i / 2] |= static_cast<std::uint8_t>(i % 2 ? value : value << 4);
    }
    // The length tells "a3f" from "a3f0", whose digit bytes are the same.
    packed.bytes[lengthByte] = static_cast<std::uint8_t>(key.size());
    return packed;
}

std::string unpackKeyDigits(const KeyDigits& key)
{
    std::string text(key.bytes[lengthByte], '0');
    for (std::size_t i = 0; i < text.size(); ++i)
        text[i] = "0123456789abcdef"[i % 2 ? key.bytes[i / 2] & 15 : key.bytes[i / 2] >> 4];
    return text;
}

VerdictTable::Entry* VerdictTable::find(const KeyDigits& key)
{
    // An empty index has no slot to probe, and its mask would wrap around.
    if (index_.empty())
        return nullptr;
    const std::uint64_t at = index_[slotOf(key, hashOf(key))];
    return at ? &entries_[(at & placeBits) - 1] : nullptr;
}

bool VerdictTable::put(const KeyDigits& key, Solvability verdict, std::uint64_t used)
{
    if (Entry* entry = find(key)) {
        const bool changed = entry->verdict != verdict;
        entry->verdict = verdict;
        entry->used = used;
        return changed;
    }
    // With 64 slots, the 33rd entry makes this 66 > 64 and doubles the index.
    if (2 * (entries_.size() + 1) > index_.size())
        reindex(std::max<std::size_t>(64, 2 * index_.size()));
    entries_.push_back({key, verdict, used});
    const std::uint64_t hash = hashOf(key);
    // The entry is already added, so the size is its place + 1, never the 0 of an empty slot.
    index_[slotOf(key, hash)] = tagOf(hash) | entries_.size();
    return true;
}

void VerdictTable::keepNewest(std::size_t count)
{
    if (entries_.size() <= count)
        return;
    std::vector<std::uint64_t> uses;
    uses.reserve(entries_.size());
    for (const Entry& entry : entries_)
        uses.push_back(entry.used);
    const auto oldestKept = uses.end() - static_cast<std::ptrdiff_t>(count);
    std::nth_element(uses.begin(), oldestKept, uses.end());
    // For uses 5, 9, 7, 8 and a count of 2 the threshold is 8, so 8 and 9 stay.
    const std::uint64_t threshold = *oldestKept;
    std::erase_if(entries_, [threshold](const Entry& entry) { return entry.used < threshold; });
    entries_.shrink_to_fit();
    // Erasing shifts the entries left, so the old places no longer hold.
    reindex(slotsFor(entries_.size()));
}

void VerdictTable::reserve(std::size_t count)
{
    entries_.reserve(count);
    if (slotsFor(count) > index_.size())
        reindex(slotsFor(count));
}

void VerdictTable::clear()
{
    entries_ = {};
    index_ = {};
}

std::size_t VerdictTable::slotOf(const KeyDigits& key, std::uint64_t hash) const
{
    const std::size_t mask = index_.size() - 1;
    const std::uint64_t tag = tagOf(hash);
    // Ends because at least half the slots are empty.
    for (std::size_t slot = hash & mask;; slot = (slot + 1) & mask) {
        const std::uint64_t at = index_[slot];
        if (at == 0 || (tagOf(at) == tag && entries_[(at & placeBits) - 1].key == key))
            return slot;
    }
}

void VerdictTable::reindex(std::size_t slots)
{
    // The keys are all different: each goes to the first empty slot of its probe.
    index_.assign(slots, 0);
    const std::size_t mask = slots - 1;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        const std::uint64_t hash = hashOf(entries_[i].key);
        std::size_t slot = hash & mask;
        while (index_[slot] != 0)
            slot = (slot + 1) & mask;
        index_[slot] = tagOf(hash) | (i + 1);
    }
}
