// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The settings file is read only when it is a small regular file, without ever blocking, and
// its values are read as QSettings reads them.
#include "app/echo.h"
#include "app/settingsfile.h"

#include <QSettings>

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using Status = app::SmallFile::Status;

class SettingsFile : public ::testing::Test {
protected:
    SettingsFile() { std::filesystem::create_directories(m_dir); }
    ~SettingsFile() override { std::filesystem::remove_all(m_dir); }
    std::string path(const char *name) const { return (m_dir / name).string(); }
    std::string write(const char *name, const std::string &text) const
    {
        std::ofstream(path(name), std::ios::binary) << text;
        return path(name);
    }
    const std::filesystem::path m_dir =
        std::filesystem::temp_directory_path() / ("tavix-settingsfile-" + std::to_string(::getpid()));
};

// Anything but a small regular file is left unread, and a FIFO or a device is never read from:
// a FIFO with no writer blocked the start for good, a 2 GB file was read whole into memory.
TEST_F(SettingsFile, OnlyASmallRegularFileIsRead)
{
    const std::string good = write("good.conf", "[sound]\nsoundfont=a.sf2\n");
    const std::string full = write("full.conf", std::string(app::settingsSizeLimit, ';'));
    const std::string over = write("over.conf", std::string(app::settingsSizeLimit + 1, ';'));
    ASSERT_EQ(::mkfifo(path("fifo.conf").c_str(), 0600), 0);
    {
        std::ofstream(path("huge.conf"));
        std::filesystem::resize_file(path("huge.conf"), std::uintmax_t(2) << 30); // sparse: nothing written
    }
    std::filesystem::create_directory(path("folder.conf"));
    std::filesystem::create_symlink(path("loop.conf"), path("loop.conf"));
    struct Case {
        const char *name;
        std::string path;
        Status status;
        const char *problem; // how the reason starts
    };
    const Case cases[] = {
        {"a small file", good, Status::Read, ""},
        {"a file of just the limit", full, Status::Read, ""},
        {"no file", path("absent.conf"), Status::Absent, ""},
        {"a folder on the way", good + "/x", Status::Absent, ""},
        {"one byte over the limit", over, Status::Ignored, "is larger than 64 KiB"},
        {"a 2 GB sparse file", path("huge.conf"), Status::Ignored, "is larger than 64 KiB"},
        {"a FIFO with no writer", path("fifo.conf"), Status::Ignored, "is a named pipe"},
        {"an endless device", "/dev/zero", Status::Ignored, "is a device"},
        {"a folder", path("folder.conf"), Status::Ignored, "is a folder"},
        {"a link to itself", path("loop.conf"), Status::Ignored, "cannot be read (Too many levels"},
        {"a regular file whose reading fails", "/proc/self/mem", Status::Ignored, "cannot be read (Input/output"},
    };
    // A read that blocks ends the test with a signal rather than hanging it.
    ::alarm(20);
    for (const auto &c : cases) {
        const app::SmallFile file = app::readSmallFile(c.path);
        EXPECT_EQ(file.status, c.status) << c.name << ": " << file.problem;
        EXPECT_TRUE(file.problem.starts_with(c.problem)) << c.name << ": " << file.problem;
        if (c.status != Status::Read) {
            EXPECT_EQ(file.text, "") << c.name;
        }
    }
    ::alarm(0);
    EXPECT_EQ(app::readSmallFile(good).text, "[sound]\nsoundfont=a.sf2\n");
    EXPECT_EQ(app::readSmallFile(full).text.size(), app::settingsSizeLimit);
    // A file whose size says less than it holds (as /proc's say 0, or one that grows while it is
    // read) is held to the limit by what is read.
    const app::SmallFile status = app::readSmallFile("/proc/self/status", 64);
    EXPECT_EQ(status.status, Status::Ignored);
    EXPECT_EQ(status.problem, "is larger than 64 bytes");
    if (::geteuid() != 0) {
        const std::string locked = write("locked.conf", "[sound]\n");
        std::filesystem::permissions(locked, std::filesystem::perms::none);
        const app::SmallFile file = app::readSmallFile(locked);
        EXPECT_EQ(file.status, Status::Ignored);
        EXPECT_EQ(file.problem, "cannot be read (Permission denied)");
    }
}

