#pragma once

#include <QString>

#include <functional>

namespace velmora {

/// A report that goes into a file in the documents folder, and from there into the mail composer.
struct ReportMail {
    enum class Outcome { ComposerOpened, NoComposer, Failed };

    /// Returns at once. The sending belongs to the run, so it outlives the screen that asked for it.
    void send(std::function<void(Outcome)> done) const;

    QString file; ///< From the documents folder on.
    QString report;
    QString recipient;
    QString subject;
    QString body;
};

} // namespace velmora
