// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The board's menu and what it keeps: its items post the events their controls and keys would,
// a theme redraws the board at once and is kept, the statistics count won and lost games and
// leave a file that is not theirs as it is. On Qt's offscreen platform and the virtual clock.
#include "app/boardmenu.h"
#include "app/dialogs.h"
#include "app/settingsfile.h"
#include "app/settingswriter.h"
#include "app/soundchoice.h"
#include "app/statistics.h"
#include "board/art/pictures.h"
#include "board/art/theme.h"
#include "platform/midi/outputchoice.h"
#include "platform/window/painting.h"
#include "tests/support/gamehelpers.h"
#include "tests/windowsupport/boardonscreen.h"
#include "tests/windowsupport/windowtestmain.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QMenu>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

std::string readAll(const std::string &path)
{
    std::ifstream in(path);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

class Menu : public BoardOnScreen {
protected:
    ~Menu() override { m_menu.menu().hide(); }

    void trigger(const char *name)
    {
        QAction *a = m_menu.action(QString::fromLatin1(name));
        ASSERT_NE(a, nullptr) << name;
        a->trigger();
    }
    // Serves what the queue holds, as the main loop would.
    void serve()
    {
        try {
            m_engine.serve();
        } catch (const forms::ProgramEnd &end) {
            m_ended = end.status;
        }
    }

    QTemporaryDir m_home;
    std::ostringstream m_err;
    app::Statistics m_statistics{(m_home.path() + "/state/statistics").toStdString(), m_err};
    app::Dialogs m_dialogs{&m_window, m_statistics, [] { return QStringLiteral("a test"); }};
    std::string m_conf = (m_home.path() + "/tavix.conf").toStdString();
    midi::OutputChoice m_sound;
    app::BoardMenu m_menu{m_board, m_window, m_dialogs, art::classicTheme(), m_sound, m_conf};
    std::optional<int> m_ended;
};

// A right click anywhere on the board, the Menu key and Shift+F10 each open the menu; none of
// them plays anything or presses a control (the right click reaches the form as a click that
// presses nothing), and the keys reach the form not at all.
TEST_F(Menu, OpensThreeWaysAndPlaysNothing)
{
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_window));
    struct Way {
        const char *name;
        std::function<void()> open;
    };
    const Way ways[] = {
        {"a right click on Start",
            [this] {
                QTest::mouseClick(&m_window, Qt::RightButton, {}, {207, 183});
            }},
        {"a right click on the red pad",
            [this] {
                QTest::mouseClick(&m_window, Qt::RightButton, {}, {100, 100});
            }},
        {"a right click on black",
            [this] {
                QTest::mouseClick(&m_window, Qt::RightButton, {}, {184, 100});
            }},
        {"the Menu key", [this] { QTest::keyClick(&m_window, Qt::Key_Menu); }},
        {"Shift+F10", [this] { QTest::keyClick(&m_window, Qt::Key_F10, Qt::ShiftModifier); }},
    };
    for (const Way &way : ways) {
        way.open();
        EXPECT_TRUE(m_menu.menu().isVisible()) << way.name;
        m_menu.menu().hide();
        serve();
    }
    EXPECT_TRUE(m_midi->messages.empty()) << "nothing played";
    EXPECT_EQ(m_board.AiNoteCount, 0);
    EXPECT_EQ(m_board.PlayerNoteCount, 0) << "no pad was pressed";
    EXPECT_EQ(m_board.imgStart[0].Picture.get(), m_board.imgStart[2].Picture.get()) << "Start looks released";
    EXPECT_TRUE(m_window.isVisible());
    EXPECT_TRUE(m_harness.shell.urls.empty());
}

// Each item that stands for a control posts what the control's click would: New game starts a
// game, a level presses Level as often as it takes (level 7 from 3 is four presses, level 2
// from 7 four more, round past 9), Quit is Power.
TEST_F(Menu, ItemsDoWhatTheirControlsDo)
{
    trigger("level-3");
    serve();
    EXPECT_EQ(m_board.Level, 3);
    trigger("level-7");
    serve();
    EXPECT_EQ(m_board.Level, 7);
    EXPECT_EQ(m_board.lblLevel[0].Caption.get(), "Level 7");
    trigger("level-2");
    trigger("level-2"); // chosen again before the first is served: as many more presses
    serve();
    EXPECT_EQ(m_board.Level, 6) << "each choice pressed Level as if from the level it saw";
    m_menu.popup(m_window.middleOnScreen());
    EXPECT_TRUE(m_menu.action("level-6")->isChecked());
    m_menu.menu().hide();
    trigger("new-game");
    serve();
    EXPECT_EQ(m_board.AiNoteCount, 1) << "the first turn was played";
    trigger("quit");
    serve();
    EXPECT_EQ(m_ended, 0) << "Quit unloaded the board";
}

