// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The sequencer port output against a stand-in for the kernel's sequencer that writes down
// what it is asked to do; and the real sequencer, as far as this machine has one.
#include "app/soundchoice.h"
#include "platform/host.h"
#include "platform/midi/outputchoice.h"
#include "platform/midi/sequencer.h"
#include "tests/support/gamehelpers.h"
#include "tests/support/recordingdevice.h"
#include "tests/support/sequencerstandin.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace seqtest;

// A reason in the program's words.
std::string said(const midi::DeviceFailure &failure) { return app::describe(failure); }
// A port fault is wrapped in a device failure of kind Port, so both overloads end in app::describe
// and the tests compare the very words the program uses.
std::string said(const midi::PortFault &fault)
{
    midi::DeviceFailure failure;
    failure.kind = midi::DeviceFailure::Kind::Port;
    failure.port = fault;
    return said(failure);
}

// The messages expected after every successful open, compared as a whole list, so their order
// counts too. Channels are written from one: "ch1" is status nibble 0.
const std::vector<std::string> ResetToPiano = {
    "sysex F0 7E 7F 09 01 F7",
    "ch1 cc0=0",
    "ch1 cc32=0",
    "ch1 program 0",
    "ch1 cc121=0",
    "ch1 cc7=100",
    "ch1 cc10=64",
};

TEST(SequencerOutput, OpensOnePortConnectedToTheChosenPortAndResetsTheDeviceThereToPiano)
{
    auto kernel = machine();
    midi::DeviceFailure whyNot;
    auto device = midi::sequencerOutput("128:0", standIn(kernel))(whyNot);
    ASSERT_TRUE(device) << said(whyNot);

    ASSERT_EQ(kernel->created.size(), 1u);
    EXPECT_EQ(kernel->created[0].name, "Tavix");
    EXPECT_EQ(kernel->created[0].capability, Out) << "others may read and subscribe to our port, and nothing else";
    EXPECT_TRUE(kernel->created[0].type & SND_SEQ_PORT_TYPE_MIDI_GENERIC);
    // Read as "own port > destination": 5 is the number the kernel gave the output's port, the
    // same one each event must carry as its source below.
    EXPECT_EQ(kernel->connections, std::vector<std::string>{"5>128:0"});
    EXPECT_EQ(lines(*kernel), ResetToPiano);
    // Events addressed to the subscribers are routed by their source port, so an event with
    // another source would miss the connection made above.
    for (const auto &sent : kernel->sent) {
        EXPECT_EQ(sent.event.source.port, 5) << text(sent);
        EXPECT_EQ(sent.event.dest.client, SND_SEQ_ADDRESS_SUBSCRIBERS) << text(sent) << " goes to the connection";
        EXPECT_EQ(sent.event.queue, SND_SEQ_QUEUE_DIRECT) << text(sent) << " is delivered at once, not scheduled";
    }
    // The device is still alive here, so the client must still be open; it closes when the device
    // is destroyed.
    EXPECT_EQ(kernel->closes, 0);
}

