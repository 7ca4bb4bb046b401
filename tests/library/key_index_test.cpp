/*
 * Tests an index that hands each added key the next number from 0 and looks keys up by their full
 * text. One key may hold several numbers: find gives the latest, and next walks back to older ones
 * until KeyIndex::none. numbersOf collects that walk and the tests compare it whole, so a missing,
 * extra or misplaced number shows.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "library/key_index.h"

namespace {

// Every number find() and next() give for `key`, in their order.
std::vector<std::uint32_t> numbersOf(const KeyIndex& index, const std::string& key)
{
    std::vector<std::uint32_t> numbers;
    for (std::uint32_t i = index.find(key); i != KeyIndex::none; i = index.next(i))
        numbers.push_back(i);
    return numbers;
}

}  // namespace

TEST(KeyIndex, FindsEveryNumberOfAKeyAndNothingElse)
{
    KeyIndex index;
    EXPECT_EQ(index.find("3001122221100f0e4"), KeyIndex::none);
    for (const char* key : {"3001122221100f0e4", "5001122221100f0e4aaaaaaaa", "3001122221100f0e4", "", "3001122221100f0e4"})
        index.add(key);
    struct Case {
        std::string key;
        std::vector<std::uint32_t> numbers;  // the last added first
    };
    const std::vector<Case> cases = {
        {"3001122221100f0e4", {4, 2, 0}},
        {"5001122221100f0e4aaaaaaaa", {1}},
        {"", {3}},
        {"3001122221100f0e", {}},  // a key's start is another key
        {"3001122221100f0e45", {}},
        {"5001122221100f0e4aaaaaaab", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(numbersOf(index, c.key), c.numbers);
        EXPECT_EQ(index.contains(c.key), !c.numbers.empty());
    }
    EXPECT_EQ(index.size(), 5u);
}

TEST(KeyIndex, KeepsEveryKeyAsItGrowsWithOrWithoutRoomReserved)
{
    for (const bool reserved : {false, true}) {
        SCOPED_TRACE(reserved);
        KeyIndex index;
        constexpr std::uint32_t count = 20000;
        if (reserved)
            index.reserve(count, count * 8);
        // Each key comes twice, 10,000 apart: k5 is added as 5 and as 10005, so the walk must give
        // 10005 and then 5, also when the index has grown in between.
        for (std::uint32_t i = 0; i < count; ++i)
            index.add("k" + std::to_string(i % (count / 2)));
        ASSERT_EQ(index.size(), count);
        for (std::uint32_t i = 0; i < count / 2; ++i)
            ASSERT_EQ(numbersOf(index, "k" + std::to_string(i)), (std::vector<std::uint32_t>{i + count / 2, i})) << i;
        // k20000 was not added: the highest key is k9999.
        EXPECT_FALSE(index.contains("k" + std::to_string(count)));
    }
}
