#pragma once
// Game > Level sets: every set the game knows (library/level_sets.h), one row each with its
// title, author, board size and the player's progress ("12 of 30 solved, 5 optimal", a bar
// drawn for it). The rows are read on a thread of the dialog's own, one set after the other,
// each row filling in as its figures come, so that no file slows the dialog; a set that cannot
// be chosen says why and cannot be chosen.

#include <QDialog>
#include <cstddef>
#include <functional>
#include <optional>
#include <thread>
#include <vector>

#include "core/work_progress.h"
#include "dialogs/level_set_row.h"
#include "library/level_sets.h"

class QListWidget;
class QPushButton;
class QWidget;

// How one row's figures are found: summarizeLevelSet in the game, a fake in tests. Runs on the
// dialog's thread; `progress` is cancelled when the dialog closes.
using LevelSetSummarizer = std::function<LevelSetSummary(const LevelSetEntry&, WorkProgress& progress)>;

// Shows the dialog over `entries`, `current` (when it is one) selected: the index of the set
// chosen, or none when the player cancelled.
std::optional<std::size_t> chooseLevelSet(QWidget* parent, const std::vector<LevelSetEntry>& entries,
                                          const LevelSetSummarizer& summarize, std::optional<std::size_t> current);

// The dialog of chooseLevelSet. Its rows are read from the moment it is made: a thread of its
// own hands each set to the summarizer in turn and posts what it gives to the dialog's thread,
// where the row fills in. However the dialog ends (or is destroyed) the reading is cancelled and
// its thread joined before it returns. It ends accepted with Enter, OK or a double click on a
// set that is not known to be unusable, rejected with Esc, Cancel or the close box.
class CLevelSetsDlg : public QDialog {
    Q_OBJECT

public:
    // Without a parent the dialog belongs to the main window, over which it is centred.
    CLevelSetsDlg(std::vector<LevelSetEntry> entries, LevelSetSummarizer summarize, std::optional<std::size_t> current,
                  QWidget* parent = nullptr);
    ~CLevelSetsDlg() override;

    // The modal run; the main frame's timer keeps ticking meanwhile.
    int DoModal() { return exec(); }
    // The set the selection stands on; none in an empty list.
    std::optional<std::size_t> selected() const;
    // Every row has its figures.
    bool readingDone() const { return m_rowsRead == m_entries.size(); }

protected:
    void done(int result) override;

private:
    // Tests read what each row shows (tests/dialogs/dialog_test_access.h).
    friend struct LevelSetsDlgTestAccess;

    void OnSummary(std::size_t index, const LevelSetSummary& summary);
    void OnSelectionChanged();
    void OnDoubleClicked(std::size_t index);
    bool canChoose(std::size_t index) const;
    void setRow(std::size_t index, LevelSetRowTexts texts);
    // Cancels the reading and waits for its thread, which then ends within the summarizer's
    // next look at the cancellation.
    void stopReading();

    std::vector<LevelSetEntry> m_entries;
    std::vector<LevelSetRowTexts> m_rows;  // what each row shows, by index
    std::size_t m_rowsRead = 0;
    QListWidget* m_list = nullptr;
    QPushButton* m_ok = nullptr;
    WorkProgress m_progress;  // cancelled when the dialog ends
    std::thread m_reader;
};
