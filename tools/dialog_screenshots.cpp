// Renders each of the game's dialogs to a PNG file, without a screen, for a look at their
// layout:
//   QT_QPA_PLATFORM=offscreen dialog_screenshots <folder> [icon.png]
// in the language of the locale, as the game would speak it (LANG=de_DE.UTF-8 for German).
// The best times shown come from a profile of its own in a temporary folder; the user's own
// profile is never read.

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QIcon>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <chrono>
#include <cstdio>
#include <thread>
#include <tuple>

#include "core/levels.h"
#include "dialogs/about_dialog.h"
#include "dialogs/ball_sprites.h"
#include "dialogs/level_sets_dialog.h"
#include "dialogs/select_game_dialog.h"
#include "dialogs/statistics_dialog.h"
#include "dialogs/win_dialog.h"
#include "library/best_times.h"
#include "library/game_key.h"
#include "library/game_line.h"
#include "platform/profile.h"
#include "platform/translations.h"

namespace {

bool save(QWidget& widget, const QDir& folder, const char* name)
{
    widget.show();
    QApplication::processEvents();
    const QString path = folder.filePath(QString::fromLatin1(name));
    const bool saved = widget.grab().save(path);
    std::printf("%s %s\n", saved ? "wrote" : "could not write", qPrintable(path));
    widget.hide();
    return saved;
}

void storeBest(const Game& game, int seconds, const char* name)
{
    const std::string key = buildGameKey(game);
    std::ignore = profileWriteInt("score", key + "s0", seconds);
    std::ignore = profileWriteString("score", key + "n0", name);
}

// The fewest moves of the games solved, as the profile's move tables would give them: a few
// of them in the shortest number of moves, so both badges show. Set after the best times are
// read, which know nothing of them here.
void giveFewestMoves()
{
    for (std::size_t i = 0; i < gameList.size(); ++i) {
        Game& game = *gameList[i];
        if (game.bestTime == 0)
            continue;
        game.bestMoves = 5 + static_cast<int>(i % 7);
        game.bestOptimal = i % 3 == 0;
    }
}

// At its designed size, or at `size` as a player would make it larger.
void selectGame(const QDir& folder, const char* file, bool blackAndWhite = false, QSize size = QSize(),
                bool marks = false)
{
    readBestTimes();
    giveFewestMoves();
    // No scan runs here: every game is shown as not judged yet.
    CSelectGameDlg dialog(gameList, GameVerdicts{}, blackAndWhite, marks);
    dialog.OnInitDialog();
    if (size.isValid())
        dialog.resize(size);
    save(dialog, folder, file);
}

// The fewest moves of a win picture: its moves, the shortest solution and the places shown.
struct WinMoves {
    int newRow = 0;
    int moves = 0;
    int shortest = -1;
    std::array<int, 3> places{};
    std::array<std::string, 3> names{"...", "...", "..."};
};

void win(const QDir& folder, const char* file, int newRow, std::array<int, 3> times, std::array<std::string, 3> names,
         int yourTime, const WinMoves& moves = {})
{
    CWinDlg dialog;
    dialog.m_newMovesRow = moves.newRow;
    dialog.m_yourMoves = moves.moves;
    dialog.m_shortest = moves.shortest;
    dialog.m_moves = moves.places;
    dialog.m_movesNames = moves.names;
    dialog.m_strGame = CWinDlg::tr("Game: %1").arg(QStringLiteral("Level 7"));
    dialog.m_newRow = newRow;
    dialog.m_yourTime = yourTime;
    dialog.m_times = times;
    dialog.m_names = names;
    dialog.OnInitDialog();
    save(dialog, folder, file);
}

// Statistics of a game won eight times over three weeks, its fastest win optimal, one with help.
StatisticsView statisticsView(bool blackAndWhite)
{
    StatisticsView view;
    view.gameName = "Level 7";
    view.times = {{62, 75, 98}, {"ann", "Zo\xc3\xab", "bob"}};
    view.moves.moves = {14, 14, 17};
    view.moves.names = {"ann", "kim", "Zo\xc3\xab"};
    view.shortest = 14;
    view.gamePlays = {11, 1234};
    view.listPlays = {57, 9012};
    view.listGames = 20;
    view.listSolved = 12;
    view.listOptimal = 5;
    const std::int64_t now = QDateTime::currentSecsSinceEpoch();
    const std::int64_t day = 86400;
    struct Win {
        int daysAgo, seconds, moves;
        bool helped;
    };
    const Win wins[] = {{20, 181, 26, false}, {18, 140, 21, false}, {15, 155, 23, true}, {11, 98, 17, false},
                        {8, 75, 14, false},   {5, 88, 16, false},   {2, 62, 14, false},  {0, 70, 15, false}};
    for (const Win& win : wins) {
        view.wins.gameWins.push_back({now - win.daysAgo * day, win.seconds, win.moves, win.helped,
                                      !win.helped && win.moves == view.shortest});
        view.wins.game.won += win.helped ? 0 : 1;
        view.wins.game.helped += win.helped ? 1 : 0;
        view.wins.game.optimal += !win.helped && win.moves == view.shortest ? 1 : 0;
        view.wins.game.seconds += win.seconds;
    }
    view.wins.list = {31, 3, 9, 4123};
    view.wins.all = {48, 5, 14, 7321};
    view.wins.longestDayRun = 6;
    view.wins.currentDailyRun = 3;
    view.wins.longestDailyRun = 9;
    view.wins.reading.lines = 53;
    view.wins.reading.skipped = 2;
    view.blackAndWhite = blackAndWhite;
    return view;
}

void statistics(const QDir& folder, const char* file, const StatisticsView& view)
{
    CStatisticsDlg dialog(view, [](const std::string&) { return Outcome(); });
    save(dialog, folder, file);
}

// Level sets as a player with a few sets of his own sees it: the figures are made up, one set
// cannot be chosen and the last one is still being read.
LevelSetSummary madeUpSummary(const LevelSetEntry& entry, WorkProgress& progress)
{
    struct Figures {
        const char* name;
        const char* title;
        const char* author;
        int size, games, solved, optimal, withMoves;
    };
    static const Figures figures[] = {
        {"", "", "", 3, 20, 13, 5, 9},
        {"first-steps", "Five by Five, first steps", "Marloq", 5, 30, 12, 5, 12},
        {"deep", "Five by Five, deep", "Marloq", 5, 30, 2, 0, 2},
        {"seven", "Seven by Seven", "Marloq", 7, 30, 0, 0, 0},
        {"mine", "Zo\xc3\xab's mixed bag", "Zo\xc3\xab", 0, 12, 7, 0, 0},
    };
    LevelSetSummary summary;
    for (const Figures& each : figures)
        if (entry.name == each.name) {
            summary.usable = true;
            summary.title = *each.title ? each.title : levelSetTitle({}, entry.kind, entry.id);
            summary.author = each.author;
            summary.size = each.size;
            summary.games = each.games;
            summary.solved = each.solved;
            summary.optimal = each.optimal;
            summary.withMoves = each.withMoves;
            return summary;
        }
    if (entry.name == "reading") {
        while (!progress.cancelled())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return summary;
    }
    summary.title = entry.name;
    summary.why = "no game in it";
    return summary;
}

void levelSets(const QDir& folder, const char* file)
{
    std::vector<LevelSetEntry> entries{{LevelSetKind::BuiltIn, "", ""}};
    for (const char* name : {"first-steps", "deep", "seven", "mine", "notes", "reading"})
        entries.push_back({LevelSetKind::File, std::string("/home/player/levels/") + name + ".tevrin", name});
    CLevelSetsDlg dialog(entries, madeUpSummary, 1);
    // Every row is read at once but the last, which stays "Reading…": a moment of the event
    // loop brings the figures in.
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 300)
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    save(dialog, folder, file);
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <folder> [icon.png]\n", argv[0]);
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (argc > 2)
        QApplication::setWindowIcon(QIcon(QString::fromLocal8Bit(argv[2])));
    GameTranslators translators;
    for (const std::string& line : translators.load(QLocale::system(), installedTranslationsFolder(),
                                                    QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        std::fprintf(stderr, "%s\n", line.c_str());
    translators.install();
    QTemporaryDir profile;
    useProfileFile(profile.path().toStdString() + "/Tevrin.conf");
    loadBallSprites();

    buildLevelList();
    const char* players[] = {"ann", "bob", "Zoë", "kim", "名前"};
    for (int i = 0; i < 13; ++i)
        storeBest(*gameList[static_cast<std::size_t>(i)], 40 + 17 * i, players[i % 5]);
    selectGame(folder, "select_game.png");
    selectGame(folder, "select_game_bw.png", true);
    selectGame(folder, "select_game_large.png", false, QSize(900, 600));
    selectGame(folder, "select_game_marks.png", false, QSize(), true);
    selectGame(folder, "select_game_bw_marks.png", true, QSize(), true);

    // Games of every size, as a file would give them.
    freeGameList();
    const char* lines[] = {
        "3001122221100fbe5 Open field",
        "5001122334400fa5fa5fa5fa5 Five",
        "7001122334455fa5fa5fa5fa5fa5fa5fa5fa5 Seven",
        "5040302010043" "fffaaa555fff First of a long name that runs on",
        "7665544332211" "f5f5f5f5f5f5f5f5f5f5f5f5",
    };
    for (const char* line : lines)
        if (auto game = parseGameLine(line))
            gameList.push_back(std::move(game));
    storeBest(*gameList[0], 3661, "abc");
    storeBest(*gameList[1], 75, "");
    selectGame(folder, "select_game_sizes.png");

    win(folder, "win_first.png", 1, {75, 0, 0}, {"...", "...", "..."}, 75, {1, 14, 14, {14, 0, 0}});
    win(folder, "win_second.png", 2, {65, 83, 120}, {"ann", "...", "bob"}, 83,
        {2, 16, 14, {14, 16, 0}, {"ann", "...", "..."}});
    win(folder, "win_moves_only.png", 0, {65, 90, 120}, {"ann", "Zoë", "名前"}, 121,
        {1, 14, 14, {14, 15, 20}, {"...", "ann", "bob"}});
    win(folder, "win_not_placed.png", 0, {65, 90, 120}, {"ann", "Zoë", "名前"}, 121,
        {0, 30, 14, {14, 15, 20}, {"ann", "Zoë", "bob"}});

    statistics(folder, "statistics.png", statisticsView(false));
    statistics(folder, "statistics_bw.png", statisticsView(true));
    statistics(folder, "statistics_empty.png", StatisticsView{});

    levelSets(folder, "level_sets.png");

    CAboutDlg about;
    save(about, folder, "about.png");

    QMessageBox bad(QMessageBox::NoIcon, QStringLiteral("Tevrin"), QCoreApplication::translate("LoadCommand", "Bad file!"),
                    QMessageBox::Ok);
    save(bad, folder, "bad_file.png");
    freeGameList();
    return 0;
}
