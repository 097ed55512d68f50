// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/window/errordialog.h"

#include <QMessageBox>

namespace window {

void showErrorDialog(const QString &title, const QString &text, const QString &details)
{
    QMessageBox box(QMessageBox::Critical, title, text, QMessageBox::Close);
    box.setInformativeText(details);
    box.exec();
}

} // namespace window
