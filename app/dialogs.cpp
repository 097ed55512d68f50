// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/dialogs.h"

#include "app/options.h"
#include "app/statistics.h"
#include "app/version.h"
#include "board/keytable.h"
#include "platform/midi/outputchoice.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFontInfo>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace app {
namespace {

// A dialog of the board: titled, with a Close button; Escape closes it too (QDialog's own).
QDialog *makeDialog(QWidget *board, const QString &title, QVBoxLayout *&layout)
{
    // Without WA_DeleteOnClose, closing only hides the dialog; present() relies on this to show
    // the same one again. The caller gets the layout through `layout` and fills it from top to
    // bottom.
    auto *dialog = new QDialog(board, Qt::Dialog);
    dialog->setWindowTitle(title);
    dialog->setModal(false);
    dialog->setAccessibleName(title);
    layout = new QVBoxLayout(dialog);
    return dialog;
}

// Called last, so that the buttons end up at the bottom. A caller with buttons of its own passes
// their box and Close joins them in one row. Close has the reject role, so a click runs
// QDialog::reject, as Escape does, and both end in the finished signal that present() listens to.
void addClose(QDialog *dialog, QVBoxLayout *layout, QDialogButtonBox *buttons = nullptr)
{
    if (!buttons) buttons = new QDialogButtonBox(dialog);
    QPushButton *close = buttons->addButton(QDialogButtonBox::Close);
    close->setDefault(true);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    layout->addWidget(buttons);
}

// The string is always read as HTML, so callers must escape whatever they insert that is not
// markup. The interaction flags let the player select the text and follow links by mouse or
// keyboard.
QLabel *text(QDialog *dialog, const QString &html)
{
    auto *label = new QLabel(html, dialog);
    label->setWordWrap(true);
    label->setTextFormat(Qt::RichText);
    label->setOpenExternalLinks(true);
    label->setTextInteractionFlags(Qt::TextBrowserInteraction);
    return label;
}

// An action's keys, named in the player's language as --help names them.
QString keysOf(keys::Action action)
{
    // Escaped because the result is placed inside HTML, where a key name containing < or & would
    // be read as markup.
    return QString::fromStdString(helpTerm(keys::namesOf(action, ", "))).toHtmlEscaped();
}

} // namespace

QString keysTableHtml()
{
    QString rows;
    for (const keys::Line &line : keys::lines()) {
        // Both values go into one arg() call, which replaces the places in a single pass: a %2
        // within a key's name would stay as it is. The description is translated first and escaped
        // afterwards, so the translation is looked up by the plain text.
        rows += QStringLiteral("<tr><td style=\"padding-right:12px\"><b>%1</b></td><td>%2</td></tr>")
                    .arg(QString::fromStdString(helpTerm(line.keys)).toHtmlEscaped(),
                        QCoreApplication::translate("Keys", line.does.c_str()).toHtmlEscaped());
    }
    return QStringLiteral("<table>") + rows + QStringLiteral("</table>");
}

// Returns HTML with the port or path already escaped, so it can be inserted into a rich text label
// as it is. A port is tested first and wins even when a soundfont is set as well.
QString soundInUse(const midi::OutputChoice &choice)
{
    if (!choice.midiPort.empty())
        return QCoreApplication::translate("Dialogs", "the ALSA sequencer port %1, with that device's own sounds.")
            .arg(QString::fromStdString(choice.midiPort).toHtmlEscaped());
    std::string file = choice.soundFont;
    // An empty name stands for the system's soundfont, so the default is looked up to show a real
    // path.
    if (file.empty()) {
        file = midi::defaultSoundFont();
    }
    // Kept unescaped for the file check below and escaped only where it enters the text. The check
    // compares canonical paths, so a symbolic link to Debian's file is recognised too; a file that
    // does not exist has an empty canonical path and gets no licence note.
    const QString path = QString::fromStdString(file);
    QString text = QCoreApplication::translate("Dialogs",
        "the built-in synthesizer (FluidSynth) with the soundfont %1. FluidSynth does not tell a "
        "soundfont's own name or licence; the package or the site it came from does.")
                       .arg(path.toHtmlEscaped());
    // Debian's own GM soundfont, which the package depends on, as its copyright file says.
    if (QFileInfo(path).canonicalFilePath() == QLatin1String("/usr/share/sounds/sf2/FluidR3_GM.sf2"))
        text += QLatin1Char(' ') +
            QCoreApplication::translate(
                "Dialogs", "This one is FluidR3 GM (Debian's fluid-soundfont-gm), under the MIT licence.");
    return text;
}

// Builds no dialog: each one is made when it is first asked for. `board` becomes their parent and
// gets the focus back when one closes.
Dialogs::Dialogs(QWidget *board, Statistics &statistics, std::function<QString()> soundInUse)
    : m_board(board), m_statistics(statistics), m_soundInUse(std::move(soundInUse))
{ }

