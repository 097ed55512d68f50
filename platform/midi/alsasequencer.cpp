// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/midi/sequencer.h"

#include <cerrno>

namespace midi {
namespace {

// Matches the variadic signature libasound requires of an error handler. Every argument is
// ignored, so a failure shows only in the return code of the call that failed.
void dropAlsaError(const char *, int, const char *, int, const char *, ...) { }

// Owns the sequencer handle from construction on and closes it in the destructor. Copying is
// deleted because a second copy would close the same handle again.
class AlsaSequencer final : public Sequencer {
public:
    explicit AlsaSequencer(snd_seq_t *handle) : m_handle(handle) { }
    ~AlsaSequencer() override { snd_seq_close(m_handle); }
    AlsaSequencer(const AlsaSequencer &) = delete;
    AlsaSequencer &operator=(const AlsaSequencer &) = delete;

    std::vector<SequencerPort> ports() override
    {
        std::vector<SequencerPort> found;
        snd_seq_client_info_t *client = nullptr;
        snd_seq_port_info_t *port = nullptr;
        // These macros take stack memory that is freed only when the function returns, so they
        // stay outside the loops and both buffers are reused.
        snd_seq_client_info_alloca(&client);
        snd_seq_port_info_alloca(&port);
        const int self = snd_seq_client_id(m_handle);
        // -1 places the walk before the first client; each query then moves on to the next one and
        // returns a negative value after the last.
        snd_seq_client_info_set_client(client, -1);
        while (snd_seq_query_next_client(m_handle, client) >= 0) {
            const int id = snd_seq_client_info_get_client(client);
            // Our own client is in the list too, and its ports are no destination for our notes.
            if (id == self) continue;
            snd_seq_port_info_set_client(port, id);
            // Restarts the port walk for this client; otherwise it would go on from the last port
            // number of the client before.
            snd_seq_port_info_set_port(port, -1);
            while (snd_seq_query_next_port(m_handle, port) >= 0) {
                found.push_back({id, snd_seq_port_info_get_port(port), snd_seq_client_info_get_name(client),
                    snd_seq_port_info_get_name(port), snd_seq_port_info_get_capability(port),
                    snd_seq_port_info_get_type(port)});
            }
        }
        return found;
    }

    int createPort(const std::string &name, unsigned capability, unsigned type) override
    {
        return snd_seq_create_simple_port(m_handle, name.c_str(), capability, type);
    }

    int connectTo(int ourPort, int client, int port) override
    {
        return snd_seq_connect_to(m_handle, ourPort, client, port);
    }

    int send(const snd_seq_event_t &event) override
    {
        snd_seq_event_t copy = event;
        const int result = snd_seq_event_output_direct(m_handle, &copy);
        // Success may come back as a positive byte count, which becomes 0; a negative error code
        // passes through.
        return result < 0 ? result : 0;
    }

private:
    snd_seq_t *m_handle;
};

} // namespace

void muteAlsaErrors() { snd_lib_error_set_handler(&dropAlsaError); }

std::unique_ptr<Sequencer> openAlsaSequencer(std::string &whyNot)
{
    muteAlsaErrors();
    snd_seq_t *handle = nullptr;
    // Without blocking, a full queue makes a send fail at once instead of holding up the caller.
    const int result = snd_seq_open(&handle, "default", SND_SEQ_OPEN_OUTPUT, SND_SEQ_NONBLOCK);
    if (result < 0) {
        // The kernel's sequencer is /dev/snd/seq; without it (no sound drivers, or a container
        // without the device) libasound reports ENOENT, and ENODEV without the seq module.
        whyNot = result == -ENOENT || result == -ENODEV
            ? std::string("this machine has no ALSA sequencer (/dev/snd/seq: ") + snd_strerror(result) + ")"
            : std::string("cannot open the ALSA sequencer: ") + snd_strerror(result);
        return nullptr;
    }
    snd_seq_set_client_name(handle, "Tavix");
    return std::make_unique<AlsaSequencer>(handle);
}

} // namespace midi
