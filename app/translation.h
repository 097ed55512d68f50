// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The player's language. The program's catalogues (translations/tavix_LANG.ts, compiled into
// the program) are loaded before the command line is read, because --help and the start-up
// failures are written before any application object exists; once one exists, the same
// catalogue serves every tr() of the widgets, and Qt's own catalogue their standard buttons.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace app {

// The languages the player asked for, most wanted first, as gettext reads them: LANGUAGE (a
// list split at ':') when the messages' locale is not C, then that locale, the first set of
// LC_ALL, LC_MESSAGES and LANG. Each is a name such as "de_DE" without its ".UTF-8" or
// "@euro". Empty for the C locale: the program's own English.
QStringList wantedLanguages(const std::function<QString(const char *)> &environment);

// Loads the catalogue of the first wanted language that has one (English, the program's own
// language, stops the search), from the process's environment. Called once, early in main.
void loadTranslations();
// Loads the catalogue of `language` ("de", "pt_BR"), or English's for an empty one; false when
// there is none (the texts are then the program's own English).
bool loadTranslation(const QString &language);
// The language loaded ("de", "pt_BR"), or empty for English.
QString loadedLanguage();
// Installs the loaded catalogue, and Qt's own for the same language where the system has it,
// into the application just opened.
void installTranslations();

// `source` in the player's language, from the context's messages; with `n` >= 0 the plural form
// for n, and %n (or %Ln) replaced by it. Works with or without an application object. lupdate
// reads every call of a function named translate as QCoreApplication::translate.
QString translate(const char *context, const char *source, const char *disambiguation = nullptr, int n = -1);

} // namespace app
