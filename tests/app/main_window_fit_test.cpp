// The main window in every language: the menu bar, every menu with all its items, and the status
// bar with the progress label beside a long message.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTest>
#include <QTranslator>

#include "app/status_message.h"
#include "tests/app/window_fixture.h"
#include "tests/dialogs/fit_check.h"

namespace {

// A game without solution: the progress label reads "Moves 0 · No solution".
constexpr const char* corridorLine = "3000102020100" "5000 Corridor";

class MainWindowFitTest : public WindowTest, public ::testing::WithParamInterface<FitLanguage> {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        translator_ = makeTranslator(GetParam());
        if (!GetParam().qmFile.empty()) {
            ASSERT_NE(translator_, nullptr) << "cannot load " << GetParam().qmFile;
        }
        if (translator_)
            QCoreApplication::installTranslator(translator_.get());
    }
    void TearDown() override
    {
        WindowTest::TearDown();
        if (translator_)
            QCoreApplication::removeTranslator(translator_.get());
    }

    QLabel* progressLabel() const { return frame->statusBar()->findChild<QLabel*>(QStringLiteral("progress")); }

    void report(const std::vector<QString>& problems, const char* where)
    {
        for (const QString& problem : problems)
            ADD_FAILURE() << GetParam().name << ", " << where << ": " << problem.toStdString();
    }

private:
    std::unique_ptr<QTranslator> translator_;
};

TEST_P(MainWindowFitTest, TheWindowAndEveryMenuFit)
{
    makeFrame(corridorLine);
    showActive();
    report(textFitProblems(*frame), "main window");
    for (QAction* title : frame->menuBar()->actions()) {
        QMenu* menu = title->menu();
        if (!menu)
            continue;
        menu->popup(frame->mapToGlobal(QPoint(0, 0)));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
        report(menuFitProblems(*menu), "menu");
        menu->hide();
    }
}

// The message is elided short of the progress label, which keeps its whole text; the whole
// message stays in the bar's tooltip.
TEST_P(MainWindowFitTest, ALongStatusMessageStopsShortOfTheProgressLabel)
{
    makeFrame(corridorLine);
    showActive();
    const QString progress = progressLabel()->text();
    const QString message = QCoreApplication::translate("StatusBar", "No way to the goal from here: undo or restart") +
                            QStringLiteral(" \u2014 ") + QCoreApplication::translate("StatusBar", "This game has no solution");
    emit view().statusMessage(message);
    QStatusBar& bar = *frame->statusBar();
    const QString shown = bar.currentMessage();
    const int right = StatusMessage::messageLeft + bar.fontMetrics().horizontalAdvance(shown);
    EXPECT_LT(right, progressLabel()->mapTo(&bar, QPoint(0, 0)).x()) << GetParam().name << ": \"" << shown.toStdString() << "\" runs into \""
                                           << progress.toStdString() << "\"";
    EXPECT_TRUE(shown.endsWith(u'\u2026')) << shown.toStdString();
    EXPECT_EQ(bar.toolTip(), message);
    // A screen reader reads the whole message, not what fits.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&bar)->text(QAccessible::Name), message);
    EXPECT_EQ(progressLabel()->text(), progress);
    report(textFitProblems(*frame), "status bar");
}

INSTANTIATE_TEST_SUITE_P(Languages, MainWindowFitTest, ::testing::ValuesIn(fitLanguages(TEVRIN_TRANSLATIONS_DIR)),
                         [](const ::testing::TestParamInfo<FitLanguage>& language) { return language.param.name; });

}  // namespace
