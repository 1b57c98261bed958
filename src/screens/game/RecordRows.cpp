#include "screens/game/RecordRows.h"

#include "platform/text/TextField.h"
#include "ui/Design.h"

namespace velmora {

namespace {

constexpr int DATE_HEIGHT = 100;
constexpr int LINE_HEIGHT = 75;
constexpr int LABEL_GAP = 30;

struct Line {
    QString label;
    QString value;
    bool highlight = false;
};

TextFormat emphasis(Qt::Alignment align)
{
    return textFormat(Font::Bold, Config::DEFAULT_FONT_SMALL, appConfig().generalMainColour, align);
}

TextFormat plain(QRgb colour, Qt::Alignment align)
{
    return textFormat(Font::Regular, Config::DEFAULT_FONT_SMALL, colour, align);
}

void appendLine(DisplayObject& row, const Line& line)
{
    const auto& label = row.addAt<TextField>(0, row.height(), row.width(), px(LINE_HEIGHT), line.label,
                                             plain(Config::DEFAULT_MEDIUM_GREY, ALIGN_LEFT));
    // A long value shrinks rather than run over its label.
    const double left = std::ceil(TextField::measure(line.label, label.format())) + px(LABEL_GAP);
    row.addAt<TextField>(left, label.y(), row.width() - left, label.height(), line.value,
                         line.highlight ? emphasis(ALIGN_RIGHT)
                                        : plain(Config::DEFAULT_DARK_GREEN, ALIGN_RIGHT),
                         TextField::Overflow::Shrink);
    row.setHeight(label.bottomEdge());
}

std::unique_ptr<DisplayObject> compose(double width, int headingHeight, const QString& heading,
                                       const std::vector<Line>& lines)
{
    auto row = std::make_unique<DisplayObject>(width, px(headingHeight));
    row->add<TextField>(width, row->height(), heading, emphasis(Qt::AlignLeft | Qt::AlignBottom));
    for (const Line& line : lines)
        appendLine(*row, line);
    return row;
}

std::vector<Line> spinLines(const StatementVO& statement)
{
    std::vector<Line> lines{{"Campaign", statement.info}, {"Game ID", statement.gameID}};
    int spin = 0;
    for (const PrizeVO& prize : statement.prizes.value_or(std::vector<PrizeVO>()))
        lines.push_back({QString("Spin %1").arg(++spin), prize.description, prize.highlight});
    return lines;
}

} // namespace

PlayStatementItem::PlayStatementItem(double width, const StatementVO& statement)
    : RenderSprite(compose(width, DATE_HEIGHT, statement.date,
                           {{"Campaign", statement.info},
                            {"Game ID", statement.gameID},
                            {"Score", statement.score},
                            {"Prize", statement.prize}}))
{}

PlayStatementItemNPS::PlayStatementItemNPS(double width, const StatementVO& statement)
    : RenderSprite(compose(width, DATE_HEIGHT, statement.date, spinLines(statement)))
{}

PlayCreditItem::PlayCreditItem(double width, const CreditVO& credit)
    : RenderSprite(compose(width, LINE_HEIGHT, "Expiring " + credit.expirationDate,
                           {{"Source", credit.source}, {"Credit ID", credit.creditID}}))
{}

} // namespace velmora