// A theme chosen from the menu redraws the board at once, each control keeping what it shows (a
// lit pad stays lit), and is kept in the settings file beside its other lines.
TEST_F(Menu, AThemeIsDrawnAtOnceAndKept)
{
    std::ofstream(m_conf) << "# mine\n[sound]\nsoundfont=/x.sf2\n";
    m_board.imgRed[2].Picture = m_board.imgRed[0].Picture; // lit
    const art::Theme &modern = *art::findTheme("modern");
    const QImage before = shot();
    trigger("theme-modern");
    EXPECT_EQ(m_board.imgRed[2].Picture.get(), art::padPicture(art::Pad::Red, true, modern)) << "still lit";
    EXPECT_EQ(m_board.imgBlue[2].Picture.get(), art::padPicture(art::Pad::Blue, false, modern));
    EXPECT_EQ(m_board.imgStart[0].Picture.get(), art::buttonPicture(art::Button::Start, false, modern));
    EXPECT_EQ(m_board.Label1.TextFont.Name, std::string(modern.captionFont));
    EXPECT_NE(shot().pixel(60, 60), before.pixel(60, 60)) << "the frame is drawn anew";
    const std::string kept = readAll(m_conf);
    EXPECT_EQ(app::iniValue(kept, "board", "theme"), "modern");
    EXPECT_EQ(kept.rfind("# mine\n[sound]\nsoundfont=/x.sf2\n", 0), 0u) << kept;
    m_menu.popup(m_window.middleOnScreen());
    EXPECT_TRUE(m_menu.action("theme-modern")->isChecked());
    EXPECT_FALSE(m_menu.action("theme-classic")->isChecked());
}

// A sound that cannot play the board's notes says why in a dialog, and the sound stays as it was:
// the notes still reach the output they went to, and nothing is kept.
TEST_F(Menu, ASoundThatCannotPlayLeavesTheSoundAsItWas)
{
    midi::OutputChoice missing;
    missing.soundFont = (m_home.path() + "/none.sf2").toStdString();
    m_menu.chooseSound(missing);
    EXPECT_TRUE(m_menu.soundOpening()) << "it opens on a thread of its own, the board's clock going on";
    for (int i = 0; i < 500 && m_menu.soundOpening(); ++i) QTest::qWait(10);
    ASSERT_FALSE(m_menu.soundOpening()) << "the choice never came back";
    EXPECT_TRUE(m_sound.soundFont.empty()) << "the choice in force is the one before";
    QMessageBox *said = nullptr;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *box = qobject_cast<QMessageBox *>(w); box && box->isVisible()) said = box;
    ASSERT_NE(said, nullptr) << "a dialog says why";
    EXPECT_NE(said->informativeText().indexOf("none.sf2"), -1) << said->informativeText().toStdString();
    EXPECT_FALSE(QFile::exists(QString::fromStdString(m_conf))) << "nothing kept";
    said->close();
    QTest::mouseClick(&m_window, Qt::LeftButton, {}, {100, 100}); // the red pad
    serve();
    EXPECT_FALSE(m_midi->messages.empty()) << "the notes still go where they went";
}

// A port chosen from the menu is kept as midi-port, which the next start plays through before
// the soundfont; the command line comes first.
TEST(SoundChoice, AKeptPortComesBeforeTheSoundFontAndAfterTheCommandLine)
{
    app::Settings settings;
    settings.file = "/home/p/.config/tavix/tavix.conf";
    settings.soundFont = "a.sf2";
    settings.midiPort = "128:0";
    app::Options options;
    EXPECT_EQ(app::outputChoice(options, settings).midiPort, "128:0");
    EXPECT_EQ(app::outputChoice(options, settings).soundFont, "");
    options.soundFont = "/b.sf2";
    EXPECT_EQ(app::outputChoice(options, settings).midiPort, "");
    EXPECT_EQ(app::outputChoice(options, settings).soundFont, "/b.sf2");
    settings.midiPort.clear();
    options.soundFont.clear();
    EXPECT_EQ(app::outputChoice(options, settings).soundFont, "/home/p/.config/tavix/a.sf2");
}

// F1 opens How to play, a titled window that is not modal and that Escape closes; every dialog
// opens without a loop of its own (each call returns with the dialog shown).
TEST_F(Menu, DialogsAreOrdinaryWindowsThatEscapeCloses)
{
    QTest::keyClick(&m_window, Qt::Key_F1);
    const auto shown = [] {
        QList<QDialog *> out;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *d = qobject_cast<QDialog *>(w); d && d->isVisible()) out << d;
        return out;
    };
    ASSERT_EQ(shown().size(), 1);
    QDialog *help = shown().front();
    EXPECT_EQ(help->windowTitle(), "How to play Tavix");
    EXPECT_FALSE(help->isModal());
    QTest::keyClick(help, Qt::Key_Escape);
    EXPECT_TRUE(shown().isEmpty()) << "Escape closed it";
    EXPECT_TRUE(m_events.empty()) << "F1 reached the board not at all";
    for (const char *name : {"statistics", "shortcuts", "help", "about"}) trigger(name);
    EXPECT_EQ(shown().size(), 4);
}

// --- the settings file ---------------------------------------------------------------------

