// Rewrites a large record for ever, and prints a dot after each write.

#include "platform/storage/LocalStore.h"

#include <QCoreApplication>

#include <iostream>

int main()
{
    QCoreApplication::setApplicationName("velmora");
    velmora::LocalStore store("busy");
    while (store.write("key", "Type", {{"text", QString(200'000, 'x')}}))
        std::cout << '.' << std::flush;
    return 1;
}
