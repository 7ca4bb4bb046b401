// The record of the play in progress: what a record gives back, which records are refused and
// why, and that a record cut or changed anywhere is never taken.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/levels.h"
#include "core/state_code.h"
#include "library/game_key.h"
#include "library/game_line.h"
#include "library/kept_play.h"
#include "tests/library/kept_play_sample.h"

namespace {

using kept_play_sample::bodyOf;
using kept_play_sample::sealed;
using kept_play_sample::startOf;
using kept_play_sample::walk;

// A 3 x 3 board open everywhere but a few inner walls: balls on the diagonal, slots reversed.
const std::string openThree = "3001122221100fbe5";
// A 5 x 5 board open everywhere.
const std::string openFive = "5001122441434ffffffffffff";

std::vector<StateCode> withoutLast(std::vector<StateCode> positions)
{
    positions.pop_back();
    return positions;
}

// A built-in level as played: its layout mirrored, its key the level's own.
KeptPlay levelPlay()
{
    // Layout and key are different texts for one level: the layout comes from variant 3 of the
    // mask, the key from the plain mask, so the reader has to accept a key that is not the
    // layout's own.
    KeptPlay play;
    play.layout = buildGameKey(*makeLevelGame(variantMask(levelMasks[2], 3)));
    play.name = "Level 3";
    play.key = buildGameKey(*makeLevelGame(levelMasks[2]));
    // The refusal cases search the written record for these fields as text: "place 2", "clock 75",
    // "turns 2" and "name Level%203". Changing a value here breaks each editedLevel case that
    // names it.
    play.place = 2;
    play.seconds = 75;
    play.viewTurns = 2;
    play.history.positions = walk(play.layout, "4242");
    return play;
}

// The base of the restart and redo plays below. Layout and key are one text, and the clock, flags
// and view turns keep their defaults, which the text test expects to be written as 0.
KeptPlay openThreePlay()
{
    KeptPlay play;
    play.layout = openThree;
    play.name = "Open field";
    play.key = openThree;
    play.place = 0;
    play.history.positions = walk(openThree, "2424");
    return play;
}

// Moves P1, Restart, moves P2, then Undo, Undo (back into P1), Undo: what Redo brings back is
// the last move of P1, the Restart and P2's move, in that order.
KeptPlay redoAcrossARestart()
{
    KeptPlay play = openThreePlay();
    const std::vector<StateCode> first = walk(openThree, "2424");
    const std::vector<StateCode> second = walk(openThree, "4");
    play.history.positions = withoutLast(first);
    // The entry Redo takes next stands at the back: P1's last move, then the Restart, then P2's
    // move. A Restart is written as the bare word "restart" with no number, so its position has to
    // be 0 for the play to come back equal.
    play.history.redo = {{second.back(), false}, {0, true}, {first.back(), false}};
    return play;
}

// Moves P0, Restart, moves P1, Restart, moves P2, Undo, Undo: P0 stays ended by its Restart,
// P1 is back on the board, and Redo would bring P2's Restart and its move.
KeptPlay restartsKeptAndUndone()
{
    KeptPlay play = openThreePlay();
    const std::vector<StateCode> p0 = walk(openThree, "22");
    const std::vector<StateCode> p2 = walk(openThree, "4");
    play.history.restartedFrom = {p0};
    play.history.positions = walk(openThree, "2424");
    // With the next entry at the back, Redo would first do the Restart that ends P1 and then play
    // P2's one move. A second Restart straight after the first is refused below, since the play it
    // would end has not moved.
    play.history.redo = {{p2.back(), false}, {0, true}};
    return play;
}

// Runs from 255 down to 0, so the NUL comes last; sevenPlay takes the first 255 bytes for a path
// without it.
std::string allBytes()
{
    std::string bytes;
    for (int c = 255; c >= 0; --c)
        bytes += static_cast<char>(c);
    return bytes;
}

// Puts fields at the edge of what the reader takes: place -1, the highest clock and view turns,
// all three flags set, and bytes that a line of text cannot hold as they are. The reject tests
// also use it as the play that must stay untouched.
KeptPlay fileFivePlay()
{
    KeptPlay play;
    play.layout = openFive;
    // The line feed would end the name's line, the blanks and the percent sign collide with the
    // encoding, and 0x80 and 0xff are not UTF-8, so the name has to be handled as bytes and
    // escaped.
    play.name = "a name\nwith a line feed, 100 % \x80\xff\xc3\xa9 and  blanks ";
    play.key = buildGameKey(*parseGameLine(openFive));
    play.list = KeptList::File;
    // The path holds the plain characters %41. If the percent sign itself were not encoded,
    // reading would turn them into the single byte A.
    play.listFile = "/home/pl\xc3\xa1yer/my levels/%41 \n\x80\xfe.tevrin";
    play.place = -1;
    play.seconds = maxKeptClockSeconds;
    play.paused = true;
    play.helped = true;
    play.won = true;
    play.viewTurns = maxKeptViewTurns;
    play.history.positions = walk(openFive, "22442211334");
    play.history.restartedFrom = {walk(openFive, "2"), walk(openFive, "44")};
    return play;
}

KeptPlay sevenPlay()
{
    KeptPlay play = kept_play_sample::longPlay(2000);
    play.name = allBytes();
    play.listFile = allBytes().substr(0, 255);  // every byte but NUL
    const std::vector<StateCode> restarted = walk(play.layout, "22224444");
    play.history.restartedFrom = {restarted, restarted};
    play.history.redo = {{0, true}};
    return play;
}

struct RoundTripCase {
    const char* what;
    // A function and not a finished play: a long history is built when its own test calls it.
    std::function<KeptPlay()> make;
};

class KeptPlayRoundTripTest : public ::testing::TestWithParam<RoundTripCase> {};

// Equality is asked both ways. Reading the record must give the play, so a field lost on the way
// shows in the first comparison; writing what was read must give the same bytes, so a second
// spelling of a value shows in the other.
TEST_P(KeptPlayRoundTripTest, GivesBackThePlayItWasWrittenFrom)
{
    const KeptPlay play = GetParam().make();
    const std::string record = writeKeptPlay(play);
    KeptPlay read;
    const Outcome outcome = readKeptPlay(record, read);
    ASSERT_TRUE(outcome.ok()) << outcome.why() << "\n" << record.substr(0, 2000);
    EXPECT_EQ(read, play);
    // One text per play.
    EXPECT_EQ(writeKeptPlay(read), record);
}

INSTANTIATE_TEST_SUITE_P(
    Plays, KeptPlayRoundTripTest,
    ::testing::Values(RoundTripCase{"a_level_mirrored", levelPlay},
                      RoundTripCase{"at_the_start",
                                    [] {
                                        KeptPlay play = openThreePlay();
                                        // The shortest history the reader takes is the start
                                        // alone; an empty list of positions is refused further
                                        // down.
                                        play.history.positions = {startOf(openThree)};
                                        play.name.clear();
                                        return play;
                                    }},
                      RoundTripCase{"redo_across_a_restart", redoAcrossARestart},
                      RoundTripCase{"restarts_kept_and_undone", restartsKeptAndUndone},
                      RoundTripCase{"five_from_a_file_with_odd_bytes", fileFivePlay},
                      RoundTripCase{"from_a_shipped_set",
                                    [] {
                                        KeptPlay play = levelPlay();
                                        play.list = KeptList::Shipped;
                                        // For a shipped set this field holds the set's id, not a
                                        // path; an empty id or one such as Seven/../x is refused.
                                        play.listFile = "seven-by-seven";
                                        return play;
                                    }},
                      RoundTripCase{"seven_with_every_byte", sevenPlay},
                      RoundTripCase{"longest_history_of_a_seven", [] { return kept_play_sample::longPlay(); }}),
    [](const auto& testInfo) { return std::string(testInfo.param.what); });

// Writes the count and then each code after one blank: codes 5 and 7 give "2 5 7", and an empty
// list gives "0" with no blank after it.
std::string codesText(const std::vector<StateCode>& codes)
{
    std::string text = std::to_string(codes.size());
    for (const StateCode code : codes)
        text += " " + std::to_string(code);
    return text;
}

// Pins the written text byte for byte, which a round trip cannot do: a writer and a reader changed
// together would still agree there, while records written before would no longer read.
TEST(KeptPlayText, ReadsAsOneLinePerPart)
{
    KeptPlay play = redoAcrossARestart();
    play.name = "Open 100%";
    play.history.restartedFrom = {walk(openThree, "22")};
    const KeptHistory& history = play.history;
    ASSERT_EQ(history.redo.size(), 3u);
    const std::string body =
        "Tevrin play 1\n"
        "layout 3001122221100fbe5\n"
        "name Open%20100%25\n"
        "key 3001122221100fbe5\n"
        "list builtin\n"
        "place 0\n"
        "clock 0\n"
        "paused 0\n"
        "helped 0\n"
        "won 0\n"
        "turns 0\n"
        "positions " + codesText(history.positions) + "\n" +
        "redo 3 " + std::to_string(history.redo[0].position) + " restart " + std::to_string(history.redo[2].position) + "\n" +
        "restarted 1\n"
        "play " + codesText(history.restartedFrom[0]) + "\n";
    // sealed computes the check apart from the library, so this comparison also tests the
    // library's own hash and its 16 digits.
    EXPECT_EQ(writeKeptPlay(play), sealed(body));
}

// ---- Records refused, and why

// The text of `play` with `edit` made to everything before the check, and the check made again.
std::string edited(const KeptPlay& play, const std::function<void(std::string&)>& edit)
{
    std::string body = bodyOf(writeKeptPlay(play));
    edit(body);
    return sealed(body);
}

// Changes just the first match. A missing `from` fails the test, but the assertion returns from
// this function only: the caller goes on with the text unchanged.
void replace(std::string& text, const std::string& from, const std::string& to)
{
    const std::size_t at = text.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    text.replace(at, from.size(), to);
}

std::function<std::string()> editedLevel(std::string from, std::string to)
{
    return [from, to] { return edited(levelPlay(), [&](std::string& body) { replace(body, from, to); }); };
}

// Here the play is made bad and the library writes it, so its check holds without sealing again;
// editedLevel changes the text instead, for faults that no KeptPlay can hold, such as a leading
// zero. The writer must put down invalid values as they are for these cases to reach the reader.
std::function<std::string()> recordOf(std::function<void(KeptPlay&)> change, std::function<KeptPlay()> base = levelPlay)
{
    return [change, base] {
        KeptPlay play = base();
        change(play);
        return writeKeptPlay(play);
    };
}

// "positions N " of levelPlay's record, its count moved by `more`.
std::string positionsOfLevel(int more)
{
    // The size is cast to int before `more` is added, so -1 gives one less without passing through
    // unsigned arithmetic. The closing blank makes the match cover the whole number.
    return "positions " + std::to_string(static_cast<int>(levelPlay().history.positions.size()) + more) + " ";
}

const char* const empty = "the record is empty";
// Given when the title stops early or the end does not read as a check line. A check line that
// reads well but does not fit the bytes, or a malformed part under a check that holds, is
// `damaged`.
const char* const cutShort = "the record is cut short";
const char* const damaged = "the record is damaged";
// Decided from the title line alone: the cases for it carry no check line, and one has a version
// of 30 digits, more than a 64-bit integer holds.
const char* const laterVersion = "the record was written by a later version of Tevrin";
const char* const notAGame = "its game is not a game";
// Also covers keys that are not in the exact form of a key: upper-case digits, a name behind the
// key, or a passage off the board.
const char* const keyOfAnother = "the key of its best times does not fit its game";
const char* const againstTheRules = "its moves do not follow the rules";
const char* const clockOutOfRange = "its clock is out of range";
const char* const turnsOutOfRange = "its turns of the view are out of range";
const char* const placeOutOfRange = "its place in the list is out of range";

struct RejectCase {
    const char* what;
    std::function<std::string()> record;
    const char* why;
};

class KeptPlayRejectTest : public ::testing::TestWithParam<RejectCase> {};

// `play` starts with a name, a path, flags and restarted plays in it, so a reader that stored
// parts as it went and then failed would leave a trace.
TEST_P(KeptPlayRejectTest, SaysWhyAndLeavesThePlayAsItWas)
{
    const KeptPlay before = fileFivePlay();
    KeptPlay play = before;
    const std::string record = GetParam().record();
    const Outcome outcome = readKeptPlay(record, play);
    ASSERT_FALSE(outcome.ok()) << record;
    EXPECT_EQ(outcome.why(), GetParam().why) << record;
    EXPECT_EQ(play, before);
}

// Cases run from the whole record (title, version, check) through layout, key and moves to single
// lines and their spelling. A code is one number for three balls: a 3 x 3 board has 9 * 9 * 9 =
// 729 arrangements, 0 to 728, so 729 is the first beyond them. Counts are tried one too high and
// one too low, since they must match the codes that follow.
INSTANTIATE_TEST_SUITE_P(
    Records, KeptPlayRejectTest,
    ::testing::Values(
        RejectCase{"empty", [] { return std::string(); }, empty},
        RejectCase{"first_line_only", [] { return std::string("Tevrin play 1\n"); }, cutShort},
        RejectCase{"title_cut", [] { return std::string("Tevrin pl"); }, cutShort},
        RejectCase{"garbage", [] { return std::string("\x7f" "ELF\x02\x01\x01\n\n"); }, damaged},
        RejectCase{"another_title", [] { return sealed("Tevrin plays 1\n"); }, damaged},
        RejectCase{"version_0", [] { return sealed("Tevrin play 0\n"); }, damaged},
        RejectCase{"version_with_a_leading_zero", [] { return sealed("Tevrin play 01\n"); }, damaged},
        RejectCase{"later_version", [] { return std::string("Tevrin play 2\nwhatever it holds\n"); }, laterVersion},
        RejectCase{"much_later_version", [] { return std::string("Tevrin play 123456789012345678901234567890"); }, laterVersion},
        RejectCase{"check_of_other_bytes", [] { return bodyOf(writeKeptPlay(levelPlay())) + "check 0123456789abcdef\n"; }, damaged},
        RejectCase{"check_in_upper_case",
                   [] {
                       std::string record = writeKeptPlay(levelPlay());
                       // The 16 digits of the check stand just before the closing line feed, at
                       // size - 17 to size - 2. In upper case the line no longer reads as a check
                       // line, hence cut short and not damaged.
                       for (std::size_t i = record.size() - 17; i < record.size() - 1; ++i)
                           record[i] = static_cast<char>(std::toupper(static_cast<unsigned char>(record[i])));
                       return record;
                   },
                   cutShort},
        RejectCase{"layout_not_a_game", recordOf([](KeptPlay& p) { p.layout = "4001122221100fbe5"; }), notAGame},
        RejectCase{"layout_cut", recordOf([](KeptPlay& p) { p.layout.pop_back(); }), notAGame},
        RejectCase{"layout_with_a_name", recordOf([](KeptPlay& p) { p.layout += " Open"; }), notAGame},
        RejectCase{"layout_empty", editedLevel("layout " + levelPlay().layout, "layout"), damaged},
        RejectCase{"key_of_another_size", recordOf([](KeptPlay& p) { p.key = openFive; }), keyOfAnother},
        RejectCase{"key_not_a_game", recordOf([](KeptPlay& p) { p.key = "3xyz"; }), keyOfAnother},
        RejectCase{"key_with_a_name", recordOf([](KeptPlay& p) { p.key += "Level"; }), keyOfAnother},
        RejectCase{"key_in_upper_case", recordOf([](KeptPlay& p) { p.key = "3001122221100FBE5"; }), keyOfAnother},
        RejectCase{"key_with_a_passage_off_the_board", recordOf([](KeptPlay& p) { p.key = "3001122221100fff7"; }), keyOfAnother},
        RejectCase{"position_not_one_move_on",
                   recordOf([](KeptPlay& p) { p.history.positions.erase(p.history.positions.begin() + 1); }),
                   againstTheRules},
        RejectCase{"position_twice", recordOf([](KeptPlay& p) { p.history.positions.push_back(p.history.positions.back()); }),
                   againstTheRules},
        RejectCase{"position_no_move_reaches", recordOf([](KeptPlay& p) { p.history.positions.push_back(0); }),
                   againstTheRules},
        RejectCase{"first_position_not_the_start",
                   recordOf([](KeptPlay& p) { p.history.positions.erase(p.history.positions.begin()); }), againstTheRules},
        RejectCase{"no_position", recordOf([](KeptPlay& p) { p.history.positions.clear(); }), againstTheRules},
        RejectCase{"position_beyond_the_codes", recordOf([](KeptPlay& p) { p.history.positions.push_back(729); }),
                   againstTheRules},
        RejectCase{"redo_not_one_move_on",
                   recordOf([](KeptPlay& p) { p.history.redo.insert(p.history.redo.begin(), {0, false}); },
                            redoAcrossARestart),
                   againstTheRules},
        RejectCase{"redo_of_the_last_position",
                   recordOf([](KeptPlay& p) { p.history.redo.push_back({p.history.positions.back(), false}); }),
                   againstTheRules},
        RejectCase{"redo_restart_of_a_play_that_had_not_moved",
                   recordOf([](KeptPlay& p) { p.history.redo.push_back({0, true}); }, restartsKeptAndUndone),
                   againstTheRules},
        RejectCase{"redo_beyond_the_codes", recordOf([](KeptPlay& p) { p.history.redo.push_back({4000000000u, false}); }),
                   againstTheRules},
        RejectCase{"restarted_play_of_one_position",
                   recordOf([](KeptPlay& p) { p.history.restartedFrom.push_back({p.history.positions.front()}); }),
                   againstTheRules},
        RejectCase{"restarted_play_not_from_the_start",
                   recordOf([](KeptPlay& p) { p.history.restartedFrom.push_back({p.history.positions.begin() + 1, p.history.positions.end()}); }),
                   againstTheRules},
        RejectCase{"clock_negative", recordOf([](KeptPlay& p) { p.seconds = -1; }), clockOutOfRange},
        RejectCase{"clock_2_to_the_31", recordOf([](KeptPlay& p) { p.seconds = std::int64_t{1} << 31; }), clockOutOfRange},
        RejectCase{"clock_of_40_digits", editedLevel("clock 75", "clock " + std::string(40, '9')), clockOutOfRange},
        RejectCase{"clock_with_a_leading_zero", editedLevel("clock 75", "clock 075"), damaged},
        RejectCase{"clock_not_a_number", editedLevel("clock 75", "clock 7x"), damaged},
        RejectCase{"turns_negative", recordOf([](KeptPlay& p) { p.viewTurns = -1; }), turnsOutOfRange},
        RejectCase{"turns_over_the_most", recordOf([](KeptPlay& p) { p.viewTurns = maxKeptViewTurns + 1; }), turnsOutOfRange},
        RejectCase{"place_below_minus_one", recordOf([](KeptPlay& p) { p.place = -2; }), placeOutOfRange},
        RejectCase{"place_beyond_an_int", editedLevel("place 2", "place 2147483648"), placeOutOfRange},
        RejectCase{"place_minus_zero", editedLevel("place 2", "place -0"), damaged},
        RejectCase{"flag_2", editedLevel("paused 0", "paused 2"), damaged},
        RejectCase{"huge_count", editedLevel(positionsOfLevel(0), "positions 999999999999 "), damaged},
        RejectCase{"count_over_its_codes", editedLevel(positionsOfLevel(0), positionsOfLevel(1)), damaged},
        RejectCase{"count_under_its_codes", editedLevel(positionsOfLevel(0), positionsOfLevel(-1)), damaged},
        RejectCase{"huge_count_of_restarted_plays", editedLevel("restarted 0", "restarted 4000000000"), damaged},
        RejectCase{"two_blanks_between_codes", editedLevel(positionsOfLevel(0), positionsOfLevel(0) + " "), damaged},
        RejectCase{"a_line_twice", editedLevel("paused 0\n", "paused 0\npaused 0\n"), damaged},
        RejectCase{"a_line_missing", editedLevel("helped 0\n", ""), damaged},
        RejectCase{"lines_swapped", editedLevel("helped 0\nwon 0\n", "won 0\nhelped 0\n"), damaged},
        RejectCase{"a_line_left_over", editedLevel("restarted 0\n", "restarted 0\nplay 2 1 2\n"), damaged},
        RejectCase{"a_line_of_no_part", editedLevel("turns 2\n", "turns 2\nscore 5\n"), damaged},
        RejectCase{"trailing_blank", editedLevel("turns 2\n", "turns 2 \n"), damaged},
        RejectCase{"list_of_no_kind", editedLevel("list builtin", "list web"), damaged},
        RejectCase{"shipped_set_without_its_id", editedLevel("list builtin", "list shipped "), damaged},
        RejectCase{"shipped_set_of_an_odd_id", editedLevel("list builtin", "list shipped Seven/../x"), damaged},
        RejectCase{"list_path_empty", recordOf([](KeptPlay& p) { p.listFile.clear(); }, fileFivePlay),
                   "the path of its game file is empty"},
        RejectCase{"list_path_with_a_nul", recordOf([](KeptPlay& p) { p.listFile = std::string("/a\0b", 4); }, fileFivePlay),
                   "the path of its game file holds a NUL byte"},
        RejectCase{"name_cut_in_a_byte", editedLevel("name Level%203", "name Level%2"), damaged},
        RejectCase{"name_with_lower_case_hex", editedLevel("name Level%203", "name Level%2f3"), damaged},
        RejectCase{"name_encoding_a_plain_byte", editedLevel("name Level%203", "name Level%20%33"), damaged},
        RejectCase{"name_with_a_raw_byte", editedLevel("name Level%203", "name Level\xff" "3"), damaged}),
    [](const auto& testInfo) { return std::string(testInfo.param.what); });

TEST(KeptPlayReject, ARecordOverTheMostIsRefusedUnread)
{
    const std::string record = writeKeptPlay(levelPlay());
    std::string huge = record;
    // One byte over the limit, padded with line feeds. The reason names the size, so the limit is
    // tested before the ending, which no longer reads as a check line.
    huge.resize(maxKeptPlayBytes + 1, '\n');
    KeptPlay play;
    const Outcome outcome = readKeptPlay(huge, play);
    ASSERT_FALSE(outcome.ok());
    EXPECT_EQ(outcome.why(), "the record is too large");
    EXPECT_TRUE(readKeptPlay(record, play).ok());
}

// A record cut short anywhere: nothing of it is taken.
TEST(KeptPlayDamage, EveryCutIsCutShort)
{
    const KeptPlay before = levelPlay();
    const std::string record = writeKeptPlay(restartsKeptAndUndone());
    // Every proper prefix is tried, up to the one that lacks nothing but the last line feed. That
    // one is cut short too, so the check line counts only with its line feed.
    for (std::size_t length = 0; length < record.size(); ++length) {
        KeptPlay play = before;
        const Outcome outcome = readKeptPlay(std::string_view(record).substr(0, length), play);
        ASSERT_FALSE(outcome.ok()) << length;
        EXPECT_EQ(outcome.why(), length == 0 ? empty : cutShort) << length;
        EXPECT_EQ(play, before) << length;
    }
}

// One byte changed anywhere, to each of a few other values: the check catches it wherever the
// title and the check line still read as such.
TEST(KeptPlayDamage, EveryChangedByteIsRefused)
{
    const KeptPlay before = levelPlay();
    const std::string record = writeKeptPlay(restartsKeptAndUndone());
    const std::size_t titleEnd = record.find('\n');
    // Starting the search at size - 2 steps over the closing line feed and finds the one in front
    // of the check line.
    const std::size_t checkStart = record.rfind('\n', record.size() - 2);
    for (std::size_t at = 0; at < record.size(); ++at) {
        // Each value flips a single bit, so the byte differs from the original in every round. On
        // the version digit 1 (0x31), 0x02 gives 3, a later version, and 0x01 gives 0, which is
        // damaged; the others give no digit.
        for (const unsigned char flip : {0x01, 0x02, 0x10, 0x20, 0x80}) {
            std::string changed = record;
            changed[at] = static_cast<char>(static_cast<unsigned char>(changed[at]) ^ flip);
            KeptPlay play = before;
            const Outcome outcome = readKeptPlay(changed, play);
            ASSERT_FALSE(outcome.ok()) << at;
            EXPECT_EQ(play, before) << at;
            // Both bounds are strict because a changed line feed at either end joins two lines,
            // and then the title or the check line may not read as such; the last branch allows
            // both reasons there.
            if (at > titleEnd && at < checkStart)
                EXPECT_EQ(outcome.why(), damaged) << at;
            else if (at < titleEnd && changed[at] >= '2' && changed[at] <= '9' && at == titleEnd - 1)
                EXPECT_EQ(outcome.why(), laterVersion) << at;
            else
                EXPECT_TRUE(outcome.why() == damaged || outcome.why() == cutShort) << at << ": " << outcome.why();
        }
    }
}

TEST(KeptPlayLarge, TheLongestHistoryOfASevenFitsTheRecordWithRoomToSpare)
{
    // A 7 x 7 code lies below 49 * 49 * 49 = 117,649, so a position takes at most six digits and a
    // blank: 110,544 positions come to at most 773,808 bytes, with the other lines on top.
    const std::string record = writeKeptPlay(kept_play_sample::longPlay());
    // Ten times as long still fits.
    EXPECT_LT(10 * record.size(), maxKeptPlayBytes);
}

}  // namespace