TEST(SequencerOutput, SendsEachChannelMessageAtOnceAsItsEvent)
{
    struct Case {
        // Packed with the status in the lowest byte, then the first and second data bytes.
        // 0x00403095 is status 0x95, note 0x30, velocity 0x40: a note-on on channel 6 for note 48
        // at velocity 64.
        std::uint32_t message;
        const char *event; // nullptr: nothing is sent
    };
    // A bend joins two 7-bit halves, the low one first, and is centred on zero: data 0x00 and 0x40
    // give 64 * 128 - 8192 = 0, and 0x7F twice gives 16383 - 8192 = 8191.
    const Case cases[] = {
        {0x007F2490, "ch1 on36 v127"}, // the game's own messages
        {0x00002480, "ch1 off36 v0"},
        {0x00403095, "ch6 on48 v64"},
        {0x00002890, "ch1 on40 v0"}, // a note-on at velocity 0 stays what it is
        {0x00452BA0, "ch1 keypress43=69"},
        {0x005A07B0, "ch1 cc7=90"},
        {0x000013C9, "ch10 program 19"},
        {0x0033D0, "ch1 pressure 51"},
        {0x004000E0, "ch1 bend 0"},
        {0x007F7FE0, "ch1 bend 8191"},
        {0x000000E0, "ch1 bend -8192"},
        {0x000000F8, nullptr}, // system messages and stray data bytes have no channel event
        {0x0000FF, nullptr},
        {0x00002424, nullptr},
    };
    auto kernel = machine();
    midi::PortFault whyNot;
    auto device = midi::openSequencerDevice("128:0", standIn(kernel), whyNot);
    ASSERT_TRUE(device) << said(whyNot);
    for (const auto &c : cases) {
        // Opening has already sent the reset, and earlier rows their events, so only what comes
        // after this mark belongs to the current message.
        const std::size_t before = kernel->sent.size();
        device->shortMessage(c.message);
        const auto sent = lines(*kernel, before);
        // Whole lists are compared, so a message that turns into two events fails just as one that
        // is wrongly dropped.
        EXPECT_EQ(sent, c.event ? std::vector<std::string>{c.event} : std::vector<std::string>{})
            << std::hex << "message 0x" << c.message;
        // After a message that sends nothing, back() would still be the event of an earlier row,
        // and the checks would say nothing about this one.
        if (!sent.empty()) {
            EXPECT_EQ(kernel->sent.back().event.queue, SND_SEQ_QUEUE_DIRECT);
            EXPECT_EQ(kernel->sent.back().event.dest.client, SND_SEQ_ADDRESS_SUBSCRIBERS);
        }
    }
}

TEST(SequencerOutput, ClosingEndsEveryNoteStillSoundingBeforeTheClientCloses)
{
    auto kernel = machine();
    midi::PortFault whyNot;
    auto device = midi::openSequencerDevice("14:0", standIn(kernel), whyNot);
    ASSERT_TRUE(device) << said(whyNot);
    const std::size_t opened = kernel->sent.size();
    device->shortMessage(0x007F2490); // 36 on; 40 on nested inside it, then 36 ends
    device->shortMessage(0x007F2890);
    device->shortMessage(0x00002480);
    device->shortMessage(0x007F3093); // 48 on channel 4, then ended by a velocity-0 note-on
    device->shortMessage(0x00003093);
    device->shortMessage(0x00402B92); // 43 still sounding on channel 3
    // The note-offs for 36 and for 48 are sent before this mark, so the list checked below holds
    // just what closing adds.
    const std::size_t played = kernel->sent.size();
    // Destroying the device is what closes it; there is no separate call.
    device.reset();

    // Notes still on are ended one by one, then each channel that was played gets controller 123.
    // Channel 4 appears only in the second group, since its note had already ended; note 36 is not
    // ended twice.
    EXPECT_EQ(lines(*kernel, played),
        (std::vector<std::string>{"ch1 off40 v0", "ch3 off43 v0", "ch1 cc123=0", "ch3 cc123=0", "ch4 cc123=0"}));
    EXPECT_EQ(kernel->closes, 1);
    EXPECT_EQ(kernel->sentBeforeClose, kernel->sent.size()) << "everything is sent before the client closes";
    EXPECT_GT(played, opened);
}

