/*
 * Describes the painted grid of games to Qt's accessibility as a tree: the dialog, the grid in it,
 * and an item per game. The interfaces copy almost no state; they read the selection, the rows
 * shown and the verdicts from the dialog at each call, through SelectGameAccessibility. Grid and
 * items are made on first request and registered with Qt; the dialog's interface deletes the grid,
 * and the grid its items. The factory must be installed before Qt first asks for the dialog's
 * interface, or announceSelectedGame() finds one of another type and does nothing.
 */
#include "dialogs/select_game_accessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QWindow>
#include <algorithm>
#include <map>

#include "dialogs/select_game_dialog.h"
#include "dialogs/thumbnail_words.h"

// The dialog's state as its interfaces read it; the program itself needs only selected().
struct SelectGameAccessibility {
    static const SelectGameNavigation& navigation(const CSelectGameDlg& dialog) { return dialog.m_navigation; }
    static int gameCount(const CSelectGameDlg& dialog) { return dialog.gameCount(); }
    // The index is not checked here; ThumbnailAccessible::text() tests isValid() before it asks.
    static const Game& game(const CSelectGameDlg& dialog, int index)
    {
        return *dialog.m_games[static_cast<std::size_t>(index)];
    }
    static bool noSolution(const CSelectGameDlg& dialog, int index)
    {
        return dialog.m_verdicts.of(static_cast<std::size_t>(index)) == Solvability::Unsolvable;
    }
};

namespace {

using Access = SelectGameAccessibility;

// The games shown: from the top row's first, at most a page, never past the offered games.
int firstShown(const CSelectGameDlg& dialog) { return Access::navigation(dialog).firstShown(); }
// With 30 games offered, a page of 12 and game 24 shown first, 30 - 24 = 6 are shown. The clamp
// gives 0 when the first one shown lies past the end.
int shownCount(const CSelectGameDlg& dialog)
{
    const int end = std::min(Access::navigation(dialog).itemCount(), Access::gameCount(dialog));
    return std::clamp(end - firstShown(dialog), 0, Access::navigation(dialog).shape().page());
}

class GameGridAccessible;

// One game of the list; it keeps its game whichever cell shows it.
class ThumbnailAccessible : public QAccessibleInterface {
public:
    ThumbnailAccessible(GameGridAccessible& grid, int game) : grid_(grid), game_(game) {}

    bool isValid() const override;
    // A painted cell has no QObject behind it, so Qt knows the item by its registered id alone.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text kind) const override;
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override;

private:
    // Outlives the item, which the grid's destructor deletes.
    GameGridAccessible& grid_;
    int game_;
};

// The grid of thumbnails. Its items are made as they are first asked for and registered with
// Qt, which hands them to screen readers by id; they go with the grid.
class GameGridAccessible : public QAccessibleInterface {
public:
    GameGridAccessible(CSelectGameDlg& dialog, QAccessibleInterface& dialogInterface)
        : dialog_(dialog), dialogInterface_(dialogInterface)
    {
    }
    ~GameGridAccessible() override
    {
        // Deleting by id also takes the item out of Qt's registry, so an id still held elsewhere
        // no longer leads to it.
        for (const auto& [game, id] : items_)
            QAccessible::deleteAccessibleInterface(id);
    }

    CSelectGameDlg& dialog() const { return dialog_; }
    // Bounded by the whole list and not by the page, so a game scrolled out of view keeps its
    // item. There is one interface per game, which indexOfChild() relies on when it compares
    // pointers.
    QAccessibleInterface* item(int game) const
    {
        if (game < 0 || game >= Access::gameCount(dialog_))
            return nullptr;
        const auto found = items_.find(game);
        if (found != items_.end())
            return QAccessible::accessibleInterface(found->second);
        // The const_cast is needed because Qt's queries are const while the item's parent() must
        // hand out a non-const grid.
        auto* made = new ThumbnailAccessible(const_cast<GameGridAccessible&>(*this), game);
        items_[game] = QAccessible::registerAccessibleInterface(made);
        return made;
    }
    // The selection's item when it is not the one last announced, else null.
    QAccessibleInterface* newlySelected()
    {
        // Remembers what it returns, so a second call for the same selection gives null and the
        // caller has to send the events. While no game is shown nothing is remembered, and the
        // selection still counts as new later.
        const int selected = Access::navigation(dialog_).selected();
        if (selected == announced_ || shownCount(dialog_) == 0)
            return nullptr;
        announced_ = selected;
        return item(selected);
    }

