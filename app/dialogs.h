// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The board's dialogs: How to play, Keyboard shortcuts, Statistics and About. Ordinary titled
// windows in the desktop's style, closed by Escape, never modal: the game goes on beside them,
// and none runs an event loop of its own (each is shown and returns at once).
#pragma once

#include <QPointer>

#include <functional>
#include <string>

class QDialog;
class QWidget;

namespace midi {
struct OutputChoice;
}

namespace app {

class Statistics;

class Dialogs {
public:
    // `soundInUse` says, when About opens, what the notes are played with.
    Dialogs(QWidget *board, Statistics &statistics, std::function<QString()> soundInUse);
    ~Dialogs();
    Dialogs(const Dialogs &) = delete;
    Dialogs &operator=(const Dialogs &) = delete;

    void showHowToPlay();
    void showShortcuts();
    void showStatistics();
    void showAbout();

private:
    void present(QPointer<QDialog> &dialog, const std::function<QDialog *()> &make);

    QWidget *m_board;
    Statistics &m_statistics;
    std::function<QString()> m_soundInUse;
    QPointer<QDialog> m_howToPlay, m_shortcuts, m_statisticsDialog, m_about;
};

// The keys of the board as rows of a table (keys, what they do), from the one key table.
QString keysTableHtml();

// What plays the notes, for About: the port, or the built-in synthesizer and its soundfont.
QString soundInUse(const midi::OutputChoice &choice);

} // namespace app
