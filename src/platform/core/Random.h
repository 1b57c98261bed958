#pragma once

#include "platform/core/Service.h"

#include <QRandomGenerator>

namespace velmora {

/// The app's source of chance. The same seed gives the same sequence on every machine.
class Random : public Service<Random>
{
public:
    explicit Random(quint32 seed = QRandomGenerator::system()->generate())
        : m_generator(seed)
    {}

    /// Uniform in [0, 1).
    [[nodiscard]] virtual double next() { return m_generator.generateDouble(); }

private:
    QRandomGenerator m_generator;
};

} // namespace velmora