Dialogs::~Dialogs()
{
    // The callback writes into the table and labels of the statistics dialog, so it must be gone
    // before that dialog is deleted.
    m_statistics.changed = nullptr;
    // A dialog that was never opened, or that went with its parent window, has a null QPointer,
    // and deleting null does nothing.
    for (QPointer<QDialog> *d : {&m_howToPlay, &m_shortcuts, &m_statisticsDialog, &m_about}) delete d->data();
}

// Makes the dialog on first use and shows the same one afterwards. `make` runs before this returns
// and is not stored. If the dialog has been deleted elsewhere, its QPointer is null and the next
// call builds a new one.
void Dialogs::present(QPointer<QDialog> &dialog, const std::function<QDialog *()> &make)
{
    if (!dialog) {
        dialog = make();
        // Closed, it hands the keys back to the board, which a window manager need not do for a
        // board kept off the taskbar.
        QObject::connect(dialog, &QDialog::finished, m_board, [board = m_board] {
            board->raise();
            board->activateWindow();
        });
    }
    // For a dialog that is already open, show() changes nothing and the next two calls bring it to
    // the front.
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
}

void Dialogs::showHowToPlay()
{
    present(m_howToPlay, [this] {
        QVBoxLayout *layout = nullptr;
        QDialog *d = makeDialog(m_board, QCoreApplication::translate("Dialogs", "How to play Tavix"), layout);
        // The keys come from the key table through keysOf(), so the rules name the same keys as
        // the table below them.
        const QString rules =
            QCoreApplication::translate("Dialogs",
                "<p>Press <b>Start</b> (the green jewel in the middle, or %1) to begin. The board lights a pad "
                "and plays its note: repeat it by pressing that pad with the left mouse button or its key.</p>"
                "<p>Every round the board plays the whole sequence again, longer by as many notes as the level "
                "says; repeat it all. <b>Level</b> (the blue jewel, or %2) sets how many: 1 to 9. "
                "<b>Power</b> (the red jewel, or %3) closes the board.</p>"
                "<p><b>A win</b>: repeat the eighth round. The pads light one by one to a quick rising tune that "
                "ends on the yellow pad.<br><b>A loss</b>: one wrong press. All four pads light together three "
                "times, each time with one low note.</p>"
                "<p>Press and drag on the black parts of the board to move it; during a game such a press counts "
                "as an entry, so move it between games. A right click opens the board's menu.</p>")
                .arg(keysOf(keys::Action::Start), keysOf(keys::Action::Level), keysOf(keys::Action::Power));
        layout->addWidget(text(d, rules));
        layout->addWidget(text(d,
            QStringLiteral("<p><b>%1</b></p>").arg(QCoreApplication::translate("Dialogs", "Keys")) + keysTableHtml()));
        // translate() needs a null-terminated string; the temporary std::string provides one and
        // lives until the call is over.
        layout->addWidget(text(d, QCoreApplication::translate("Keys", std::string(keys::placeNote()).c_str())));
        addClose(d, layout);
        return d;
    });
}

void Dialogs::showShortcuts()
{
    present(m_shortcuts, [this] {
        QVBoxLayout *layout = nullptr;
        QDialog *d = makeDialog(m_board, QCoreApplication::translate("Dialogs", "Keyboard shortcuts"), layout);
        layout->addWidget(text(d, keysTableHtml()));
        layout->addWidget(text(d, QCoreApplication::translate("Keys", std::string(keys::placeNote()).c_str())));
        addClose(d, layout);
        return d;
    });
}

