#pragma once

#include "constants/Settings.h"

#include <optional>

namespace velmora {

/// The outcome of reading a settings file: the settings, or else one line that says what is wrong.
struct SettingsFile {
#ifdef VELMORA_TEST_SWITCHES
    static constexpr bool BUILD_HAS_TEST_SWITCHES = true;
#else
    static constexpr bool BUILD_HAS_TEST_SWITCHES = false;
#endif

    /// "velmora/settings.json" in the first configuration folder that has it, or else in the user's own.
    [[nodiscard]] static QString defaultPath();

    /// Test switches that are not honoured are still checked, so a file is valid in every build or in none.
    [[nodiscard]] static SettingsFile load(const QString& path,
                                           bool honourTestSwitches = BUILD_HAS_TEST_SWITCHES);

    std::optional<Settings> settings;
    QString error;
};

} // namespace velmora