    bool isValid() const override { return true; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return dialogInterface_.window(); }
    QAccessibleInterface* parent() const override { return &dialogInterface_; }
    QAccessibleInterface* child(int index) const override
    {
        // Children are numbered by cell, not by game: with game 8 shown first, child 2 is game 10.
        return index >= 0 && index < shownCount(dialog_) ? item(firstShown(dialog_) + index) : nullptr;
    }
    int childCount() const override { return shownCount(dialog_); }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        // A game outside the page is not found and gives -1, although its item may still exist.
        for (int index = 0; index < childCount(); ++index)
            if (this->child(index) == child)
                return index;
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        // The point is in screen coordinates, as rect() is; a point in the margin around the cells
        // hits no item.
        for (int index = 0; index < childCount(); ++index)
            if (child(index)->rect().contains(x, y))
                return child(index);
        return nullptr;
    }
    QAccessibleInterface* focusChild() const override
    {
        // The keyboard focus is the dialog widget's own; the selected game's item stands for it.
        return dialog_.hasFocus() && shownCount(dialog_) > 0 ? item(Access::navigation(dialog_).selected())
                                                              : nullptr;
    }
    QString text(QAccessible::Text kind) const override
    {
        return kind == QAccessible::Name ? QCoreApplication::translate("CSelectGameDlg", "Games") : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override
    {
        // clientSize() leaves out the scroll bar, which is a separate child of the dialog.
        return QRect(dialog_.mapToGlobal(QPoint(0, 0)), dialog_.clientSize());
    }
    QAccessible::Role role() const override { return QAccessible::List; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.focusable = true;
        state.focused = dialog_.hasFocus();
        return state;
    }

private:
    CSelectGameDlg& dialog_;
    QAccessibleInterface& dialogInterface_;
    // Mutable because const queries such as child() add items on first request.
    mutable std::map<int, QAccessible::Id> items_;  // by game index
    // -1 is no game's index, so the first selection is announced even when it is game 0.
    int announced_ = -1;                             // the selection last announced
};

// Needs no test for negative numbers, since item() makes none for them.
bool ThumbnailAccessible::isValid() const { return game_ < Access::gameCount(grid_.dialog()); }

QWindow* ThumbnailAccessible::window() const { return grid_.window(); }

QAccessibleInterface* ThumbnailAccessible::parent() const { return &grid_; }

QString ThumbnailAccessible::text(QAccessible::Text kind) const
{
    if (kind != QAccessible::Name || !isValid())
        return {};
    return thumbnailAccessibleName(Access::game(grid_.dialog(), game_), Access::noSolution(grid_.dialog(), game_));
}

QRect ThumbnailAccessible::rect() const
{
    const CSelectGameDlg& dialog = grid_.dialog();
    // The cell follows the scrolling: game 10 is cell 2 while game 8 is shown first. Off the page
    // the rectangle is empty.
    const int cell = game_ - firstShown(dialog);
    if (cell < 0 || cell >= shownCount(dialog))
        return {};
    const CellCorner corner = cellCorner(Access::navigation(dialog).shape(), cell);
    return QRect(dialog.mapToGlobal(QPoint(corner.x, corner.y)), QSize(selectGameCellPixels, selectGameCellPixels));
}

QAccessible::State ThumbnailAccessible::state() const
{
    const CSelectGameDlg& dialog = grid_.dialog();
    QAccessible::State state;
    state.selectable = true;
    state.focusable = true;
    const bool selected = Access::navigation(dialog).selected() == game_;
    state.selected = selected;
    state.focused = selected && dialog.hasFocus();
    const int cell = game_ - firstShown(dialog);
    // Scrolling a game out of view marks its item invisible but leaves it valid, so a reader may
    // keep it.
    state.invisible = cell < 0 || cell >= shownCount(dialog);
    return state;
}

// The dialog: its child widgets (the scroll bar) after the grid.
class SelectGameDialogAccessible : public QAccessibleWidget {
public:
    explicit SelectGameDialogAccessible(CSelectGameDlg* dialog) : QAccessibleWidget(dialog, QAccessible::Dialog) {}
    ~SelectGameDialogAccessible() override
    {
        // An id of 0 means that the grid was never asked for and there is nothing to delete.
        if (gridId_)
            QAccessible::deleteAccessibleInterface(gridId_);
    }