// Only the line that sets the key changes; a group or key not there yet is added; a value that
// would read differently is quoted, and reads back as it was.
TEST(SettingsWriter, ChangesOneLineAndKeepsTheRest)
{
    struct Case {
        const char *name;
        const char *text;
        const char *value;
        const char *expected;
    };
    const Case cases[] = {
        {"a new file", "", "modern", "[board]\ntheme=modern\n"},
        {"the last line that sets it",
            "; mine\n[board]\ntheme=classic\n[sound]\nsoundfont=a\n[board]\ntheme = x ; old\n", "modern",
            "; mine\n[board]\ntheme=classic\n[sound]\nsoundfont=a\n[board]\ntheme=modern\n"},
        {"into its group", "[board]\n# look\nother=1\n\n[sound]\n", "modern",
            "[board]\n# look\nother=1\ntheme=modern\n\n[sound]\n"},
        {"a group of its own", "# top\n[sound]\nsoundfont=a", "modern",
            "# top\n[sound]\nsoundfont=a\n\n[board]\ntheme=modern\n"},
        {"quoted", "[board]\n", " a;b\"c\\ ", "[board]\ntheme=\" a;b\\\"c\\\\ \"\n"},
    };
    for (const Case &c : cases) {
        const std::string out = app::withSetting(c.text, "board", "theme", c.value);
        EXPECT_EQ(out, c.expected) << c.name;
        EXPECT_EQ(app::iniValue(out, "board", "theme"), c.value) << c.name << ": reads back";
    }
}

TEST(SettingsWriter, LeavesAFileItDoesNotReadAsItIs)
{
    QTemporaryDir dir;
    const std::string folder = dir.path().toStdString() + "/tavix.conf";
    QDir().mkpath(QString::fromStdString(folder)); // a folder where the file should be
    std::string why;
    EXPECT_FALSE(app::writeSetting(folder, "board", "theme", "modern", why));
    EXPECT_NE(why.find("is a folder"), std::string::npos) << why;
    const std::string fresh = dir.path().toStdString() + "/new/tavix.conf";
    ASSERT_TRUE(app::writeSetting(fresh, "board", "theme", "modern", why)) << why;
    EXPECT_EQ(readAll(fresh), "[board]\ntheme=modern\n");
}

// --- the statistics ------------------------------------------------------------------------

// A won game at level 1 and a lost one at level 2 are counted since the start and over all
// time, with the longest round repeated, and kept in the file, which the next start reads.
TEST(Statistics, CountAWonAndALostGame)
{
    QTemporaryDir dir;
    const std::string file = dir.path().toStdString() + "/tavix/statistics";
    std::ostringstream err;
    {
        app::Statistics statistics(file, err);
        TestGame game;
        game.board->reportEndsTo(&statistics);
        game.startGame();
        for (int round = 1; round <= 8; ++round) game.repeatRound();
        ASSERT_EQ(game.board->GameOver, True);
        setLevel(game, 2);
        game.startGame();
        game.repeatRound(); // 1 note
        game.repeatRound(); // 3 notes
        game.pressSlot(game.now() + 300, 0, true);
        game.run();
        game.pressSlot(game.now() + 300, 0); // after the end: no second count
        game.run();
        const app::Counts expected = {{{1, 1, 8}, {1, 0, 3}}};
        EXPECT_EQ(statistics.sinceStart(), expected);
        EXPECT_EQ(statistics.allTime(), expected);
    }
    app::Statistics again(file, err);
    EXPECT_EQ(again.allTime()[0], (app::LevelCounts{1, 1, 8}));
    EXPECT_EQ(again.allTime()[1], (app::LevelCounts{1, 0, 3}));
    EXPECT_EQ(again.sinceStart(), app::Counts{});
    EXPECT_EQ(err.str(), "");
    again.reset();
    EXPECT_EQ(app::Statistics(file, err).allTime(), app::Counts{});
}

// A file that is not ours, or damaged, gives one line and is left as it is; the games of the
// run are still counted since the start.
TEST(Statistics, LeaveADamagedOrForeignFileAsItIs)
{
    const char *texts[] = {"hello\n", "tavix-statistics 1\n1 2 3 4\n", "tavix-statistics 1\n10 1 1 1\n",
        "tavix-statistics 1\n1 2 1 8\n1 2 1 8\n", "tavix-statistics 1\n1 2 1 99\n", "tavix-statistics 2\n", ""};
    for (const char *text : texts) {
        QTemporaryDir dir;
        const std::string file = dir.path().toStdString() + "/statistics";
        std::ofstream(file) << text;
        std::ostringstream err;
        app::Statistics statistics(file, err);
        const std::string said = err.str();
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << text << ": " << said;
        EXPECT_FALSE(statistics.problem().empty()) << text;
        statistics.gameEnded({true, 1, 8});
        EXPECT_EQ(statistics.sinceStart()[0], (app::LevelCounts{1, 1, 8})) << text;
        EXPECT_EQ(readAll(file), text) << "left as it is";
    }
    std::string why;
    EXPECT_TRUE(app::parseStatistics("# a comment\ntavix-statistics 1\n\n3 4 2 15\n", why).has_value()) << why;
}

} // namespace

int main(int argc, char **argv) { return runWindowTests(argc, argv); }
