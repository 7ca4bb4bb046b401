#pragma once
// A main frame of the game with its view, built as the start-up builds it, on a profile of its
// own and a clock that the test sets.

#include <QString>
#include <QTimer>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/main_frame.h"
#include "tests/support/temp_profile.h"

// The open 3 x 3 field: balls on the diagonal (0,0) (1,1) (2,2), slots reversed.
inline constexpr const char* openFieldLine = "3001122221100fbe5 Open field";

class WindowTest : public TempProfileTest {
public:
    std::int64_t now = 1'700'000'000;  // UTC seconds that the front end's clock returns
    std::vector<QString> opened;       // web addresses handed to the browser

protected:
    void SetUp() override;
    void TearDown() override;

    // The frame with the given command line, its window built (not shown); with `mayResume`
    // it brings back the play the last frame of the test kept, as a start of the program does.
    CMainFrame& makeFrame(const std::string& commandLine = {}, bool mayResume = false);
    CGameView& view() { return frame->view(); }
    // The desktop's front end with the test's clock, browser and profile.
    FrontEndMaker testFrontEnd();

    void ticks(int count);
    // Runs the event loop until the play's work off the window's thread (a file read, a hint)
    // has ended and what it left was done; fails the test after ten seconds.
    void waitForWork();
    // Shows the frame and waits until it is the active window, as the shortcuts need.
    void showActive();

    // The titles of the modal dialogs that opened (the win, About, ...), in order. Each one is
    // cancelled as soon as its own event loop runs, so no test waits for a key.
    std::vector<QString> dialogs;
    std::unique_ptr<CMainFrame> frame;

private:
    QTimer dialogCloser_;
};