    GameGridAccessible& grid() const
    {
        // The downcast of widget() holds because the factory makes this interface just for a
        // CSelectGameDlg.
        if (!gridId_) {
            grid_ = new GameGridAccessible(*static_cast<CSelectGameDlg*>(widget()),
                                           const_cast<SelectGameDialogAccessible&>(*this));
            gridId_ = QAccessible::registerAccessibleInterface(grid_);
        }
        return *grid_;
    }

    // The grid takes index 0 and moves the widget children up by one: the base class's child 0 is
    // child 1 here.
    int childCount() const override { return 1 + QAccessibleWidget::childCount(); }
    QAccessibleInterface* child(int index) const override
    {
        return index == 0 ? &grid() : QAccessibleWidget::child(index - 1);
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        if (child == &grid())
            return 0;
        const int index = QAccessibleWidget::indexOfChild(child);
        // Without the test, the base class's -1 for a stranger would become 0, the grid's index.
        return index < 0 ? -1 : index + 1;
    }
    QAccessibleInterface* focusChild() const override
    {
        // The grid is asked first, because the focus on the dialog itself means the selected game;
        // the base class answers for focus on a child widget.
        if (QAccessibleInterface* item = grid().focusChild())
            return item;
        return QAccessibleWidget::focusChild();
    }

private:
    mutable GameGridAccessible* grid_ = nullptr;
    mutable QAccessible::Id gridId_ = 0;
};

QAccessibleInterface* selectGameAccessible(const QString& className, QObject* object)
{
    // Qt calls the factory with the class names up the object's inheritance chain, and possibly
    // without an object. Null leaves the request to other factories.
    if (className == QLatin1String(CSelectGameDlg::staticMetaObject.className()) && object &&
        object->isWidgetType())
        return new SelectGameDialogAccessible(static_cast<CSelectGameDlg*>(object));
    return nullptr;
}

}  // namespace

// Runs for each dialog made; Qt ignores a factory that it already has.
void installSelectGameAccessibility() { QAccessible::installFactory(selectGameAccessible); }

bool announceSelectedGame(CSelectGameDlg& dialog)
{
    // The cast gives null both when there is no interface and when it is of another type.
    auto* dialogInterface = dynamic_cast<SelectGameDialogAccessible*>(QAccessible::queryAccessibleInterface(&dialog));
    if (!dialogInterface)
        return false;
    QAccessibleInterface* item = dialogInterface->grid().newlySelected();
    if (!item)
        return false;
    // Focus is left out while the keyboard is elsewhere, so that a screen reader is not drawn away
    // from there. The selection event is sent either way.
    if (dialog.hasFocus()) {
        // Built from the interface, as the item has no QObject; the event carries the id under
        // which the grid registered it.
        QAccessibleEvent focus(item, QAccessible::Focus);
        QAccessible::updateAccessibility(&focus);
    }
    QAccessibleEvent selection(item, QAccessible::Selection);
    QAccessible::updateAccessibility(&selection);
    return true;
}
