/*
 * Checks the About box both as a widget that is only constructed and as a running modal dialog.
 * The first tests read texts, geometry and icon from its child widgets without showing it. The
 * last ones hand whenModal an action and then call DoModal, whose return value tells how the
 * dialog was ended.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QTest>

#include "dialogs/about_dialog.h"
#include "dialogs/dialog_templates.h"
#include "platform/dialog_units.h"
#include "tests/dialogs/modal.h"

namespace {

// Labels without text are left out, such as one that shows a pixmap; the rest keep the order in
// which findChildren lists them, and the test below compares that order too.
QStringList labelTexts(const QDialog& dialog)
{
    QStringList texts;
    for (const QLabel* label : dialog.findChildren<QLabel*>())
        if (!label->text().isEmpty())
            texts << label->text();
    return texts;
}

TEST(AboutDialog, ShowsTheProgramAndItsTwoTexts)
{
    CAboutDlg dialog;
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("About"));
    EXPECT_EQ(labelTexts(dialog), (QStringList{QStringLiteral("Tevrin v.1.1"),
                                               QStringLiteral("Roll the color balls\ninto the corresponding slots!"),
                                               QStringLiteral("Please visit the program's homepage\nfor the latest updates.")}));
}

TEST(AboutDialog, IsLaidOutInDialogUnits)
{
    CAboutDlg dialog;
    // The units come from the dialog's own font, so the expected pixels follow whatever font the
    // machine has.
    const DialogBaseUnits units = dialogBaseUnits(dialog.font());
    EXPECT_EQ(dialog.size(), QSize(dialogUnitsToPixelsX(units, 141), dialogUnitsToPixelsY(units, 90)));
    const auto buttons = dialog.findChildren<QPushButton*>();
    ASSERT_EQ(buttons.size(), 1);
    EXPECT_EQ(buttons[0]->text(), QStringLiteral("OK"));
    EXPECT_TRUE(buttons[0]->isDefault());
    // In dialog units the button ends at 45 + 50 = 95 of 141 across and 69 + 14 = 83 of 90 down.
    EXPECT_EQ(buttons[0]->geometry(), dialogRectToPixels(units, 45, 69, 50, 14));
    // Every control inside the box.
    for (const QWidget* child : dialog.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        EXPECT_TRUE(dialog.rect().contains(child->geometry())) << child->metaObject()->className();
}

TEST(AboutDialog, ShowsTheApplicationsIcon)
{
    QPixmap icon(32, 32);
    icon.fill(Qt::red);
    QApplication::setWindowIcon(QIcon(icon));
    CAboutDlg dialog;
    // Reset at once so that later tests don't see the red icon; the dialog must therefore have
    // taken it while being constructed.
    QApplication::setWindowIcon(QIcon());
    bool found = false;
    for (const QLabel* label : dialog.findChildren<QLabel*>())
        if (!label->pixmap().isNull()) {
            found = true;
            EXPECT_EQ(label->pixmap().toImage().pixel(5, 5), qRgb(255, 0, 0));
        }
    // Without this the test would pass when no label has a pixmap, as the loop would then check
    // nothing.
    EXPECT_TRUE(found);
}

TEST(AboutDialog, EveryTextFitsItsControl)
{
    CAboutDlg dialog;
    for (const QLabel* label : dialog.findChildren<QLabel*>()) {
        if (label->text().isEmpty())
            continue;
        // The rectangle is far larger than any of the texts, so lines break only at their own
        // newlines and the result is the room the text really needs.
        const QRect needed = label->fontMetrics().boundingRect(QRect(QPoint(0, 0), QSize(10000, 10000)),
                                                               Qt::AlignLeft | Qt::AlignTop, label->text());
        EXPECT_LE(needed.width(), label->width()) << label->text().toStdString();
        EXPECT_LE(needed.height(), label->height()) << label->text().toStdString();
    }
}

class AboutDialogKeyTest : public ::testing::TestWithParam<std::pair<Qt::Key, int>> {};

TEST_P(AboutDialogKeyTest, EndsTheModalRun)
{
    CAboutDlg dialog;
    const Qt::Key key = GetParam().first;
    // Has to be set up before DoModal, which returns only once the dialog has ended.
    whenModal([key](QWidget* modal) { QTest::keyClick(modal, key); });
    EXPECT_EQ(dialog.DoModal(), GetParam().second);
}

INSTANTIATE_TEST_SUITE_P(Keys, AboutDialogKeyTest,
                         ::testing::Values(std::pair{Qt::Key_Return, int(QDialog::Accepted)},
                                           std::pair{Qt::Key_Escape, int(QDialog::Rejected)}));

TEST(AboutDialog, TheOkButtonEndsIt)
{
    CAboutDlg dialog;
    whenModal([](QWidget* modal) { QTest::mouseClick(modal->findChild<QPushButton*>(), Qt::LeftButton); });
    EXPECT_EQ(dialog.DoModal(), int(QDialog::Accepted));
}

}  // namespace
