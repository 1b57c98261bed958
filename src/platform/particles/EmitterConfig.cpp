/*
 * Turns an emitter's XML into an `EmitterConfig`. `fromXml` checks the root element, lets
 * `Elements` gather the attributes of its children in one pass, then refuses what cannot be drawn
 * before it fills in the settings. Lookups come after that pass, so the order of the elements in
 * the document does not matter.
 */
#include "platform/particles/EmitterConfig.h"

#include "platform/core/Numbers.h"

#include <QXmlStreamReader>

#include <map>

namespace velmora {

namespace {

constexpr int GRAVITY_EMITTER = 0;

// Blend factors, by their numbers in OpenGL.
constexpr int ONE = 1;
constexpr int SOURCE_COLOUR = 768;
constexpr int ONE_MINUS_SOURCE_ALPHA = 771;

/// The children of the root element. Their names are compared without case, in which the format is erratic.
class Elements
{
public:
    explicit Elements(QXmlStreamReader& reader)
    {
        while (reader.readNextStartElement()) {
            // If an element occurs twice, the later one replaces the earlier.
            m_attributes[reader.name().toString().toLower()] = reader.attributes();
            // Moves past the element's end; otherwise the next read would go down into its
            // children instead of on to its sibling.
            reader.skipCurrentElement();
        }
    }

    /// 0 if it is missing or no finite number.
    [[nodiscard]] double number(const QString& element, const QString& attribute = "value") const
    {
        const auto found = m_attributes.find(element.toLower());
        const double number = found == m_attributes.end() ? 0 : found->second.value(attribute).toDouble();
        // Text such as "inf" or "nan" converts to a double without failing, so it is caught here,
        // before it can reach the emitter's arithmetic.
        return std::isfinite(number) ? number : 0;
    }

    [[nodiscard]] EmitterConfig::Varying varying(const QString& element,
                                                 const QString& attribute = "value") const
    {
        // The spread is in a sibling element with the same attribute: `x` of "sourcePosition" goes
        // with `x` of "sourcePositionVariance". If that is missing, the variance is 0.
        return {number(element, attribute), number(element + "Variance", attribute)};
    }

    [[nodiscard]] QRgb colour(const QString& element) const
    {
        const auto channel = [&](const QString& name) {
            // Channels run from 0 to 1 in the document: 0.5 gives 128, and 1.7 is held at 255.
            return qRound(255 * std::clamp(number(element, name), 0.0, 1.0));
        };
        // `qRgb` sets the alpha to 255; the mask clears it to leave 0xRRGGBB.
        return qRgb(channel("red"), channel("green"), channel("blue")) & RGB_MASK;
    }

private:
    std::map<QString, QXmlStreamAttributes> m_attributes;
};

} // namespace

std::optional<EmitterConfig> EmitterConfig::fromXml(const QByteArray& xml)
{
    QXmlStreamReader reader(xml);
    if (!reader.readNextStartElement() || reader.name() != u"particleEmitterConfig")
        return std::nullopt;

    const Elements elements(reader);
    const int source = toInt(elements.number("blendFuncSource"));
    // A missing blend element reads as 0, which matches none of these factors, so the document is
    // refused.
    const bool drawable = (source == ONE || source == SOURCE_COLOUR)
                          && toInt(elements.number("blendFuncDestination")) == ONE_MINUS_SOURCE_ALPHA;
    // The error is checked only after `elements` has read the children, because damaged XML merely
    // ends that loop early.
    if (reader.hasError() || toInt(elements.number("emitterType")) != GRAVITY_EMITTER || !drawable)
        return std::nullopt;

    return EmitterConfig{
        .maxParticles = toInt(elements.number("maxParticles")),
        .lifeSpan = elements.varying("particleLifeSpan"),
        .x = elements.varying("sourcePosition", "x"),
        .y = elements.varying("sourcePosition", "y"),
        .angle = elements.varying("angle"),
        .speed = elements.varying("speed"),
        .gravity = {elements.number("gravity", "x"), elements.number("gravity", "y")},
        .startSize = elements.varying("startParticleSize"),
        .finishSize = elements.varying("finishParticleSize"),
        .startRotation = elements.varying("rotationStart"),
        .finishRotation = elements.varying("rotationEnd"),
        .colour = elements.colour("startColor"),
        .blend = source == SOURCE_COLOUR ? Blend::SourceColour : Blend::One,
    };
}

} // namespace velmora
