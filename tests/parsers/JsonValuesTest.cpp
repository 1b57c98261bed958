/*
 * Pins the rules by which a JSON value of whatever kind becomes the whole number, text, flag, real
 * number or colour of a field. The conversions report no error: a value that doesn't fit turns
 * into 0, a null text, false or NaN.
 */
#include "parsers/JsonValues.h"

#include "support/Json.h"

#include <cmath>

namespace velmora {
namespace {

TEST(JsonValues, EveryValueConvertsToEveryKindOfField)
{
    struct Case {
        const char* json; ///< Empty for a missing member.
        int wholeNumber;
        const char* text;
        bool flag;
    };
    // Whole numbers drop the fraction and wrap at 32 bits: 4294967299 is 2^32 + 3 and gives 3,
    // while 2^31 gives INT_MIN. A text is true as a flag unless it is empty, so 'false' is true.
    for (const Case& each : std::vector<Case>{
             {"", 0, nullptr, false},
             {"null", 0, nullptr, false},
             {"true", 0, "true", true},
             {"false", 0, "false", false},
             {"0", 0, "0", false},
             {"17.9", 17, "17.9", true},
             {"-17.9", -17, "-17.9", true},
             {"1000000", 1000000, "1000000", true},
             {"4294967299", 3, "4294967299", true},
             {"2147483648", INT_MIN, "2147483648", true},
             {"1e300", 0, "1e+300", true},
             {"''", 0, "", false},
             {"'17'", 17, "17", true},
             {"'17 cars'", 0, "17 cars", true},
             {"'inf'", 0, "inf", true},
             {"'false'", 0, "false", true},
             {"[1]", 0, nullptr, true},
         }) {
        SCOPED_TRACE(each.json);
        const QJsonValue value = jsonValue(each.json);
        EXPECT_EQ(json::toWholeNumber(value), each.wholeNumber);
        EXPECT_EQ(json::toText(value), each.text);
        // Needed besides the comparison above, since QString's == takes a null and an empty text
        // as equal.
        EXPECT_EQ(json::toText(value).isNull(), each.text == nullptr);
        EXPECT_EQ(json::toFlag(value), each.flag);
    }
}

TEST(JsonValues, ARealIsNaNUnlessItHoldsANumber)
{
    EXPECT_EQ(json::toReal("0.25"), 0.25);
    for (const char* other : {"", "null", "''", "'loud'", "true"})
        EXPECT_TRUE(std::isnan(json::toReal(jsonValue(other)))) << other;
}

TEST(JsonValues, AColourIsHexadecimalOnlyWithItsPrefix)
{
    // 0xAD0C32 is 11340850. Text without the prefix is read as decimal, which is why 'ad0c32'
    // below gives 0.
    for (const char* red : {"'0xad0c32'", "'0XAD0C32'", "11340850", "'11340850.7'"})
        EXPECT_EQ(json::toColour(jsonValue(red)), 0xAD0C32U) << red;
    for (const char* black : {"'ad0c32'", "'#ad0c32'", "'0x'", "'0xred'", "''", "null", ""})
        EXPECT_EQ(json::toColour(jsonValue(black)), 0U) << black;
}

} // namespace
} // namespace velmora
