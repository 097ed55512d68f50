// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/translation.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QTranslator>

#include <memory>

namespace app {
namespace {

// Where the build puts the compiled catalogues in the program's resources.
const QString catalogueFolder = QStringLiteral(":/i18n");

struct Loaded {
    QString language;
    std::unique_ptr<QTranslator> own = std::make_unique<QTranslator>();
    std::unique_ptr<QTranslator> qt;
};

Loaded &loaded()
{
    static Loaded instance;
    return instance;
}

// "de_DE.UTF-8@euro" as "de_DE".
QString bareName(QString locale)
{
    const qsizetype cut = locale.indexOf(QRegularExpression(QStringLiteral("[.@]")));
    if (cut >= 0) locale.truncate(cut);
    return locale;
}

// Qt's own replacement of %n, for a translation taken from the catalogue directly.
QString withCount(QString text, int n)
{
    if (n < 0) return text;
    for (qsizetype at = text.indexOf(u'%'); at >= 0 && at + 1 < text.size(); at = text.indexOf(u'%', at + 1)) {
        const bool local = text[at + 1] == u'L' && at + 2 < text.size() && text[at + 2] == u'n';
        if (!local && text[at + 1] != u'n') continue;
        const QString number = local ? QLocale().toString(n) : QString::number(n);
        text.replace(at, local ? 3 : 2, number);
        at += number.size() - 1;
    }
    return text;
}

} // namespace

QStringList wantedLanguages(const std::function<QString(const char *)> &environment)
{
    QString messages;
    for (const char *name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        messages = environment(name);
        if (!messages.isEmpty()) break;
    }
    // gettext reads LANGUAGE only where a locale other than C is set.
    if (messages.isEmpty() || messages == u"C" || messages == u"POSIX") return {};
    QStringList wanted;
    for (const QString &language : environment("LANGUAGE").split(u':', Qt::SkipEmptyParts))
        wanted << bareName(language);
    wanted << bareName(messages);
    wanted.removeAll(QString());
    return wanted;
}

bool loadTranslation(const QString &language)
{
    Loaded &state = loaded();
    state.language.clear();
    state.own = std::make_unique<QTranslator>();
    if (language.isEmpty()) {
        // English: the program's own texts, with the plural forms its catalogue holds.
        return state.own->load(QStringLiteral("tavix_en"), catalogueFolder);
    }
    // load() tries "tavix_pt_BR", then "tavix_pt": a region without a catalogue of its own
    // takes its language's.
    if (!state.own->load(QStringLiteral("tavix_") + language, catalogueFolder)) return false;
    state.language = QFileInfo(state.own->filePath()).completeBaseName().mid(6);
    // Numbers in the language's own way, as the catalogue's texts are.
    QLocale::setDefault(QLocale(state.language));
    return true;
}

void loadTranslations()
{
    const QStringList wanted = wantedLanguages([](const char *name) { return qEnvironmentVariable(name); });
    for (const QString &language : wanted) {
        if (language == u"C" || language == u"POSIX" || language == u"en" || language.startsWith(u"en_")) break;
        if (loadTranslation(language)) return;
    }
    loadTranslation({});
}

QString loadedLanguage() { return loaded().language; }

void installTranslations()
{
    Loaded &state = loaded();
    QCoreApplication::installTranslator(state.own.get());
    if (state.language.isEmpty()) return;
    state.qt = std::make_unique<QTranslator>();
    if (state.qt->load(QStringLiteral("qtbase_") + state.language, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(state.qt.get());
}

QString translate(const char *context, const char *source, const char *disambiguation, int n)
{
    QString text = loaded().own->translate(context, source, disambiguation, n);
    if (text.isEmpty()) text = QString::fromUtf8(source);
    return withCount(text, n);
}

} // namespace app
