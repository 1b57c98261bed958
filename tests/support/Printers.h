#pragma once

// Lets GoogleTest show Qt's values in a failure message. Every test file gets it as a precompiled header.

#include <QColor>
#include <QDebug>
#include <QJsonObject>
#include <QRectF>
#include <QUrl>

#include <ostream>

#define VELMORA_PRINTER(Type)                                                                                \
    inline void PrintTo(const Type& value, std::ostream* out)                                                \
    {                                                                                                        \
        *out << QDebug::toString(value).toStdString();                                                       \
    }

VELMORA_PRINTER(QByteArray)
VELMORA_PRINTER(QColor)
VELMORA_PRINTER(QJsonObject)
VELMORA_PRINTER(QJsonValue)
VELMORA_PRINTER(QLatin1String)
VELMORA_PRINTER(QPointF)
VELMORA_PRINTER(QRectF)
VELMORA_PRINTER(QSize)
VELMORA_PRINTER(QSizeF)
VELMORA_PRINTER(QString)
VELMORA_PRINTER(QUrl)

#undef VELMORA_PRINTER
