/*
 * Builds the event and interprets the server's reply in its data, where a missing or mistyped
 * member reads as empty instead of raising an error.
 */
#include "events/ApiEvent.h"

#include "constants/Copy.h"

namespace velmora {

ApiEvent::ApiEvent(QString type, QJsonObject data)
    : Event(std::move(type))
    , data(std::move(data))
{}

QJsonObject ApiEvent::response() const
{
    return data["response"].toObject();
}

bool ApiEvent::isTokenMismatch() const
{
    return response().value("error") == "token_mismatch";
}

QString ApiEvent::errorText() const
{
    const QString error = response().value("error").toString();
    // The text "none" counts as no message, just like an empty one.
    return error.isEmpty() || error == "none" ? QString(Copy::UNEXPECTED_REPLY) : error;
}

} // namespace velmora
