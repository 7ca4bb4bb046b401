#pragma once
// Game files and profiles of a given length for the benchmarks of long lists, written once per
// run into a folder of the benchmark's own. Game i is a solvable 7 x 7 game with a key of its own
// (up to 2^20 games): on the open field the balls reach their slots in the last column along
// the upper rows in 10 moves, and the passages of cells below their way spell out i (each of
// the 2^20 is solvable, as --solve of a few hundred of them showed). Every other game, from the first, has a
// best time and a name in the profile: two values, so n games come with n values, as QSettings
// writes them.

#include <QSettings>
#include <QString>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "core/levels.h"
#include "library/game_file.h"
#include "library/game_key.h"
#include "library/game_line.h"

inline std::string sampleGameLine(int i)
{
    std::string passages(24, 'f');
    // Each digit holds the right and down passages of two cells in reading order; these five
    // hold cells of rows 3 and 4, columns 0 to 5: away from the balls' way, and no cell of the
    // last column or row, whose outward bits the parser drops.
    static const int offTheWay[5] = {11, 12, 14, 15, 16};
    for (int d = 0; d < 5; ++d)
        passages[static_cast<std::size_t>(offTheWay[d])] = "0123456789abcdef"[(i >> (4 * d)) & 15];
    return "7001122465666" + passages + " Game " + std::to_string(i);
}

struct ListSample {
    std::string file;     // the game file
    std::string profile;  // the profile file
};

inline const ListSample& listSample(const std::string& folder, int n)
{
    static std::map<int, ListSample> samples;
    if (auto found = samples.find(n); found != samples.end())
        return found->second;
    const std::string root = folder + "/" + std::to_string(n);
    std::filesystem::create_directories(root);
    ListSample s{root + "/games.tevrin", root + "/Tevrin.conf"};
    {
        std::ofstream file(s.file, std::ios::binary);
        for (int i = 0; i < n; ++i)
            file << sampleGameLine(i) << '\n';
    }
    QSettings profile(QString::fromStdString(s.profile), QSettings::IniFormat);
    profile.setValue(QStringLiteral("game/marks"), false);
    profile.beginGroup(QStringLiteral("score"));
    for (int i = 0; i < n; i += 2) {
        const QString key = QString::fromStdString(buildGameKey(*parseGameLine(sampleGameLine(i))));
        profile.setValue(key + QStringLiteral("s0"), 60 + i % 3600);
        profile.setValue(key + QStringLiteral("n0"), QStringLiteral("player"));
    }
    profile.endGroup();
    profile.sync();
    return samples.emplace(n, std::move(s)).first->second;
}
