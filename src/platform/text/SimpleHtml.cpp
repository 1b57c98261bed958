/*
 * Turns simple HTML into plain text and a list of styled ranges, in one pass. `parseSimpleHtml`
 * finds tags and character references with one expression and hands them, and the text between
 * them, to a `Reader` in order. The reader keeps a stack of open styling tags and gives each piece
 * of text the style on top. The edge of a block is only noted, and becomes a line feed when more
 * text follows.
 */
#include "platform/text/SimpleHtml.h"

#include <QRegularExpression>
#include <QTextDocumentFragment>

namespace velmora {

namespace {

/// The digits are a number, not channels: "#35642" is 0x035642.
void readColour(const QString& attributes, QTextCharFormat& style)
{
    static const QRegularExpression colour(R"(\bcolor\s*=\s*["']?#([0-9a-f]{1,6})\b)",
                                           QRegularExpression::CaseInsensitiveOption);
    if (const auto match = colour.match(attributes); match.hasMatch())
        style.setForeground(QColor::fromRgb(match.captured(1).toUInt(nullptr, 16)));
}

class Reader
{
public:
    void addText(const QString& text)
    {
        if (text.isEmpty())
            return;
        // Two paragraphs "a" and "b" give "a\nb": the tags between them set the flag once, and the
        // one after "b" adds no empty line, since no text follows it.
        if (std::exchange(m_blockEnded, false) && !m_result.text.isEmpty() && !m_result.text.endsWith('\n')
            && !text.startsWith('\n'))
            m_result.text += '\n';
        // Added before the text is, while the length of the result is still the place where this
        // piece starts.
        if (!m_open.empty())
            m_result.styles.append({int(m_result.text.size()), int(text.size()), m_open.back().style});
        m_result.text += text;
    }

    void open(const QString& name, const QString& attributes)
    {
        QTextCharFormat style = m_open.empty() ? QTextCharFormat() : m_open.back().style;
        if (name == "b" || name == "strong")
            style.setFontWeight(QFont::Bold);
        else if (name == "i" || name == "em")
            style.setFontItalic(true);
        else if (name == "u")
            style.setFontUnderline(true);
        else if (name == "font")
            readColour(attributes, style);
        else
            return layOut(name, true);
        if (m_open.size() < DEEPEST_NESTING)
            m_open.push_back({name, style});
    }

    /// Also closes whatever was opened inside the tag and left open.
    void close(const QString& name)
    {
        const auto tag =
            std::find_if(m_open.rbegin(), m_open.rend(), [&](const Tag& open) { return open.name == name; });
        // `base` points one past the tag found, so the step back takes in that tag and everything
        // opened after it. A closing tag without a partner erases nothing.
        if (tag != m_open.rend())
            m_open.erase(std::prev(tag.base()), m_open.end());
        layOut(name, false);
    }

    [[nodiscard]] const StyledText& result() const { return m_result; }

private:
    static constexpr std::size_t DEEPEST_NESTING = 64;

    struct Tag {
        QString name;
        QTextCharFormat style;
    };

    void layOut(const QString& name, bool opens)
    {
        if (name == "br")
            addText("\n");
        else if (name == "p" || name == "div" || name == "li")
            m_blockEnded = true;
        // Comes after the flag is set, so the bullet itself brings the line feed and the item's
        // text follows on the same line.
        if (name == "li" && opens)
            addText("\u2022 ");
    }

    StyledText m_result;
    // Each style already includes those of the tags around it, so the last one is enough for new
    // text.
    std::vector<Tag> m_open;
    bool m_blockEnded = false;
};

} // namespace

StyledText parseSimpleHtml(const QString& html)
{
    static const QRegularExpression markup(
        R"(<(/?)([a-zA-Z][a-zA-Z0-9]*+)((?:[\s/][^<>]*+)?)>|&#?[a-zA-Z0-9]{1,8};)");
    // The expression matches nothing at all in a text with a broken surrogate pair.
    const QString source = html.isValidUtf16() ? html : QString::fromUtf8(html.toUtf8());

    Reader reader;
    qsizetype position = 0;
    for (auto matches = markup.globalMatch(source); matches.hasNext();) {
        const QRegularExpressionMatch match = matches.next();
        reader.addText(source.mid(position, match.capturedStart() - position));
        position = match.capturedEnd();
        // Qt decodes the reference. Inside `pre` white space is not collapsed, and `toPlainText`
        // turns a no-break space into a plain one.
        if (match.capturedView().startsWith('&'))
            reader.addText(
                QTextDocumentFragment::fromHtml("<pre>" + match.captured() + "</pre>").toPlainText());
        else if (match.capturedView(1).isEmpty())
            reader.open(match.captured(2).toLower(), match.captured(3));
        else
            reader.close(match.captured(2).toLower());
    }
    reader.addText(source.mid(position));
    return reader.result();
}

} // namespace velmora
