// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/midi/soundoutput.h"

#include <sys/eventfd.h>
#include <unistd.h>

namespace midi {

// Carries timestamped messages between threads: post() queues under the lock and then signals the
// eventfd, and take() swaps the queue out for its caller.
Mailbox::Mailbox() : m_fd(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) { }

Mailbox::~Mailbox()
{
    if (m_fd >= 0) close(m_fd);
}

void Mailbox::post(std::uint32_t message)
{
    {
        std::lock_guard guard(m_lock);
        m_posted.push_back({message, StreamPlayer::Clock::now()});
    }
    wake();
}

void Mailbox::wake()
{
    const std::uint64_t one = 1;
    [[maybe_unused]] const auto put = write(m_fd, &one, sizeof one);
}

const std::vector<StreamPlayer::Message> &Mailbox::take()
{
    std::uint64_t count = 0;
    // Cleared before the swap: a later post signals again, so at worst a take() comes back empty
    // and no message is left without a wake.
    [[maybe_unused]] const auto got = read(m_fd, &count, sizeof count);
    m_taken.clear();
    std::lock_guard guard(m_lock);
    m_taken.swap(m_posted);
    return m_taken;
}

} // namespace midi
