/*
 * Offers three board sizes and three difficulties as radio buttons and turns the checked pair into
 * a RandomGameChoice. A button's id in its group is its index, 0 to 2, into the tables below, so
 * the tables, the places and the groups must keep one order. The constructor builds the controls,
 * checks the initial pair and fills the difficulty texts; from then on a newly checked size makes
 * showRanges() write them again.
 */
#include "dialogs/new_random_game_dialog.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QPushButton>
#include <QRadioButton>

#include "dialogs/template_widgets.h"
#include "platform/dialog_units.h"

namespace {

constexpr int boardSizes[3] = {3, 5, 7};
constexpr Difficulty difficulties[3] = {Difficulty::Easy, Difficulty::Medium, Difficulty::Hard};
// Only marked for translation here; showRanges() looks them up with tr(), so the context must stay
// the class name.
const char* const difficultyTitles[3] = {QT_TRANSLATE_NOOP("CNewRandomGameDlg", "Easy"),
                                         QT_TRANSLATE_NOOP("CNewRandomGameDlg", "Medium"),
                                         QT_TRANSLATE_NOOP("CNewRandomGameDlg", "Hard")};

// The labels and the default button come from the table; the radio buttons and Cancel, which
// the table has no kind for, are placed below in the same dialog units.
constexpr DialogControl labelControls[] = {
    {IDC_STATIC, ControlKind::Static, 7, 7, 60, 8, QT_TRANSLATE_NOOP("DialogTemplate", "Board size:")},
    {IDC_STATIC, ControlKind::Static, 7, 35, 60, 8, QT_TRANSLATE_NOOP("DialogTemplate", "Difficulty:")},
    {IDC_STATIC, ControlKind::DefaultButton, 41, 95, 50, 14, QT_TRANSLATE_NOOP("DialogTemplate", "OK")},
};
const DialogTemplate dialogLayout{QT_TRANSLATE_NOOP("DialogTemplate", "New random game"), 152, 116, labelControls};

struct Place {
    int x, y, width, height;  // dialog units
};
// The sizes stand 42 units apart in one row. The difficulties take a row each and are 130 wide, to
// hold their move ranges.
constexpr Place sizePlaces[3] = {{14, 18, 36, 10}, {56, 18, 36, 10}, {98, 18, 36, 10}};
constexpr Place difficultyPlaces[3] = {{14, 46, 130, 10}, {14, 59, 130, 10}, {14, 72, 130, 10}};
constexpr Place cancelPlace{97, 95, 50, 14};

QString sizeText(int size) { return QStringLiteral("%1 \u00d7 %1").arg(size); }

// An unlisted size falls back to the middle entry: 4 gives index 1, which is 5 x 5. The
// constructor can therefore look up a button with the result unchecked.
int indexOfSize(int size)
{
    for (int i = 0; i < 3; ++i)
        if (boardSizes[i] == size)
            return i;
    return 1;
}

int indexOfDifficulty(Difficulty difficulty)
{
    for (int i = 0; i < 3; ++i)
        if (difficulties[i] == difficulty)
            return i;
    return 1;
}

}  // namespace

CNewRandomGameDlg::CNewRandomGameDlg(RandomGameChoice initial, QWidget* parent)
    : QDialog(parent ? parent : mainWindowOwner()), m_sizes(new QButtonGroup(this)), m_difficulties(new QButtonGroup(this))
{
    buildDialog(*this, dialogLayout);
    const DialogBaseUnits units = dialogBaseUnits(font());
    auto place = [&units](QWidget* widget, const Place& where) {
        widget->setGeometry(dialogRectToPixels(units, where.x, where.y, where.width, where.height));
    };
    for (int i = 0; i < 3; ++i) {
        auto* button = new QRadioButton(sizeText(boardSizes[i]), this);
        place(button, sizePlaces[i]);
        // The explicit id matters: ids that QButtonGroup hands out itself are negative, and
        // choice() would read them as nothing checked.
        m_sizes->addButton(button, i);
    }
    // Made without text, since the text depends on the checked size; the pointers are kept for
    // showRanges().
    for (int i = 0; i < 3; ++i) {
        difficultyButtons_[static_cast<std::size_t>(i)] = new QRadioButton(this);
        place(difficultyButtons_[static_cast<std::size_t>(i)], difficultyPlaces[i]);
        m_difficulties->addButton(difficultyButtons_[static_cast<std::size_t>(i)], i);
    }
    auto* cancel = new QPushButton(tr("Cancel"), this);
    place(cancel, cancelPlace);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    m_sizes->button(indexOfSize(initial.size))->setChecked(true);
    m_difficulties->button(indexOfDifficulty(initial.difficulty))->setChecked(true);
    // Needs the size button checked first, because it reads the size through choice().
    showRanges();
    // A change of size toggles two buttons, the old one off and the new one on; the test on
    // checked rewrites the texts once.
    connect(m_sizes, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        if (checked)
            showRanges();
    });
}

RandomGameChoice CNewRandomGameDlg::choice() const
{
    const int size = m_sizes->checkedId();
    const int difficulty = m_difficulties->checkedId();
    // checkedId() is -1 while no button is checked; index 1 then stands in, giving 5 and Medium.
    return {boardSizes[size < 0 ? 1 : size], difficulties[difficulty < 0 ? 1 : difficulty]};
}

void CNewRandomGameDlg::showRanges()
{
    const int size = choice().size;
    for (int i = 0; i < 3; ++i) {
        const MoveRange range = difficultyRange(size, difficulties[i]);
        difficultyButtons_[static_cast<std::size_t>(i)]->setText(
            //: A difficulty and its range of shortest-solution lengths: "Easy: 4 to 8 moves".
            tr("%1: %2 to %3 moves").arg(tr(difficultyTitles[i])).arg(range.least).arg(range.most));
    }
}
