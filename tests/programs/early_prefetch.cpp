// Asks for a picture to be prefetched before the application object exists and again after, and prints
// whether each request started.

#include "platform/assets/AssetStore.h"

#include <QCoreApplication>

#include <iostream>

namespace {

void prefetch(const char* when)
{
    // A missing picture decodes to nothing without loading any plugin, even after the application has gone.
    const bool started = velmora::AssetStore::prefetchPicture("missing.png");
    std::cout << when << ": " << (started ? "started" : "refused") << std::endl;
}

} // namespace

int main(int argc, char** argv)
{
    prefetch("before");
    const QCoreApplication application(argc, argv);
    prefetch("after");
    return 0;
}
