// Prefetches the picture named on the command line before the application object exists, and makes that
// object only once the decoding is surely over. With QT_DEBUG_PLUGINS=1, whatever Qt printed before
// "application object" shows what the decoding thread asked of Qt's plugin machinery.

#include "platform/assets/AssetStore.h"

#include <QCoreApplication>

#include <iostream>
#include <thread>

int main(int argc, char** argv)
{
    if (argc != 2)
        return 2;
    velmora::AssetStore::prefetchPicture(QString::fromLocal8Bit(argv[1]));
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    std::cerr << "application object" << std::endl;
    const QCoreApplication application(argc, argv);
    return 0;
}
