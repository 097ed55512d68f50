// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/settingsfile.h"

#include "app/echo.h"
#include "app/translation.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <ostream>
#include <sys/stat.h>
#include <tuple>
#include <unistd.h>
#include <utility>

namespace app {

std::string settingsFile()
{
    // $XDG_CONFIG_HOME, or ~/.config when it is not set.
    return (QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/tavix/tavix.conf")
        .toStdString();
}

bool writeWholeFile(const std::string &path, std::string_view text, std::string &error)
{
    const QString file = QString::fromStdString(path);
    QDir().mkpath(QFileInfo(file).path());
    QSaveFile out(file);
    const auto size = static_cast<qint64>(text.size());
    if (out.open(QIODevice::WriteOnly) && out.write(text.data(), size) == size && out.commit()) return true;
    error = out.errorString().toStdString();
    return false;
}

namespace {

// Closes the file on every way out.
struct FileDescriptor {
    int fd;
    ~FileDescriptor()
    {
        // A failed open leaves -1 here, which is nothing to close.
        if (fd >= 0) ::close(fd);
    }
};

using Problem = SmallFile::Problem;

std::pair<Problem, const char *> kindOf(mode_t mode)
{
    if (S_ISDIR(mode)) return {Problem::Folder, "is a folder"};
    if (S_ISFIFO(mode)) return {Problem::NamedPipe, "is a named pipe"};
    if (S_ISSOCK(mode)) return {Problem::Socket, "is a socket"};
    if (S_ISCHR(mode) || S_ISBLK(mode)) return {Problem::Device, "is a device"};
    return {Problem::NotRegular, "is not a regular file"};
}

void unreadable(SmallFile &file, int error)
{
    file.kind = Problem::Unreadable;
    file.error = error;
    file.problem = std::string("cannot be read (") + std::strerror(error) + ")";
}

// The line for a settings file passed over, one whole sentence of the catalogue for each reason.
QString ignoredLine(const std::string &path, const SmallFile &read, std::size_t limit)
{
    const QString file = QString::fromStdString(echo(path));
    switch (read.kind) {
    case Problem::Unreadable:
        return translate("Settings", "ignoring the settings file %1: it cannot be read (%2)")
            .arg(file, QString::fromLocal8Bit(std::strerror(read.error)));
    case Problem::Folder: return translate("Settings", "ignoring the settings file %1: it is a folder").arg(file);
    case Problem::NamedPipe:
        return translate("Settings", "ignoring the settings file %1: it is a named pipe").arg(file);
    case Problem::Socket: return translate("Settings", "ignoring the settings file %1: it is a socket").arg(file);
    case Problem::Device: return translate("Settings", "ignoring the settings file %1: it is a device").arg(file);
    case Problem::NotRegular:
        return translate("Settings", "ignoring the settings file %1: it is not a regular file").arg(file);
    case Problem::TooLarge: break;
    }
    // The count is worked out first: lupdate loses its way at a division among translate()'s arguments.
    const int kibibytes = int(limit / 1024);
    if (limit % 1024)
        return translate("Settings", "ignoring the settings file %1: it is larger than %n bytes", nullptr, int(limit))
            .arg(file);
    return translate("Settings", "ignoring the settings file %1: it is larger than %n KiB", nullptr, kibibytes)
        .arg(file);
}

std::string tooLarge(SmallFile &file, std::size_t limit)
{
    file.kind = Problem::TooLarge;
    return "is larger than " +
        (limit % 1024 ? std::to_string(limit) + " bytes" : std::to_string(limit / 1024) + " KiB");
}

std::string_view trimmed(std::string_view s)
{
    const auto first = s.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(" \t\r") - first + 1);
}

int digitValue(char c) { return std::isdigit(static_cast<unsigned char>(c)) ? c - '0' : (c | 0x20) - 'a' + 10; }

// A code point as UTF-8.
void appendUtf8(std::string &out, char32_t code)
{
    if (code < 0x80) {
        out += char(code);
    } else if (code < 0x800) {
        out += char(0xC0 | code >> 6);
        out += char(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += char(0xE0 | code >> 12);
        out += char(0x80 | (code >> 6 & 0x3F));
        out += char(0x80 | (code & 0x3F));
    } else {
        out += char(0xF0 | code >> 18);
        out += char(0x80 | (code >> 12 & 0x3F));
        out += char(0x80 | (code >> 6 & 0x3F));
        out += char(0x80 | (code & 0x3F));
    }
}

// The UTF-16 code units that \x and octal escapes give, as UTF-8: a pair of surrogates is one
// code point, a lone one '?' (as QString::toUtf8 writes it).
struct CodeUnits {
    std::string &out;
    char16_t high = 0; // a high surrogate waiting for its low one

    void add(char16_t unit)
    {
        const bool isHigh = unit >= 0xD800 && unit < 0xDC00, isLow = unit >= 0xDC00 && unit < 0xE000;
        if (high && isLow) {
            appendUtf8(out, 0x10000 + ((char32_t(high) - 0xD800) << 10) + (unit - 0xDC00));
            high = 0;
            return;
        }
        flush();
        if (isHigh)
            high = unit;
        else
            appendUtf8(out, isLow ? U'?' : unit);
    }
    void flush()
    {
        if (high) out += '?';
        high = 0;
    }
};

// A value as QSettings reads it: a ';' outside double quotes starts a comment, the quotes go,
// and backslash escapes are undone as Qt undoes them: C's letters (\a \b \f \n \r \t \v),
// \" \' \? \\, \x with any number of hex digits and \ with any number of octal ones (each a
// UTF-16 code unit: \0 is the NUL that QSettings writes for one); any other escaped character is
// dropped with its backslash. Spaces before a comment are dropped, spaces inside quotes kept.
std::string unescaped(std::string_view value)
{
    std::string out;
    CodeUnits units{out};
    std::size_t kept = 0; // the length that trailing spaces are not dropped from
    bool quoted = false;
    for (std::size_t i = 0; i < value.size(); ++i) {
        const char c = value[i];
        if (c == '\\' && i + 1 < value.size()) {
            const char next = value[++i];
            constexpr std::string_view from = "abfnrtv\"'?\\", to = "\a\b\f\n\r\t\v\"'?\\";
            const bool hex = next == 'x', octal = next >= '0' && next <= '7';
            if (hex || octal) {
                const auto isDigit = [&](char d) {
                    return hex ? std::isxdigit(static_cast<unsigned char>(d)) != 0 : d >= '0' && d <= '7';
                };
                unsigned code = 0;
                bool any = false;
                if (octal) --i;
                for (; i + 1 < value.size() && isDigit(value[i + 1]); any = true)
                    code = code * (hex ? 16 : 8) + unsigned(digitValue(value[++i]));
                if (any) units.add(char16_t(code & 0xFFFF));
            } else if (const auto at = from.find(next); at != std::string_view::npos) {
                units.flush();
                out += to[at];
            }
            kept = out.size() + (units.high ? 1 : 0);
            continue;
        }
        units.flush();
        if (c == '"') {
            quoted = !quoted;
        } else if (c == ';' && !quoted) {
            break;
        } else {
            out += c;
        }
        if (quoted || (c != ' ' && c != '\t')) kept = out.size();
    }
    units.flush();
    out.resize(std::min(kept, out.size()));
    return out;
}

} // namespace

SmallFile readSmallFile(const std::string &path, std::size_t limit)
{
    SmallFile file;
    // O_NONBLOCK: opening a FIFO with no writer, or a device, returns at once.
    const FileDescriptor descriptor{::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)};
    if (descriptor.fd < 0) {
        if (errno == ENOENT || errno == ENOTDIR) return file;
        file.status = SmallFile::Status::Ignored;
        unreadable(file, errno);
        return file;
    }
    file.status = SmallFile::Status::Ignored;
    struct stat info { };
    if (::fstat(descriptor.fd, &info) != 0) {
        unreadable(file, errno);
        return file;
    }
    if (!S_ISREG(info.st_mode)) {
        std::tie(file.kind, file.problem) = kindOf(info.st_mode);
        return file;
    }
    if (info.st_size < 0 || std::size_t(info.st_size) > limit) {
        file.problem = tooLarge(file, limit);
        return file;
    }
    // Up to one byte past the limit, to notice a file that grew since fstat.
    std::string text(limit + 1, '\0');
    std::size_t size = 0;
    while (size < text.size()) {
        const ssize_t got = ::read(descriptor.fd, text.data() + size, text.size() - size);
        if (got == 0) break;
        if (got < 0) {
            if (errno == EINTR) continue;
            unreadable(file, errno);
            return file;
        }
        size += std::size_t(got);
    }
    if (size > limit) {
        file.problem = tooLarge(file, limit);
        return file;
    }
    text.resize(size);
    file.status = SmallFile::Status::Read;
    file.text = std::move(text);
    return file;
}

std::string iniValue(std::string_view text, std::string_view group, std::string_view key)
{
    std::string value;
    bool inGroup = false;
    // A byte-order mark before the first line, as some editors write, is not part of it.
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view line = trimmed(text.substr(0, end));
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        if (line.empty() || line[0] == ';' || line[0] == '#') continue;
        if (line.front() == '[') {
            inGroup = line.back() == ']' && trimmed(line.substr(1, line.size() - 2)) == group;
            continue;
        }
        const std::size_t equals = line.find('=');
        if (inGroup && equals != std::string_view::npos && trimmed(line.substr(0, equals)) == key)
            value = unescaped(trimmed(line.substr(equals + 1)));
    }
    return value;
}

Settings readSettings(const std::string &file, std::ostream &err)
{
    Settings settings;
    settings.file = file;
    const SmallFile read = readSmallFile(file);
    if (read.status == SmallFile::Status::Ignored)
        err << "tavix: " << ignoredLine(file, read, settingsSizeLimit).toStdString() << "\n";
    if (read.status == SmallFile::Status::Read) {
        settings.soundFont = iniValue(read.text, "sound", "soundfont");
        settings.theme = iniValue(read.text, "board", "theme");
        settings.midiPort = iniValue(read.text, "sound", "midi-port");
    }
    return settings;
}

Settings settingsFor(const Options &options, const std::string &file, std::ostream &err)
{
    const bool soundChosen = !options.soundFont.empty() || !options.midiPort.empty();
    if (options.action != Options::Action::Play || (!options.theme.empty() && soundChosen)) return {file, {}, {}, {}};
    return readSettings(file, err);
}

} // namespace app