TEST(SequencerOutput, AFailedOpenSaysWhyInOneLineAndLeavesNothingOpen)
{
    struct Case {
        const char *name;
        const char *address;
        int openError, createResult, connectResult;
        const char *reason;
        std::size_t ports, connections;
    };
    // Each row stops the open one step later or for another cause: opening the client, finding the
    // port, creating our own, connecting. The last two columns show how far it got. A refused
    // creation still counts as one port asked for, while a refused connection is not written down.
    const Case cases[] = {
        {"no sequencer", "128:0", -ENOENT, 5, 0, "cannot open the ALSA sequencer: No such file or directory", 0, 0},
        {"no such port", "128:4", 0, 5, 0, "there is no ALSA sequencer port 128:4", 0, 0},
        {"a port that only sends", "20:0", 0, 5, 0,
            "the ALSA sequencer port 20:0 (USB Keys: USB Keys MIDI 1) takes no notes", 0, 0},
        {"no port of ours", "128:0", 0, -ENOMEM, 0, "cannot create an ALSA sequencer port: Cannot allocate memory", 1,
            0},
        {"connection refused", "128:0", 0, 5, -EPERM,
            "cannot connect to the ALSA sequencer port 128:0 (FLUID Synth (4711)): Operation not permitted", 1, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        auto kernel = machine();
        kernel->openError = c.openError;
        kernel->createResult = c.createResult;
        kernel->connectResult = c.connectResult;
        midi::PortFault whyNot;
        EXPECT_FALSE(midi::openSequencerDevice(c.address, standIn(kernel), whyNot));
        // Only the start is compared, because some reasons go on with a hint in brackets after the
        // part given in the table.
        EXPECT_EQ(said(whyNot).substr(0, std::string(c.reason).size()), c.reason);
        EXPECT_EQ(said(whyNot).find('\n'), std::string::npos);
        EXPECT_EQ(kernel->created.size(), c.ports);
        EXPECT_EQ(kernel->connections.size(), c.connections);
        EXPECT_TRUE(kernel->sent.empty()) << "nothing is sent through a port that did not open";
        // Compared with the opens instead of a fixed number, because the first row fails at the
        // open itself while the others must close the client they opened.
        EXPECT_EQ(kernel->closes, kernel->opens);
    }
}

// Sends every message to two outputs, the first one first.
class Both final : public midi::Device {
public:
    Both(std::unique_ptr<midi::Device> first, std::unique_ptr<midi::Device> second)
        : m_first(std::move(first)), m_second(std::move(second))
    { }
    // Both outputs get the message within one call, so the recording and the port can be compared
    // tick for tick.
    void shortMessage(std::uint32_t message) override
    {
        m_first->shortMessage(message);
        m_second->shortMessage(message);
    }

private:
    // Members are destroyed in reverse order, so the second output closes before the first. What
    // an output sends by itself while closing does not pass through shortMessage, and the other
    // one never sees it.
    std::unique_ptr<midi::Device> m_first, m_second;
};

// The game's notes as the port got them, in the recording output's terms.
std::vector<midi::Recording::Message> notes(const Kernel &kernel)
{
    std::vector<midi::Recording::Message> out;
    // The reset and the controller events are skipped; only note-ons and note-offs are packed back
    // into the status, note, velocity layout that the game sends.
    for (const auto &sent : kernel.sent) {
        const auto &note = sent.event.data.note;
        const std::uint32_t status = sent.event.type == SND_SEQ_EVENT_NOTEON ? 0x90 : 0x80;
        if (sent.event.type == SND_SEQ_EVENT_NOTEON || sent.event.type == SND_SEQ_EVENT_NOTEOFF)
            out.push_back({sent.tick,
                (status | note.channel) | std::uint32_t(note.note) << 8 | std::uint32_t(note.velocity) << 16});
    }
    return out;
}

// A port hears every note at the tick the game plays it, the nested ones too, and a Power click
// inside a note ends that note at once.
TEST(SequencerOutput, AGameReachesThePortNoteForNoteAtTheTicksItPlaysThem)
{
    auto kernel = machine();
    auto heard = std::make_shared<midi::Recording>();
    // The port is opened first: if that fails, no recording output is made and the caller gets
    // null with the reason in whyNot.port.
    auto both = [heard, kernel](midi::DeviceFailure &whyNot) -> std::unique_ptr<midi::Device> {
        auto port = midi::openSequencerDevice("FLUID Synth (4711)", standIn(kernel), whyNot.port);
        if (!port) return nullptr;
        return std::make_unique<Both>(midi::recordingOutput(heard)(whyNot), std::move(port));
    };
    TestGame game(1000, both);
    ASSERT_FALSE(game.endStatus);
    // Set only once the game has opened its output. The reset sent by then is compared by its text
    // alone, while the notes that follow need the game's own ticks.
    kernel->clock = [] { return std::uint32_t(GetTickCount()); };
    game.startGame();
    // A wrong press during the lose signal's first note, nested, then Power inside the next note.
    const std::uint32_t press = game.now() + 100;
    game.pressSlot(press, 0, true);
    game.click(press + 400, at::Red);
    game.click(press + 700, at::Power);
    game.run();
    ASSERT_EQ(game.endStatus, 0);

    ASSERT_EQ(kernel->closes, 1);
    EXPECT_EQ(kernel->connections, std::vector<std::string>{"5>128:0"});
    const std::size_t reset = ResetToPiano.size();
    const auto all = lines(*kernel);
    // Must hold before the next line, which would otherwise build an iterator past the end.
    ASSERT_GE(all.size(), reset);
    EXPECT_EQ(std::vector<std::string>(all.begin(), all.begin() + reset), ResetToPiano);
    auto played = notes(*kernel);
    // The port must have more notes than the recording: closing it sends a note-off of its own,
    // which the game never sent. This also keeps back() and pop_back() off an empty list.
    ASSERT_GT(played.size(), heard->messages.size());
    const auto cut = played.back();
    played.pop_back();
    EXPECT_EQ(played, heard->messages) << "each note-on and note-off at the tick the game sent it";
    EXPECT_EQ(cut.tick, heard->closeTick);
    ASSERT_EQ(heard->messages.back().value & 0xFF, 0x90u) << "Power came inside a note";
    // The mask keeps the note and drops velocity and status: a last note-on of 0x007F2490 calls
    // for 0x2480, the same note off at velocity 0.
    EXPECT_EQ(cut.value, 0x80u | (heard->messages.back().value & 0xFF00)) << "that note ends at the close";
    // Looked up in the full list, since notes() leaves controller events out.
    EXPECT_EQ(all.back(), "ch1 cc123=0");
    EXPECT_EQ(kernel->sent.back().tick, heard->closeTick);
}

midi::OutputChoice portChoice(const char *address, const char *soundFont = "")
{
    midi::OutputChoice choice;
    choice.midiPort = address;
    choice.soundFont = soundFont;
    return choice;
}

TEST(SequencerOutput, AChosenPortIsCheckedAtOnceAndOpenedWhenTheOutputOpens)
{
    auto kernel = machine();
    midi::DeviceFailure whyNot;
    // "Midi" is only the start of a client's name; it is resolved during this check, and the port
    // is opened again when the output itself is called.
    const auto output = midi::chooseOutput(portChoice("Midi"), whyNot, standIn(kernel));
    ASSERT_TRUE(output) << said(whyNot);
    EXPECT_EQ(kernel->opens, 1);
    EXPECT_EQ(kernel->closes, 1) << "looking leaves nothing open";
    EXPECT_TRUE(kernel->created.empty());
    EXPECT_TRUE(kernel->sent.empty());
    auto device = output(whyNot);
    ASSERT_TRUE(device) << said(whyNot);
    EXPECT_EQ(kernel->connections, std::vector<std::string>{"5>14:0"});

    // One port exists but takes no notes, the other names no client. The sound font given beside
    // them is not used in their place: the choice fails, and the reason is about the sequencer.
    for (const char *port : {"USB Keys:0", "Nothing:0"}) {
        // Cleared for each port, so that a reason left from the round before cannot satisfy the
        // check.
        whyNot = {};
        EXPECT_FALSE(midi::chooseOutput(portChoice(port, "/no/such.sf2"), whyNot, standIn(kernel)));
        EXPECT_NE(said(whyNot).find("ALSA sequencer"), std::string::npos) << said(whyNot);
    }
    kernel->openError = -ENOENT;
    EXPECT_FALSE(midi::chooseOutput(portChoice("14:0"), whyNot, standIn(kernel)));
    EXPECT_EQ(said(whyNot), "cannot open the ALSA sequencer: No such file or directory");
    std::string table;
    EXPECT_FALSE(midi::listNotePorts(table, whyNot.port, standIn(kernel)));
    EXPECT_EQ(table, "");
}

TEST(SequencerPorts, AnAddressNamesAPortByNumberOrByName)
{
    struct Case {
        const char *address;
        const char *found; // "client:port", or the start of the reason
    };
    // Two numbers are an exact address, so 128:3 is a missing port, whereas 128:x is taken whole
    // as a client's name. The start of a name is enough only while it fits one client: "FLUID"
    // fits two and is refused, with both listed.
    const Case cases[] = {
        {"128:0", "128:0"},
        {"FLUID Synth (4800):0", "129:0"},
        {"FLUID Synth (4800)", "129:0"},
        {"Midi:0", "14:0"}, // the start of one client's name
        {"Sampler: main:0", "130:0"}, // a colon inside the name
        {"20", "20:1"}, // the client's first port that takes notes
        {"USB Keys", "20:1"},
        {"FLUID:0",
            "'FLUID' could be any of the ALSA sequencer clients 128 (FLUID Synth (4711)), 129 (FLUID Synth (4800))"},
        {"140:0", "there is no ALSA sequencer client 140 (tavix --list-midi-ports"},
        {"Timidity:0", "there is no ALSA sequencer client named 'Timidity' ("},
        {"", "there is no ALSA sequencer client named '' ("},
        {"128:3", "there is no ALSA sequencer port 128:3 ("},
        {"128:x", "there is no ALSA sequencer client named '128:x' ("},
        {"20:0", "the ALSA sequencer port 20:0 (USB Keys: USB Keys MIDI 1) takes no notes"},
        {"0:0", "the ALSA sequencer port 0:0 (System: Timer) takes no notes"},
        {"131:0", "the ALSA sequencer port 131:0 (Private: hidden) takes no notes"},
        {"System", "the ALSA sequencer client 0 has no port that takes notes"},
    };
    // A copy of the list, so the pointer that findPort returns does not depend on how long the
    // object from machine() lives.
    const auto ports = machine()->ports;
    for (const auto &c : cases) {
        midi::PortFault whyNot;
        const SequencerPort *port = midi::findPort(ports, c.address, whyNot);
        // One column serves both outcomes: a port found is written as client:port, a failure is
        // cut to the length of the expected text. A failure where "20:1" is expected leaves four
        // letters of the reason, which cannot match.
        const std::string found = port ? std::to_string(port->client) + ":" + std::to_string(port->port)
                                       : said(whyNot).substr(0, std::strlen(c.found));
        EXPECT_EQ(found, c.found) << "address '" << c.address << "'";
    }
}

TEST(SequencerPorts, TheListHoldsThePortsThatTakeNotesInColumns)
{
    auto kernel = machine();
    StandIn sequencer(kernel);
    // Ports that take no notes, such as 20:0 and 131:0, are absent. A column is as wide as its
    // longest entry plus two spaces: "FLUID Synth (4711)" has 18 characters, so port names start
    // 20 after the client names.
    EXPECT_EQ(midi::portTable(midi::writablePorts(sequencer)),
        "Port   Client name         Port name\n"
        "14:0   Midi Through        Midi Through Port-0\n"
        "20:1   USB Keys            USB Keys MIDI 2\n"
        "128:0  FLUID Synth (4711)  Synth input port (4711:0)\n"
        "129:0  FLUID Synth (4800)  Synth input port (4800:0)\n"
        "130:0  Sampler: main       in\n");
    // With no port to show, a sentence takes the place of the header.
    EXPECT_EQ(midi::portTable({}), "No ALSA sequencer port takes notes.\n");
}

// Without /dev/snd (as on the build machines) the real sequencer cannot open, and says so; with
// one, a client opens and can list the ports.
TEST(AlsaSequencer, OpensWhereTheMachineHasOneAndOtherwiseSaysThereIsNone)
{
    midi::PortFault whyNot;
    auto sequencer = midi::openAlsaSequencer(whyNot);
    if (std::filesystem::exists("/dev/snd/seq")) {
        ASSERT_TRUE(sequencer) << said(whyNot);
        // The list may be empty on a machine with a sequencer but no port that takes notes; the
        // loop then checks nothing, and that is no failure.
        for (const auto &port : midi::writablePorts(*sequencer)) EXPECT_TRUE(midi::acceptsNotes(port));
    } else {
        EXPECT_FALSE(sequencer);
        // The real sequencer names the missing device file here, unlike the plain "cannot open"
        // wording for the same error code in the tests above.
        EXPECT_EQ(said(whyNot), "this machine has no ALSA sequencer (/dev/snd/seq: No such file or directory)");
    }
}

} // namespace
