#pragma once

#include <QJsonArray>
#include <QJsonObject>

/// The whole replies that the clients give under their test switches.
namespace velmora::canned {

[[nodiscard]] QJsonObject nothing();
[[nodiscard]] QJsonObject acceptance();
[[nodiscard]] QJsonObject buildNumber();
[[nodiscard]] QJsonObject login();
[[nodiscard]] QJsonObject course();
[[nodiscard]] QJsonObject moduleResult();
[[nodiscard]] QJsonObject news();
[[nodiscard]] QJsonObject gameCredits();
[[nodiscard]] QJsonObject campaignAccess();
[[nodiscard]] QJsonObject campaigns();
[[nodiscard]] QJsonObject messages();

[[nodiscard]] QJsonObject laneSwitchDashboard();
[[nodiscard]] QJsonObject laneSwitchLaunch();
[[nodiscard]] QJsonObject slotMachineData();
[[nodiscard]] QJsonObject slotMachineLaunch();
[[nodiscard]] QJsonObject gameResult();

/// A reply whose `response` has no envelope members.
[[nodiscard]] inline QJsonObject reply(const QJsonObject& response)
{
    return {{"response", response}};
}

/// The rows that `row` makes of the numbers from 0 to `count` - 1.
template <typename Row>
[[nodiscard]] QJsonArray rows(int count, Row row)
{
    QJsonArray array;
    for (int i = 0; i < count; ++i)
        array.append(row(i));
    return array;
}

} // namespace velmora::canned
