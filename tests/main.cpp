#include "platform/display/Stage.h"
#include "platform/web/WebView.h"
#include "support/Sandbox.h"
#include "support/SharedMemoryWatch.h"

#include <QGuiApplication>

#include <gmock/gmock.h>

#include <cstdio>

// The sanitizers ask for these by name, so the tests behave the same however they are started.
extern "C" const char* __asan_default_options()
{
    // The web engine mismatches sizes by design. And the leak checker's guess at the thread-local storage of
    // a plug-in is sometimes wrong with this C library, which crashes it.
    return "new_delete_type_mismatch=0:intercept_tls_get_addr=0";
}

extern "C" const char* __ubsan_default_options()
{
    return "print_stacktrace=1";
}

extern "C" const char* __lsan_default_options()
{
    return "print_suppressions=0";
}

extern "C" const char* __lsan_default_suppressions()
{
    // libsndfile leaks one record when it rejects a damaged Vorbis header.
    return "leak:libfontconfig\nleak:vorbis_info_init\nleak:libdbus-1\nleak:libQt6WebEngineCore\n";
}

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();

    const QByteArray platform = qEnvironmentVariable("VELMORA_TEST_PLATFORM", "offscreen").toUtf8();
    qputenv("QT_QPA_PLATFORM", platform);
    // Off screen, Qt still opens OpenGL on the caller's X server, and whatever the tests start could reach
    // the caller's desktop. So the tests see no display unless they were given one of their own to draw on.
    if (platform == "offscreen") {
        for (const char* variable : {"DISPLAY", "XAUTHORITY", "WAYLAND_DISPLAY"})
            qunsetenv(variable);
    }
    // What a renderer that ends in the middle of its work leaves in /dev/shm would stay in memory until the
    // machine restarts: it goes with the tests' own, and fails them. Where none can be made, the tests that
    // need one say so.
    const velmora::Sandbox::SharedMemory sharedMemory = velmora::Sandbox::ownSharedMemory();
    if (sharedMemory == velmora::Sandbox::SharedMemory::Failed)
        return 1;
    const velmora::Sandbox sandbox;
    velmora::Stage::prepareProcess();
    auto* watch = new velmora::SharedMemoryWatch; // the listeners own it
    testing::UnitTest::GetInstance()->listeners().Append(watch);
    int status = 0;
    {
        const QGuiApplication application(argc, argv);
        QCoreApplication::setApplicationName("velmora");
        // Off screen Qt draws with its software renderer of its own accord. Chosen outright, as the app
        // chooses it where a display has no OpenGL, the web engine twice ended a run here with "pure virtual
        // method called" in its compositor thread, as the first page of a walk was made; with Qt's own
        // choice, not once.
        velmora::WebView::quietWithoutOpenGL();
        status = RUN_ALL_TESTS();
    }
    if (const QStringList left = watch->left();
        sharedMemory == velmora::Sandbox::SharedMemory::Own && !left.isEmpty()) {
        std::fprintf(stderr, "Left in /dev/shm: %s\n", qUtf8Printable(left.join(", ")));
        return 1;
    }
    return status;
}
