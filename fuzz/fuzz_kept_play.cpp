// Any bytes as the record of a kept play. The reader's promises: any record is read without a
// crash, without a hang and without an allocation beyond a few times its size (run with
// -malloc_limit_mb so that a big allocation is a finding); a record refused leaves the play as
// it was; a record taken is the one text of its play, so writing the play gives back the same
// bytes, and reading those gives back the same play.
//
// Few mutations keep the record's check true, so each input is read twice: as it is, and with
// its last line (if it is a check line) replaced by a check that holds, so that the parts
// behind the check are fuzzed as well as the check itself.
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/fuzz_check.h"
#include "library/kept_play.h"
#include "tests/library/kept_play_sample.h"

namespace {

// What a refused record must leave untouched.
KeptPlay untouched()
{
    KeptPlay play;
    play.layout = "3001122221100fbe5";
    play.name = "untouched";
    play.place = 7;
    play.history.positions = {1, 2, 3};
    return play;
}

void readAndCheck(std::string_view bytes)
{
    static const KeptPlay before = untouched();
    KeptPlay play = before;
    const Outcome outcome = readKeptPlay(bytes, play);
    if (!outcome.ok()) {
        FUZZ_CHECK(!outcome.why().empty());
        FUZZ_CHECK(play == before);
        return;
    }
    const std::string written = writeKeptPlay(play);
    FUZZ_CHECK(written == bytes);
    KeptPlay again;
    FUZZ_CHECK(readKeptPlay(written, again).ok());
    FUZZ_CHECK(again == play);
}

// The input without its last line when that is a check line, then a check that holds.
std::string resealed(std::string_view bytes)
{
    std::string body(bytes);
    const std::size_t lastStart = body.size() < 2 ? 0 : body.rfind('\n', body.size() - 2) + 1;
    if (std::string_view(body).substr(lastStart).starts_with("check "))
        body.resize(lastStart);
    else if (!body.empty() && body.back() != '\n')
        body += '\n';
    return kept_play_sample::sealed(body);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    readAndCheck(bytes);
    readAndCheck(resealed(bytes));
    return 0;
}
