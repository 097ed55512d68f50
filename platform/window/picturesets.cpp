// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/window/picturesets.h"

#include <QFile>
#include <QImageReader>
#include <QPaintDevice>
#include <QPainter>
#include <QString>

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

namespace window {
namespace {

constexpr int LargestScale = 3;

// "…/name.png" at scale 2 is "…/name@2x.png".
QString setPath(const QString &resource, int scale)
{
    QString path = resource;
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    path.insert(dot < 0 ? path.size() : dot, QStringLiteral("@%1x").arg(scale));
    return path;
}

// The set of one resource at one scale, read on first use; null where there is none. The
// window paints on one thread only.
const QImage &storedSet(const QString &resource, int scale, QImage::Format format)
{
    static std::map<std::pair<QString, int>, QImage> sets;
    const auto key = std::make_pair(resource, scale);
    auto it = sets.find(key);
    if (it == sets.end()) {
        QImage image;
        const QString path = setPath(resource, scale);
        // PNG with no guessing, which would load every image plugin first.
        QImageReader reader(path, "png");
        reader.setAutoDetectImageFormat(false);
        if (QFile::exists(path) && reader.read(&image)) {
            image = image.convertToFormat(format);
            image.setDevicePixelRatio(scale);
        }
        it = sets.emplace(key, std::move(image)).first;
    }
    return it->second;
}

} // namespace

const QImage &sharperPicture(const QImage &picture, qreal ratio)
{
    const QString resource = picture.text(QStringLiteral("resource"));
    if (resource.isEmpty() || ratio <= 1.0) return picture;
    const int wanted = static_cast<int>(std::ceil(ratio - 1e-9));
    for (int scale = std::min(wanted, LargestScale); scale <= LargestScale; ++scale) {
        const QImage &set = storedSet(resource, scale, picture.format());
        if (!set.isNull()) return set;
    }
    for (int scale = std::min(wanted, LargestScale) - 1; scale > 1; --scale) {
        const QImage &set = storedSet(resource, scale, picture.format());
        if (!set.isNull()) return set;
    }
    return picture;
}

QPixmap sharperPixmap(const QImage &picture, qreal ratio)
{
    const QImage &set = sharperPicture(picture, ratio);
    if (set.devicePixelRatio() == ratio) return QPixmap::fromImage(set);
    QImage scaled = set.scaled(QSize(qRound(picture.width() * ratio), qRound(picture.height() * ratio)),
        Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    scaled.setDevicePixelRatio(ratio);
    return QPixmap::fromImage(scaled);
}

void drawPicture(QPainter &painter, QPoint at, const QImage &picture)
{
    const qreal ratio = painter.device()->devicePixelRatioF();
    const QImage &image = sharperPicture(picture, ratio);
    const QRectF target(at, QSizeF(picture.size()));
    if (image.devicePixelRatio() == ratio) {
        // Qt's raster engine hands a blit taller than 96 rows to its thread pool and waits for
        // it; the handover costs more than copying a pad. Bands of 48 device rows stay on this
        // thread, and 48 rows are a whole number of logical rows at each of the sets' scales (1, 2, 3).
        constexpr int Band = 48;
        for (int y = 0; y < image.height(); y += Band) {
            const QRect band(0, y, image.width(), std::min(Band, image.height() - y));
            painter.drawImage(QPointF(at) + QPointF(0, y / ratio), image, band);
        }
        return;
    }
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, image);
    painter.restore();
}

} // namespace window
