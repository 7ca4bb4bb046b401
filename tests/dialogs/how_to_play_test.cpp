#include <gtest/gtest.h>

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

}  // namespace
