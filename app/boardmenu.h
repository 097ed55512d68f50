// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The board's menu, opened by a right click anywhere on the board (at the pointer), the Menu key
// or Shift+F10 (at the board's middle). Each item that stands for a control or a key posts the
// very form event that control or key would, on the form engine's queue, in the order of
// events; the others (the theme, the dialogs) change nothing in the game. The menu pops up
// without an event loop of its own, so the game's clock and the computer's turn go on while it
// is open. Each action has a stable name (its object name): new-game, level-1 to level-9,
// theme-classic, theme-modern, theme-high-contrast, soundfont, midi-port-builtin and
// midi-port-CLIENT:PORT, statistics, shortcuts, help, about, quit.
#pragma once

#include <QPointer>

#include <functional>
#include <future>
#include <memory>
#include <string>
#include <vector>

class QAction;
class QMenu;
class frmTavix;

namespace art {
struct Theme;
}
namespace midi {
struct OutputChoice;
}
namespace forms {
struct FormEvent;
}
namespace window {
class FormWindow;
}

namespace app {

class Dialogs;

class BoardMenu {
public:
    // `theme` is the theme the board shows and `sound` what plays its notes; a theme or a sound
    // chosen here is kept in `settingsFile`, and `sound` follows the choice.
    BoardMenu(frmTavix &board, window::FormWindow &window, Dialogs &dialogs, const art::Theme &theme,
        midi::OutputChoice &sound, std::string settingsFile);
    ~BoardMenu();
    BoardMenu(const BoardMenu &) = delete;
    BoardMenu &operator=(const BoardMenu &) = delete;

    // Opens the menu with its top left corner at `global` (screen coordinates), at once.
    void popup(QPoint global);
    QMenu &menu() { return *m_menu; }
    // The item of that stable name, or null.
    QAction *action(const QString &name) const;
    // Chooses the item of that name as the player would; false when there is none.
    bool trigger(const QString &name);

    // A key the window's owner serves itself (the menu, help); false for the board's keys.
    bool ownKey(const forms::FormEvent &key);

    // Shows the theme on the board at once and keeps it; a theme it cannot keep says why.
    void chooseTheme(const art::Theme &theme);
    // Plays the notes through `choice` once it has opened, and keeps it; a choice that cannot
    // play says why in a dialog and leaves the sound as it was. It opens on a thread of its own
    // (a soundfont takes a while to load), so the board's clock goes on meanwhile; what opened is
    // taken on this thread from Qt's events, where no board handler runs. A later choice made
    // while one is opening comes after it: only the latest one is played.
    void chooseSound(const midi::OutputChoice &choice);
    // Whether a choice is still opening.
    bool soundOpening() const { return m_opening > 0; }

private:
    void build();
    void refreshChecks();
    void fillPorts(QMenu &ports);
    void askForSoundFont();
    void warn(const QString &title, const QString &text, const std::string &why);
    struct OpenedSound;
    void takeSound(const midi::OutputChoice &choice, unsigned generation, OpenedSound &opened);

    frmTavix &m_board;
    window::FormWindow &m_window;
    Dialogs &m_dialogs;
    const art::Theme *m_theme;
    midi::OutputChoice &m_sound;
    std::string m_soundFont; // the synthesizer's soundfont while a port plays (empty: the system's)
    std::string m_settingsFile;
    std::unique_ptr<QMenu> m_menu;
    // The sound choices opening, and the receiver of their results: destroyed (with the results
    // not yet taken) only after every one has ended.
    std::vector<std::future<void>> m_openers;
    std::unique_ptr<QObject> m_receiver;
    unsigned m_generation = 0; // of the latest choice
    int m_opening = 0;
};

} // namespace app
