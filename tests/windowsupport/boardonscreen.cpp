// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/windowsupport/boardonscreen.h"

BoardOnScreen::BoardOnScreen() { m_engine.Load(m_board); }

QImage BoardOnScreen::shot() { return m_window.grab().toImage().convertToFormat(QImage::Format_ARGB32); }