void Dialogs::showStatistics()
{
    present(m_statisticsDialog, [this] {
        QVBoxLayout *layout = nullptr;
        QDialog *d = makeDialog(m_board, QCoreApplication::translate("Dialogs", "Statistics"), layout);
        // One row per level and two groups of three columns: played, won and longest round since
        // the start, then the same three over all time. The header labels must keep the order in
        // which `fill` writes the values.
        auto *table = new QTableWidget(9, 6, d);
        table->setHorizontalHeaderLabels({QCoreApplication::translate("Dialogs", "Played\nsince the start"),
            QCoreApplication::translate("Dialogs", "Won\nsince the start"),
            QCoreApplication::translate("Dialogs", "Longest round\nsince the start"),
            QCoreApplication::translate("Dialogs", "Played\nall time"),
            QCoreApplication::translate("Dialogs", "Won\nall time"),
            QCoreApplication::translate("Dialogs", "Longest round\nall time")});
        QStringList levels;
        for (int level = 1; level <= 9; ++level)
            levels << QCoreApplication::translate("Dialogs", "Level %1").arg(level);
        table->setVerticalHeaderLabels(levels);
        table->setEditTriggers(QAbstractItemView::NoEditTriggers);
        table->setSelectionMode(QAbstractItemView::NoSelection);
        table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
        table->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
        table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        table->setAccessibleName(
            QCoreApplication::translate("Dialogs", "Games per level, since the board started and over all time"));
        auto *heading = new QLabel(d);
        heading->setWordWrap(true);
        auto *problem = new QLabel(d);
        problem->setWordWrap(true);
        // Runs once below and again whenever the statistics call `changed`. It captures bare
        // pointers to widgets of this dialog, which is why the destructor clears the callback
        // first.
        const auto fill = [this, table, heading, problem] {
            for (int which = 0; which < 2; ++which) {
                const Counts &counts = which == 0 ? m_statistics.sinceStart() : m_statistics.allTime();
                for (int level = 0; level < 9; ++level) {
                    // Index 0 holds level 1, matching the row labels, which count from 1.
                    const LevelCounts &c = counts[static_cast<std::size_t>(level)];
                    const int values[] = {c.played, c.won, c.longestRound};
                    for (int i = 0; i < 3; ++i) {
                        auto *item = new QTableWidgetItem(QString::number(values[i]));
                        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
                        // The column is the group times three plus the value's place: wins over
                        // all time are 1 * 3 + 1 = 4, the fifth column. setItem() takes ownership
                        // and deletes the item that was in the cell, so refilling does not pile up
                        // items.
                        table->setItem(level, which * 3 + i, item);
                    }
                }
            }
            table->resizeColumnsToContents();
            const int frame = 2 * table->frameWidth();
            // With both scroll bars off, a cell outside the view could not be reached. The minimum
            // size is therefore the row labels plus all columns, and the column labels plus all
            // rows, with the frame counted on both sides. It follows the column resize above,
            // whose widths it uses.
            table->setMinimumSize(
                table->verticalHeader()->sizeHint().width() + table->horizontalHeader()->length() + frame,
                table->horizontalHeader()->sizeHint().height() + table->verticalHeader()->length() + frame);
            heading->setText(QCoreApplication::translate("Dialogs",
                "Games per level since the board started and over all time. The longest round "
                "is the most notes you repeated in one round."));
            problem->setText(m_statistics.problem().empty()
                    ? QString()
                    : QCoreApplication::translate("Dialogs", "All time is not kept: %1.")
                          .arg(QString::fromStdString(m_statistics.problem())));
            // Hidden when there is nothing to report, so the layout leaves no empty line under the
            // table.
            problem->setVisible(!m_statistics.problem().empty());
        };
        fill();
        // Set after the first fill and left in place when the dialog is closed, since a hidden
        // dialog still exists; its figures are up to date when it is shown again.
        m_statistics.changed = fill;
        layout->addWidget(heading);
        layout->addWidget(table);
        layout->addWidget(problem);
        auto *buttons = new QDialogButtonBox(d);
        // The reset role neither accepts nor rejects, so the dialog stays open after a click.
        QPushButton *reset =
            buttons->addButton(QCoreApplication::translate("Dialogs", "Reset"), QDialogButtonBox::ResetRole);
        reset->setAccessibleDescription(
            QCoreApplication::translate("Dialogs", "Forgets every game, since the start and over all time"));
        QObject::connect(reset, &QPushButton::clicked, [this] { m_statistics.reset(); });
        addClose(d, layout, buttons);
        return d;
    });
}

void Dialogs::showAbout()
{
    if (m_about) m_about->deleteLater(); // what it says of the sound may have changed
    // deleteLater() deletes only once control is back in the event loop, so until then the pointer
    // would still be set and present() would show the old dialog. Cleared here, it makes present()
    // build a new one.
    m_about = nullptr;
    present(m_about, [this] {
        QVBoxLayout *layout = nullptr;
        QDialog *d = makeDialog(m_board, QCoreApplication::translate("Dialogs", "About Tavix"), layout);
        // All seven values go in with one arg() call, so a % in a soundfont's path is not taken
        // for a place to fill. The sound text is already HTML and is not escaped again. The two
        // font families are asked of QFontInfo, which gives the font the system really uses for a
        // requested name.
        const QString html =
            QCoreApplication::translate("Dialogs",
                "<h2>Tavix %1</h2>"
                "<p>A memory game: repeat the notes the board plays, a longer sequence every round.</p>"
                "<p>Copyright © %2 The Tavix developers.<br>Tavix is free software under the "
                "<a href=\"https://www.gnu.org/licenses/gpl-3.0.html\">GNU General Public License, version 3 or "
                "later</a>; it comes with no warranty.</p>"
                "<p><b>Sound:</b> %3</p>"
                "<p><b>Fonts:</b> the classic board's captions are set in Comic Neue, the modern and high-contrast "
                "boards' in Inter, both under the SIL Open Font License 1.1, from the system's fonts (here: %4 "
                "and %5).</p>"
                "<p><a href=\"%6\">Home page</a> · <a href=\"%7\">Report a bug</a></p>")
                .arg(QStringLiteral(TAVIX_VERSION), QStringLiteral(TAVIX_COPYRIGHT_YEARS), m_soundInUse(),
                    QFontInfo(QFont(QStringLiteral("Comic Sans MS"))).family().toHtmlEscaped(),
                    QFontInfo(QFont(QStringLiteral("Inter"))).family().toHtmlEscaped(), QStringLiteral(TAVIX_HOMEPAGE),
                    QStringLiteral(TAVIX_BUG_URL));
        layout->addWidget(text(d, html));
        addClose(d, layout);
        return d;
    });
}

} // namespace app
