/*
 * Finds the numbers of a key through a table filled by linear probing. add() appends the key's
 * bytes, end offset and chain link, then enters its number, or rebuilds the whole table once the
 * keys need more slots. find() and enter() both go through probe().
 */
#include "library/key_index.h"

#include <functional>

namespace {

// Half the slots stay empty at most: a probe then ends after a slot or two.
std::size_t capacityFor(std::size_t keys)
{
    std::size_t capacity = 16;
    while (capacity < 2 * keys)
        capacity *= 2;
    return capacity;
}

std::size_t hashOf(std::string_view key) { return std::hash<std::string_view>{}(key); }

}  // namespace

void KeyIndex::reserve(std::size_t keys, std::size_t bytes)
{
    keys_.reserve(bytes);
    offsets_.reserve(keys + 1);
    next_.reserve(keys);
    if (capacityFor(keys) > slots_.size())
        rebuild(capacityFor(keys));
}

void KeyIndex::add(std::string_view key)
{
    keys_ += key;
    offsets_.push_back(static_cast<std::uint32_t>(keys_.size()));
    next_.push_back(none);
    // rebuild() enters the new key too: entering it a second time would chain the number to
    // itself, and a walk by next() would not end. Without reserve() the ninth key takes the table
    // from 16 slots to 32.
    if (capacityFor(next_.size()) > slots_.size())
        rebuild(capacityFor(next_.size()));
    else
        enter(static_cast<std::uint32_t>(next_.size() - 1));
}

std::uint32_t KeyIndex::find(std::string_view key) const
{
    if (slots_.empty())
        return none;
    return slots_[probe(key, hashOf(key))].index;
}

std::size_t KeyIndex::probe(std::string_view key, std::size_t hash) const
{
    const auto tag = static_cast<std::uint32_t>(hash >> 32);
    std::size_t slot = hash & mask_;
    while (slots_[slot].index != none && (slots_[slot].tag != tag || keyOf(slots_[slot].index) != key))
        slot = (slot + 1) & mask_;
    return slot;
}

void KeyIndex::rebuild(std::size_t capacity)
{
    mask_ = capacity - 1;
    slots_.assign(capacity, Slot{});
    for (std::uint32_t i = 0; i < next_.size(); ++i) {
        next_[i] = none;
        enter(i);
    }
}

void KeyIndex::enter(std::uint32_t i)
{
    const std::size_t hash = hashOf(keyOf(i));
    // The slot holds the key's last number so far, or none; either is the right link for number i.
    Slot& slot = slots_[probe(keyOf(i), hash)];
    next_[i] = slot.index;
    slot = {i, static_cast<std::uint32_t>(hash >> 32)};
}
