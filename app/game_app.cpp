#include "app/game_app.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QImage>
#include <QMessageBox>
#include <QStatusBar>
#include <cstdio>

#include "app/app_names.h"
#include "app/desktop_front_end.h"
#include "app/display_options.h"
#include "app/main_frame.h"
#include "app/picture_file.h"
#include "app/terminal_text.h"
#include "dialogs/about_dialog.h"
#include "dialogs/how_to_play_dialog.h"
#include "platform/scene_context.h"
#include "res/menus.h"

namespace {

// Qt takes options of its own from the words it is given (-platform, -display, -style,
// -reverse), but every word of the game's command line is its own: a game line's name may hold
// any of them. Qt gets the program's name alone, in storage that lives as long as the run, as
// QApplication asks.
int qtArgumentCount = 1;
char* qtArguments[2] = {nullptr, nullptr};

int& programNameOnly(char* programName)
{
    qtArguments[0] = programName;
    qtArgumentCount = 1;
    return qtArgumentCount;
}

}  // namespace

CGameApp::CGameApp(char* programName, std::string commandLine, std::string gameFile)
    : QApplication(programNameOnly(programName), qtArguments),
      commandLine_(std::move(commandLine)),
      gameFile_(std::move(gameFile))
{
    // The first text measured would make fontconfig read its configuration and list every font,
    // the slowest step of building the window. The list is made on a thread of its own while the
    // window is built; Qt's font database is locked for every thread, so a text that comes first
    // waits for it.
    fontList_ = std::async(std::launch::async, [] { QFontDatabase::families(); });
}

namespace {

// The desktop's front end with a clock that stands still: a picture of the start shows
// 00:00:00 however long the drawing takes.
class StillFrontEnd : public DesktopFrontEnd {
public:
    StillFrontEnd(PlayScreen& screen, const DisplayOptions& options) : DesktopFrontEnd(screen, options), now_(DesktopFrontEnd::now()) {}
    std::int64_t now() override { return now_; }
    // Nobody is there to close a box.
    void tellBadFile(const std::string& file, const std::string& why) override
    {
        const QString text = QCoreApplication::translate("Screenshot", "Bad file! %1")
                                 .arg(QString::fromStdString(terminalText(file + ": " + why)));
        std::fprintf(stderr, "tevrin: %s\n", text.toUtf8().constData());
    }
    // The picture is taken at once: its game file must be read by then.
    void startWork(WorkKind, Work work) override { runWorkHere(work); }
    // A picture is no play of the player's: neither its play nor a win of it is kept.
    Outcome appendWinToHistory(const WinEntry&) override { return {}; }
    KeptPlayFile readKeptPlayFile() override { return {}; }
    void keepPlay(KeptPlay, bool) override {}
    void finishKeepingPlay() override {}

private:
    std::int64_t now_;
};

}  // namespace

CMainFrame* CGameApp::createMainFrame(bool messageBox, const FrontEndMaker& makeFrontEnd, bool mayResume)
{
    auto* frame = new CMainFrame(commandLine_, this, makeFrontEnd, mayResume);
    if (frame->LoadFrame()) {
        // The program's icon also stands for it in boxes that have no parent window.
        setWindowIcon(frame->windowIcon());
        return frame;
    }
    // The frame fails to load only for want of the scene's context; asking again gives the first
    // answer.
    const QString reason = QString::fromStdString(createSceneContext().why());
    std::fprintf(stderr, "tevrin: %s\n", qPrintable(reason));
    // The off-screen platforms have nobody to read a box, and it would never be closed.
    const QString platform = platformName();
    if (messageBox && platform != QLatin1String("offscreen") && platform != QLatin1String("minimal"))
        QMessageBox::critical(nullptr, applicationName(),
                              tr("Tevrin cannot draw its board: %1").arg(reason));
    delete frame;
    return nullptr;
}

bool CGameApp::InitInstance()
{
    nameApplication();
    // A game file given to the program is played instead of the last run's play.
    CMainFrame* frame = createMainFrame(true, {}, gameFile_.empty());
    if (!frame)
        return false;
    // Closing the frame destroys it and its view; the program ends with its last window.
    frame->setAttribute(Qt::WA_DeleteOnClose);
    frame->showPlaced();
    // Without a window manager nobody else gives the new window the keyboard.
    frame->activateWindow();
    frame->view().setFocus();
    // The page on how to play never opens by itself, in front of the game; the status bar
    // points to it once, unless the first game has something to say of itself ("This game has
    // no solution").
    if (firstStartOfProfile() && frame->statusBar()->currentMessage().isEmpty())
        frame->view().showStatus(tr("New here? Help > How to play (F1)").toStdString());
    // A file given to the program, by a file manager say, becomes the list as Load makes it, and
    // its first unsolved game starts at once.
    if (!gameFile_.empty())
        frame->view().chooser().loadFile(gameFile_, false);
    return true;
}

int CGameApp::writeScreenshot(const std::string& file, double scale)
{
    nameApplication();
    CMainFrame* frame = createMainFrame(false, [](PlayScreen& screen, const DisplayOptions& options) {
        return std::make_unique<StillFrontEnd>(screen, options);
    }, false);
    if (!frame)
        return 1;
    if (!gameFile_.empty())
        frame->view().chooser().loadFile(gameFile_, false);
    const Outcome written = writePictureFile(frame->view().paintPicture(scale), file);
    delete frame;
    if (!written.ok()) {
        // The reason holds the file's name as it was given.
        std::fprintf(stderr, "tevrin: %s\n", terminalText(written.why()).c_str());
        return 1;
    }
    return 0;
}

// Help > About: the About box runs here, modally.
void CGameApp::OnAppAbout()
{
    CAboutDlg dialog;
    dialog.DoModal();
}

void CGameApp::OnHelpHowToPlay()
{
    CHowToPlayDlg dialog;
    dialog.DoModal();
}

// The main frame is the program's only window while a menu command can be chosen, so this
// closes it, and the program ends with it.
void CGameApp::OnAppExit() { closeAllWindows(); }

bool CGameApp::onCommand(int id)
{
    switch (id) {
    case ID_APP_ABOUT: OnAppAbout(); return true;
    case ID_HELP_HOW_TO_PLAY: OnHelpHowToPlay(); return true;
    case ID_APP_EXIT: OnAppExit(); return true;
    default: return false;
    }
}
