// The yardstick for start-up time and memory: the least that a Qt Quick program can be.

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>

int main(int argc, char** argv)
{
    const QGuiApplication application(argc, argv);
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData("import QtQuick\nWindow { width: 540; height: 960; visible: true; Rectangle { "
                      "anchors.fill: parent } }",
                      {});
    const std::unique_ptr<QObject> window(component.create());
    return QGuiApplication::exec();
}
