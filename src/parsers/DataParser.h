#pragma once

#include "vos/AppConfigVO.h"
#include "vos/CourseVO.h"
#include "vos/MessageVO.h"
#include "vos/UserVO.h"

#include <QJsonObject>

#include <optional>

namespace velmora {

/// Turns the remote configuration and the replies of the app's web service into records. A member that a
/// reply lacks gives an unset field or an empty list.
class DataParser
{
public:
    /// The settings for the selected brand, or none if the document lacks a required group.
    [[nodiscard]] static std::optional<AppConfigVO> parseAppConfig(const QJsonObject& document);

    /// Takes the whole reply, unlike the two below, which take its `response`.
    [[nodiscard]] static UserVO parseUser(const QJsonObject& reply);
    [[nodiscard]] static CourseVO parseCourse(const QJsonObject& response);
    [[nodiscard]] static std::vector<MessageVO> parseMessages(const QJsonObject& response);
};

} // namespace velmora
