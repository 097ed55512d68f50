// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/boardmenu.h"

#include "app/dialogs.h"
#include "app/settingswriter.h"
#include "board/art/theme.h"
#include "board/frmtavix.h"
#include "board/keytable.h"
#include "platform/window/formwindow.h"

#include <QActionGroup>
#include <QCoreApplication>
#include <QMenu>
#include <QMessageBox>

#include <iostream>

namespace app {
namespace {

QString tr(const char *text) { return QCoreApplication::translate("BoardMenu", text); }

// An item's text with its keys from the key table, shown as a menu shows shortcuts. No shortcut
// is set on the action: the keys reach the board as keys, in their turn.
QString withKeys(const QString &text, keys::Action action)
{
    return text + QLatin1Char('\t') + QString::fromStdString(keys::namesOf(action, ", "));
}

QString themeTitle(std::string_view name)
{
    if (name == "classic") return tr("Classic");
    if (name == "modern") return tr("Modern");
    if (name == "high-contrast") return tr("High contrast");
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

} // namespace

BoardMenu::BoardMenu(
    frmTavix &board, window::FormWindow &window, Dialogs &dialogs, const art::Theme &theme, std::string settingsFile)
    : m_board(board), m_window(window), m_dialogs(dialogs), m_theme(&theme), m_settingsFile(std::move(settingsFile)),
      m_menu(std::make_unique<QMenu>(&window))
{
    build();
    m_window.setOwnInput([this](QPoint at) { popup(at); }, [this](const forms::FormEvent &key) { return ownKey(key); });
}

BoardMenu::~BoardMenu() { m_window.setOwnInput(nullptr, nullptr); }

void BoardMenu::build()
{
    QMenu &menu = *m_menu;
    menu.setAccessibleName(tr("Tavix menu"));
    const auto item = [](QMenu &in, const char *name, const QString &text, auto &&triggered) {
        QAction *a = in.addAction(text);
        a->setObjectName(QString::fromLatin1(name));
        QObject::connect(a, &QAction::triggered, a, triggered);
        return a;
    };
    item(menu, "new-game", withKeys(tr("New game"), keys::Action::Start),
        [this] { m_window.activate(m_board.imgStart[0]); });

    QMenu *level = menu.addMenu(tr("Level"));
    level->setObjectName(QStringLiteral("level"));
    auto *levels = new QActionGroup(level);
    for (int n = 1; n <= 9; ++n) {
        const std::string name = "level-" + std::to_string(n);
        QAction *a = item(*level, name.c_str(), tr("Level %1").arg(n), [this, n] {
            // The Level button as many times as it takes, as clicks of it would.
            const int presses = (n - m_board.Level + 9) % 9;
            for (int i = 0; i < presses; ++i) m_window.activate(m_board.imgLevel[0]);
        });
        a->setCheckable(true);
        levels->addAction(a);
    }

    QMenu *theme = menu.addMenu(tr("Theme"));
    theme->setObjectName(QStringLiteral("theme"));
    auto *themes = new QActionGroup(theme);
    for (const art::Theme &t : art::themes()) {
        const std::string name = "theme-" + std::string(t.name);
        QAction *a = item(*theme, name.c_str(), themeTitle(t.name), [this, &t] { chooseTheme(t); });
        a->setCheckable(true);
        themes->addAction(a);
    }

    menu.addSeparator();
    item(menu, "statistics", tr("Statistics"), [this] { m_dialogs.showStatistics(); });
    item(menu, "shortcuts", tr("Keyboard shortcuts"), [this] { m_dialogs.showShortcuts(); });
    item(menu, "help", withKeys(tr("How to play"), keys::Action::Help), [this] { m_dialogs.showHowToPlay(); });
    item(menu, "about", tr("About Tavix"), [this] { m_dialogs.showAbout(); });
    menu.addSeparator();
    item(menu, "quit", withKeys(tr("Quit"), keys::Action::Power), [this] { m_window.activate(m_board.imgPower[0]); });
    QObject::connect(&menu, &QMenu::aboutToShow, &menu, [this] { refreshChecks(); });
}

void BoardMenu::refreshChecks()
{
    for (int n = 1; n <= 9; ++n) {
        if (QAction *a = action(QStringLiteral("level-%1").arg(n))) a->setChecked(n == m_board.Level);
    }
    for (const art::Theme &t : art::themes()) {
        if (QAction *a = action(QStringLiteral("theme-") + QString::fromUtf8(t.name.data(), qsizetype(t.name.size()))))
            a->setChecked(&t == m_theme);
    }
}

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

void BoardMenu::chooseTheme(const art::Theme &theme)
{
    m_theme = &theme;
    m_board.applyTheme(theme);
    m_window.restyle(theme.softOutline);
    std::string whyNot;
    if (writeSetting(m_settingsFile, "board", "theme", theme.name, whyNot)) return;
    std::cerr << "tavix: the theme is shown but not kept: " << whyNot << "\n";
    auto *box = new QMessageBox(QMessageBox::Warning, tr("The theme is not kept"),
        tr("The board shows the theme now, but it could not be kept for the next start."), QMessageBox::Close,
        &m_window);
    box->setInformativeText(QString::fromStdString(whyNot));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setModal(false);
    box->show();
}

} // namespace app
