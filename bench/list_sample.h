#pragma once
// Game files and profiles of a given length for the benchmarks of long lists, written once per
// run into a folder of the benchmark's own. Game i is a 7 x 7 game whose passages spell out i,
// so that every line has a key of its own (up to 2^20 games). Every other game, from the first,
// has a best time and a name in the profile: two values, so n games come with n values, as
// QSettings writes them.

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
    std::string passages = "fa5fa5fa5fa5fa5fa5fa5fa5";
    // The digits of i go where no cell of the last column or row is described, whose outward
    // bits the parser drops.
    static const int inner[5] = {0, 1, 2, 4, 5};
    for (int d = 0; d < 5; ++d)
        passages[static_cast<std::size_t>(inner[d])] = "0123456789abcdef"[(i >> (4 * d)) & 15];
    return "7001122334455" + passages + " Game " + std::to_string(i);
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
