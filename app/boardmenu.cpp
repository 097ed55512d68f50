// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/boardmenu.h"

#include "app/dialogs.h"
#include "app/options.h"
#include "app/settingswriter.h"
#include "app/soundchoice.h"
#include "board/art/theme.h"
#include "board/frmtavix.h"
#include "board/keytable.h"
#include "platform/midi/outputchoice.h"
#include "platform/window/formwindow.h"
#include "sound/modmidi.h"

#include <QActionGroup>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>

#include <chrono>
#include <iostream>

namespace app {
namespace {

// An item's text with its keys from the key table, shown as a menu shows shortcuts. No shortcut
// is set on the action: the keys reach the board as keys, in their turn.
QString withKeys(const QString &text, keys::Action action)
{
    // QMenu draws what follows the tab in its shortcut column, apart from the item's text.
    return text + QLatin1Char('\t') + QString::fromStdString(helpTerm(keys::namesOf(action, ", ")));
}

QString themeTitle(std::string_view name)
{
    if (name == "classic") return QCoreApplication::translate("BoardMenu", "Classic");
    if (name == "modern") return QCoreApplication::translate("BoardMenu", "Modern");
    if (name == "high-contrast") return QCoreApplication::translate("BoardMenu", "High contrast");
    // A theme that has no title above still gets a menu item, under its own name. The size is
    // passed along because a string_view need not end in a null character.
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

} // namespace

// The board, window, dialogs, theme and `sound` are kept by reference or pointer, so they must
// outlive this object. The menu is both a Qt child of the window and owned by m_menu: destroyed
// first, it leaves the window's children by itself, while a window destroyed first would delete it
// under m_menu.
BoardMenu::BoardMenu(frmTavix &board, window::FormWindow &window, Dialogs &dialogs, const art::Theme &theme,
    midi::OutputChoice &sound, std::string settingsFile)
    : m_board(board), m_window(window), m_dialogs(dialogs), m_theme(&theme), m_sound(sound),
      m_soundFont(sound.soundFont), m_settingsFile(std::move(settingsFile)), m_menu(std::make_unique<QMenu>(&window)),
      m_receiver(std::make_unique<QObject>())
{
    build();
    m_window.setOwnInput([this](QPoint at) { popup(at); }, [this](const forms::FormEvent &key) { return ownKey(key); });
}

BoardMenu::~BoardMenu()
{
    // Taken back before anything else goes, since both callbacks capture `this`. After the waits
    // below no thread can post to m_receiver any more, and the members then go in reverse order of
    // declaration: the receiver first, with the results still queued to it, then the finished
    // futures.
    m_window.setOwnInput(nullptr, nullptr);
    // A choice still opening ends first (its device, never taken, closes with its result).
    for (auto &opener : m_openers) opener.wait();
}

void BoardMenu::build()
{
    QMenu &menu = *m_menu;
    menu.setAccessibleName(QCoreApplication::translate("BoardMenu", "Tavix menu"));
    // The action is its own context object in the connection, so the handler goes when the menu
    // deletes the action. The name set here is what action() searches for.
    const auto item = [](QMenu &in, const char *name, const QString &text, auto &&triggered) {
        QAction *a = in.addAction(text);
        a->setObjectName(QString::fromLatin1(name));
        QObject::connect(a, &QAction::triggered, a, triggered);
        return a;
    };
    item(menu, "new-game", withKeys(QCoreApplication::translate("BoardMenu", "New game"), keys::Action::Start),
        [this] { m_window.activate(m_board.imgStart[0]); });

    QMenu *level = menu.addMenu(QCoreApplication::translate("BoardMenu", "Level"));
    level->setObjectName(QStringLiteral("level"));
    // A QActionGroup is exclusive unless told otherwise: checking one level unchecks the one
    // before it.
    auto *levels = new QActionGroup(level);
    for (int n = 1; n <= 9; ++n) {
        const std::string name = "level-" + std::to_string(n);
        QAction *a = item(*level, name.c_str(), QCoreApplication::translate("BoardMenu", "Level %1").arg(n), [this, n] {
            // The Level button as many times as it takes, as clicks of it would.
            const int presses = (n - m_board.Level + 9) % 9;
            // The button only steps forward, and the count goes round past 9. From level 7 to
            // level 2 it is (2 - 7 + 9) % 9 = 4 presses: 8, 9, 1, 2. Choosing the current level
            // gives 0 presses. The level is read when the item is triggered, not when the menu is
            // built.
            for (int i = 0; i < presses; ++i) m_window.activate(m_board.imgLevel[0]);
        });
        a->setCheckable(true);
        levels->addAction(a);
    }

    QMenu *theme = menu.addMenu(QCoreApplication::translate("BoardMenu", "Theme"));
    theme->setObjectName(QStringLiteral("theme"));
    auto *themes = new QActionGroup(theme);
    for (const art::Theme &t : art::themes()) {
        const std::string name = "theme-" + std::string(t.name);
        // `t` is captured by reference and chooseTheme() keeps its address, so the themes must
        // stay in place for as long as the menu exists.
        QAction *a = item(*theme, name.c_str(), themeTitle(t.name), [this, &t] { chooseTheme(t); });
        a->setCheckable(true);
        themes->addAction(a);
    }

    QMenu *sound = menu.addMenu(QCoreApplication::translate("BoardMenu", "Sound"));
    sound->setObjectName(QStringLiteral("sound"));
    item(*sound, "soundfont", QCoreApplication::translate("BoardMenu", "Soundfont…"), [this] { askForSoundFont(); });
    QMenu *ports = sound->addMenu(QCoreApplication::translate("BoardMenu", "MIDI port"));
    ports->setObjectName(QStringLiteral("midi-port"));
    // Listed only when the submenu opens: asking the sequencer loads ALSA's configuration, whose
    // hooks may connect to the sound server, which a board that nobody asks this of need not do.
    QObject::connect(ports, &QMenu::aboutToShow, ports, [this, ports] { fillPorts(*ports); });

    menu.addSeparator();
    item(menu, "statistics", QCoreApplication::translate("BoardMenu", "Statistics"),
        [this] { m_dialogs.showStatistics(); });
    item(menu, "shortcuts", QCoreApplication::translate("BoardMenu", "Keyboard shortcuts"),
        [this] { m_dialogs.showShortcuts(); });
    item(menu, "help", withKeys(QCoreApplication::translate("BoardMenu", "How to play"), keys::Action::Help),
        [this] { m_dialogs.showHowToPlay(); });
    item(menu, "about", QCoreApplication::translate("BoardMenu", "About Tavix"), [this] { m_dialogs.showAbout(); });
    menu.addSeparator();
    item(menu, "quit", withKeys(QCoreApplication::translate("BoardMenu", "Quit"), keys::Action::Power),
        [this] { m_window.activate(m_board.imgPower[0]); });
    // A click on a checkable item checks it whatever the board then does, and the level can change
    // without the menu, so the marks are set again from the real state at every opening.
    QObject::connect(&menu, &QMenu::aboutToShow, &menu, [this] { refreshChecks(); });
}

void BoardMenu::refreshChecks()
{
    for (int n = 1; n <= 9; ++n) {
        if (QAction *a = action(QStringLiteral("level-%1").arg(n))) a->setChecked(n == m_board.Level);
    }
    for (const art::Theme &t : art::themes()) {
        // Themes are compared by address, not by name: a copy of a theme given to the constructor
        // or to chooseTheme() would leave every theme item unchecked.
        if (QAction *a = action(QStringLiteral("theme-") + QString::fromUtf8(t.name.data(), qsizetype(t.name.size()))))
            a->setChecked(&t == m_theme);
    }
}

// findChild() searches the submenus too, so one flat set of names serves the whole menu. The MIDI
// port items exist only once their submenu has been opened, because fillPorts() makes them; before
// that their names give null.
QAction *BoardMenu::action(const QString &name) const { return m_menu->findChild<QAction *>(name); }

bool BoardMenu::trigger(const QString &name)
{
    QAction *a = action(name);
    if (!a) return false;
    a->trigger();
    return true;
}

void BoardMenu::popup(QPoint global)
{
    refreshChecks();
    m_menu->popup(global);
}

bool BoardMenu::ownKey(const forms::FormEvent &key)
{
    // A key without an action gives an empty optional, which equals neither action below and so
    // returns false. Start, Level and Power also end there and are left to the board.
    const std::optional<keys::Action> action = keys::actionOf(key.scanCode, key.key, key.shift);
    if (action == keys::Action::Menu) {
        popup(m_window.middleOnScreen());
        return true;
    }
    if (action == keys::Action::Help) {
        m_dialogs.showHowToPlay();
        return true;
    }
    return false;
}

// The built-in synthesizer, then each port that takes notes, as the sequencer lists them now.
void BoardMenu::fillPorts(QMenu &ports)
{
    // The entries of the last opening go first; otherwise ports would be listed twice and ports
    // since gone would stay.
    ports.clear();
    auto *group = new QActionGroup(&ports);
    // `choice` is taken by value and copied into the handler, because the locals it comes from are
    // gone by the time the player clicks.
    const auto add = [&](const QString &name, const QString &text, bool chosen, midi::OutputChoice choice) {
        QAction *a = ports.addAction(text);
        a->setObjectName(name);
        a->setCheckable(true);
        a->setChecked(chosen);
        group->addAction(a);
        QObject::connect(a, &QAction::triggered, a, [this, choice] { chooseSound(choice); });
    };
    // Carries the remembered soundfont, so that going from a port back to the synthesizer restores
    // the sound it had before.
    midi::OutputChoice builtin;
    builtin.soundFont = m_soundFont;
    add(QStringLiteral("midi-port-builtin"), QCoreApplication::translate("BoardMenu", "Built-in synthesizer"),
        m_sound.midiPort.empty(), builtin);
    midi::DeviceFailure failure;
    failure.kind = midi::DeviceFailure::Kind::Port;
    std::vector<midi::NotePort> found;
    // When the ports cannot be listed, the reason stands in the menu as a disabled item, and the
    // built-in synthesizer added above can still be chosen.
    if (!midi::notePorts(found, failure.port)) {
        ports
            .addAction(QCoreApplication::translate("BoardMenu", "No other ports: %1")
                           .arg(QString::fromStdString(describe(failure))))
            ->setEnabled(false);
        return;
    }
    for (const midi::NotePort &p : found) {
        midi::OutputChoice port;
        port.midiPort = p.address;
        add(QStringLiteral("midi-port-") + QString::fromStdString(port.midiPort),
            QCoreApplication::translate("BoardMenu", "%1 (%2, %3)")
                .arg(QString::fromStdString(port.midiPort), QString::fromStdString(p.clientName),
                    QString::fromStdString(p.portName)),
            m_sound.midiPort == port.midiPort, port);
    }
}

// The desktop's file chooser (through its portal where one runs), shown beside the board
// without a loop of its own.
void BoardMenu::askForSoundFont()
{
    // The chooser starts in the folder of the current soundfont: for /music/gm/a.sf2 that is
    // /music/gm. Without one it starts in the system's soundfont folder.
    const QString now = QString::fromStdString(m_soundFont);
    auto *chooser = new QFileDialog(&m_window, QCoreApplication::translate("BoardMenu", "Choose a soundfont"),
        now.isEmpty() ? QStringLiteral("/usr/share/sounds/sf2") : QFileInfo(now).path(),
        QCoreApplication::translate("BoardMenu", "Soundfonts (*.sf2 *.sf3);;All files (*)"));
    chooser->setObjectName(QStringLiteral("soundfont-chooser"));
    chooser->setFileMode(QFileDialog::ExistingFile);
    chooser->setAttribute(Qt::WA_DeleteOnClose);
    // Emitted only when a file is accepted, so cancelling changes nothing. midiPort stays empty in
    // the new choice, so picking a soundfont while a port plays also switches to the synthesizer.
    QObject::connect(chooser, &QFileDialog::fileSelected, &m_window, [this](const QString &file) {
        midi::OutputChoice choice;
        choice.soundFont = file.toStdString();
        chooseSound(choice);
    });
    chooser->show();
}

// What one opening thread produces. It is shared by pointer because the device is a unique_ptr,
// which could not be copied along with the queued handler; a result that is not taken closes its
// device when the last pointer to it goes.
struct BoardMenu::OpenedSound {
    midi::DeviceOpener opener;
    std::unique_ptr<midi::Device> device;
    midi::DeviceFailure failure;
};

void BoardMenu::chooseSound(const midi::OutputChoice &choice)
{
    // Drops the futures of threads that have ended, so the list does not grow with each choice.
    // The zero wait only polls. One still running must stay: the destructor of a future from
    // std::async blocks until its thread ends, which would stop the board here.
    std::erase_if(m_openers, [](const std::future<void> &ended) {
        return ended.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    });
    // Numbers the choice so that takeSound() can tell a late result from the current one. If
    // choice 1 is still loading when choice 2 is made, its result arrives with 1 against an
    // m_generation of 2 and is dropped, whichever finishes first.
    const unsigned generation = ++m_generation;
    ++m_opening;
    QObject *receiver = m_receiver.get();
    // The thread touches no member: it works on its copies and on `opened`, and only passes `this`
    // on to the queued handler. The counters therefore need no lock. The future has to be stored,
    // since discarding it would wait for the thread at once.
    m_openers.push_back(std::async(std::launch::async, [this, receiver, choice, generation] {
        auto opened = std::make_shared<OpenedSound>();
        opened->opener = midi::chooseOutput(choice, opened->failure);
        if (opened->opener) opened->device = opened->opener(opened->failure);
        // Queued to the receiver, which outlives this thread: taken on the board's thread.
        QMetaObject::invokeMethod(
            receiver, [this, choice, generation, opened] { takeSound(choice, generation, *opened); },
            Qt::QueuedConnection);
    }));
}

void BoardMenu::takeSound(const midi::OutputChoice &choice, unsigned generation, OpenedSound &opened)
{
    // Counted down before the generation is compared, so that overtaken choices are counted off
    // too and soundOpening() returns to false.
    --m_opening;
    if (generation != m_generation) return; // a later choice is the one to play
    // No device means that either step failed, finding an opener or opening with it; both write
    // their reason to the same `failure`. Nothing has been changed yet, so the old sound plays on.
    if (!opened.device) {
        warn(QCoreApplication::translate("BoardMenu", "The sound stays as it was"),
            QCoreApplication::translate("BoardMenu", "That sound cannot play the board's notes."), describe(opened.failure));
        return;
    }
    // The settings are written only after the new device is in place, so a sound that was not
    // taken is never stored.
    if (midiOutAdopt(modMidi::hMidiOut, std::move(opened.device), opened.opener) != MMSYSERR_NOERROR) return;
    std::string whyNot;
    m_sound = choice;
    // A port leaves the remembered soundfont alone, both here and in the settings: only midi-port
    // is written for it. For the synthesizer the soundfont is written first, when there is one,
    // and midi-port is then emptied; if the first write fails, the second is not tried.
    if (choice.midiPort.empty()) m_soundFont = choice.soundFont;
    // The port comes before the soundfont when the board starts: choosing the synthesizer
    // clears it.
    const bool kept = choice.midiPort.empty()
        ? (choice.soundFont.empty() || writeSetting(m_settingsFile, "sound", "soundfont", choice.soundFont, whyNot)) &&
            writeSetting(m_settingsFile, "sound", "midi-port", "", whyNot)
        : writeSetting(m_settingsFile, "sound", "midi-port", choice.midiPort, whyNot);
    if (!kept)
        warn(QCoreApplication::translate("BoardMenu", "The sound is not kept"),
            QCoreApplication::translate(
                "BoardMenu", "The board plays with it now, but it could not be kept for the next start."),
            whyNot);
}

void BoardMenu::warn(const QString &title, const QString &text, const std::string &why)
{
    // The message also goes to standard error, where it remains after the box is closed.
    std::cerr << "tavix: " << text.toStdString() << " " << why << "\n";
    auto *box = new QMessageBox(QMessageBox::Warning, title, text, QMessageBox::Close, &m_window);
    box->setInformativeText(QString::fromStdString(why));
    // Nothing keeps a pointer to the box, so it deletes itself when closed.
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setModal(false);
    box->show();
}

void BoardMenu::chooseTheme(const art::Theme &theme)
{
    // The theme is shown before it is stored, so a failed write costs only the next start, not the
    // change the player sees. m_theme moves with it for the check marks.
    m_theme = &theme;
    m_board.applyTheme(theme);
    m_window.restyle(theme.softOutline);
    std::string whyNot;
    if (writeSetting(m_settingsFile, "board", "theme", theme.name, whyNot)) return;
    warn(QCoreApplication::translate("BoardMenu", "The theme is not kept"),
        QCoreApplication::translate(
            "BoardMenu", "The board shows the theme now, but it could not be kept for the next start."),
        whyNot);
}

} // namespace app
