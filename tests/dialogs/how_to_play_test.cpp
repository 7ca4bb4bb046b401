#include <gtest/gtest.h>

#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTextBrowser>

#include "dialogs/how_to_play_dialog.h"

namespace {

TEST(HowToPlay, ThePageCoversWhatANewPlayerNeeds)
{
    CHowToPlayDlg dialog;
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("How to play"));
    const auto* page = dialog.findChild<QTextBrowser*>();
    ASSERT_NE(page, nullptr);
    const QString text = page->toPlainText();
    // One row per thing a first-time player must learn.
    const char* topics[] = {"slot of its own colour", "rolls one cell", "has itself stopped", "Arrow keys",
                            "diagonals", "Ctrl+Z", "F5", "Hint", "clock", "best times", "not recorded",
                            "X-flip", "Black & white", "Marks (M)", ".config/Marloq/Tevrin.conf"};
    for (const char* topic : topics)
        EXPECT_TRUE(text.contains(QString::fromUtf8(topic))) << topic;
    EXPECT_TRUE(page->isReadOnly());
}

// The player may resize the page, never past the screen nor below its design, and its lines
// break at its width, whatever size it is given.
TEST(HowToPlay, ResizesWithinTheScreenAndWrapsToItsWidth)
{
    CHowToPlayDlg dialog;
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    const QRect screen = dialog.screen()->availableGeometry();
    const QSize least = howToPlayDesignedSize.boundedTo(dialog.maximumSize());
    EXPECT_EQ(dialog.size(), least) << "it opens at its designed size, or the screen's";
    auto* page = dialog.findChild<QTextBrowser*>();
    ASSERT_NE(page, nullptr);
    for (const QSize& asked : {QSize(10000, 10000), QSize(1, 1), QSize(screen.width(), 300), QSize(600, 10000)}) {
        dialog.resize(asked);
        QCoreApplication::processEvents();
        const std::string what = std::to_string(asked.width()) + " x " + std::to_string(asked.height());
        EXPECT_LE(dialog.frameGeometry().height(), screen.height()) << what;
        EXPECT_LE(dialog.frameGeometry().width(), screen.width()) << what;
        EXPECT_GE(dialog.width(), least.width()) << what;
        EXPECT_GE(dialog.height(), least.height()) << what;
        // Wrapped to the page's width: nothing to scroll sideways, and the text as wide as the page.
        EXPECT_EQ(page->horizontalScrollBar()->maximum(), 0) << what;
        EXPECT_EQ(static_cast<int>(page->document()->textWidth()), page->viewport()->width()) << what;
    }
}

}  // namespace
