#include "app/game_app.h"

#include <QImage>
#include <QMessageBox>
#include <cstdio>

#include "app/app_names.h"
#include "app/main_frame.h"
#include "dialogs/about_dialog.h"
#include "platform/scene_context.h"
#include "res/menus.h"

CGameApp::CGameApp(int& argc, char** argv, std::string commandLine)
    : QApplication(argc, argv), commandLine_(std::move(commandLine))
{
}

CMainFrame* CGameApp::createMainFrame(bool messageBox)
{
    auto* frame = new CMainFrame(commandLine_, this);
    if (frame->LoadFrame()) {
        // The program's icon also stands for it in boxes that have no parent window.
        setWindowIcon(frame->windowIcon());
        return frame;
    }
    const QString reason = QString::fromStdString(sceneContextError());
    std::fprintf(stderr, "tevrin: %s\n", qPrintable(reason));
    // The off-screen platforms have nobody to read a box, and it would never be closed.
    const QString platform = platformName();
    if (messageBox && platform != QLatin1String("offscreen") && platform != QLatin1String("minimal"))
        QMessageBox::critical(nullptr, applicationName(),
                              QStringLiteral("Tevrin cannot draw its board: %1").arg(reason));
    delete frame;
    return nullptr;
}

bool CGameApp::InitInstance()
{
    nameApplication();
    CMainFrame* frame = createMainFrame(true);
    if (!frame)
        return false;
    // Closing the frame destroys it and its view; the program ends with its last window.
    frame->setAttribute(Qt::WA_DeleteOnClose);
    frame->show();
    frame->view().setFocus();
    return true;
}

int CGameApp::writeScreenshot(const QString& file)
{
    nameApplication();
    CMainFrame* frame = createMainFrame(false);
    if (!frame)
        return 1;
    const bool saved = frame->view().paintPicture().save(file, "PNG");
    delete frame;
    if (!saved) {
        std::fprintf(stderr, "tevrin: cannot write the picture to %s\n", qPrintable(file));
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

// The main frame is the program's only window while a menu command can be chosen, so this
// closes it, and the program ends with it.
void CGameApp::OnAppExit() { closeAllWindows(); }

bool CGameApp::onCommand(int id)
{
    switch (id) {
    case ID_APP_ABOUT: OnAppAbout(); return true;
    case ID_APP_EXIT: OnAppExit(); return true;
    default: return false;
    }
}
