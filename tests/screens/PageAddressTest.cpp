/*
 * Checks how an address is put together from a link and its values: a null string gives an empty
 * value, and é its two UTF-8 bytes, %C3%A9.
 */
#include "screens/PageAddress.h"

#include "support/Printers.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

TEST(PageAddress, EncodesTheValuesButNotTheLink)
{
    EXPECT_EQ(pageAddress("https://example.test/a%20b+c",
                          {{"key", QString()}, {"token", "a+/&=#% \u00e9-._~"}, {"newsId", 0}}),
              "https://example.test/a%20b+c?key=&token=a%2B%2F%26%3D%23%25%20%C3%A9-._~&newsId=0");
}

} // namespace
} // namespace velmora