// A file that is there but not read says so in one line, with the path cut short; one that is
// not there is the usual case and says nothing.
TEST_F(SettingsFile, AnIgnoredFileSaysSoInOneShortLine)
{
    std::ostringstream err;
    EXPECT_EQ(app::readSettings(write("tavix.conf", "[sound]\nsoundfont=~/a.sf2\n"), err).soundFont, "~/a.sf2");
    EXPECT_EQ(app::readSettings(path("absent.conf"), err).soundFont, "");
    EXPECT_EQ(err.str(), "");

    EXPECT_EQ(app::readSettings("/dev/zero", err).soundFont, "");
    EXPECT_EQ(err.str(), "tavix: ignoring the settings file /dev/zero: it is a device\n");

    // A folder of a long name holding a FIFO.
    std::filesystem::path deep = m_dir;
    for (int i = 0; i < 6; ++i) deep /= std::string(60, 'd');
    std::filesystem::create_directories(deep);
    ASSERT_EQ(::mkfifo((deep / "tavix.conf").c_str(), 0600), 0);
    err.str("");
    app::readSettings((deep / "tavix.conf").string(), err);
    const std::string line = err.str();
    EXPECT_EQ(line,
        "tavix: ignoring the settings file " + app::echo((deep / "tavix.conf").string()) + ": it is a named pipe\n");
    EXPECT_LT(line.size(), 300u) << line;
}

// The value is read as QSettings reads the file (comments, quotes, escapes, the last of two), so
// that a file written by hand or by QSettings means what it did.
TEST_F(SettingsFile, AValueIsReadAsQSettingsReadsIt)
{
    struct Case {
        const char *name;
        const char *text;
        std::string value;
    };
    using namespace std::string_literals;
    const Case cases[] = {
        {"a plain path", "[sound]\nsoundfont=/sf/a.sf2\n", "/sf/a.sf2"},
        {"spaces around", "[sound]\n  soundfont =  /sf/a b.sf2  \n", "/sf/a b.sf2"},
        {"CRLF line ends", "[sound]\r\nsoundfont=/sf/a.sf2\r\n", "/sf/a.sf2"},
        {"another group", "[window]\nsoundfont=/x.sf2\n", ""},
        {"the key in another group after", "[sound]\nsoundfont=/a.sf2\n[other]\nsoundfont=/x.sf2\n", "/a.sf2"},
        {"the last of two", "[sound]\nsoundfont=/a.sf2\n[sound]\nsoundfont=/b.sf2\n", "/b.sf2"},
        {"a group name with spaces", "[ sound ]\nsoundfont=/a.sf2\n", "/a.sf2"},
        {"names are case-sensitive", "[Sound]\nSoundfont=/a.sf2\n", ""},
        {"a comment line", "[sound]\n;soundfont=/a.sf2\n#soundfont=/b.sf2\n", ""},
        {"a comment after the value", "[sound]\nsoundfont=/a.sf2 ; mine\n", "/a.sf2"},
        {"a semicolon in quotes", "[sound]\nsoundfont=\"/a;b.sf2\"\n", "/a;b.sf2"},
        {"spaces kept in quotes", "[sound]\nsoundfont=\" /a.sf2 \"\n", " /a.sf2 "},
        {"escapes", "[sound]\nsoundfont=\"/a\\\\b\\\"c\\td\"\n", "/a\\b\"c\td"},
        {"a hex escape", "[sound]\nsoundfont=/\\x41\\xfc.sf2\n", "/A\xC3\xBC.sf2"},
        {"UTF-8", "[sound]\nsoundfont=/M\xC3\xBCller.sf2\n", "/M\xC3\xBCller.sf2"},
        {"no group", "soundfont=/a.sf2\n", ""},
        {"no line end", "[sound]\nsoundfont=/a.sf2", "/a.sf2"},
        {"empty", "[sound]\nsoundfont=\n", ""},
        {"a byte-order mark first", "\xEF\xBB\xBF[sound]\nsoundfont=/a.sf2\n", "/a.sf2"},
        {"U+07FF in two bytes, U+0800 in three", "[sound]\nsoundfont=/\\x7ff/\\x800\n", "/\xDF\xBF/\xE0\xA0\x80"},
        {"spaces in quotes kept before a comment", "[sound]\nsoundfont=\"/a  \" ; mine\n", "/a  "},
        {"octal escapes, \\0 a NUL", "[sound]\nsoundfont=/a\\0b\\101\n", "/a\0bA"s},
        {"hex digits of any number", "[sound]\nsoundfont=/\\x00411\n", "/\xD0\x91"},
        {"an unknown escape dropped", "[sound]\nsoundfont=/a\\qb\\x\n", "/ab"},
        {"a surrogate pair", "[sound]\nsoundfont=/\\xd83d\\xde00\n", "/\xF0\x9F\x98\x80"},
        {"a lone surrogate", "[sound]\nsoundfont=/\\xd800.sf2\n", "/?.sf2"},
    };
    int index = 0;
    for (const auto &c : cases) {
        EXPECT_EQ(app::iniValue(c.text, "sound", "soundfont"), c.value) << c.name;
        // QSettings keeps files it read by name: each case has its own.
        const std::string file = write(("qt" + std::to_string(index++) + ".conf").c_str(), c.text);
        const QSettings qt(QString::fromStdString(file), QSettings::IniFormat);
        EXPECT_EQ(qt.value("sound/soundfont").toString().toStdString(), c.value) << c.name << ": as QSettings reads it";
    }
}

} // namespace
