// JSON values: whole numbers take the same shortest text as the general double routine.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include "cli/json_writer.h"
#include "text/text_writer.h"

namespace ledgora {
namespace {

// Runs the callback between the brackets of one array, so the commas between values are part of
// the result. The parameter is a plain function pointer, so a lambda passed here cannot capture.
// Finish comes before the text is returned.
std::string ArrayText(void (*write)(JsonWriter&)) {
    std::string text;
    TextWriter out(StringSink(text));
    JsonWriter json(out);
    json.BeginArray();
    write(json);
    json.EndArray();
    out.Finish();
    return text;
}

TEST(JsonWriter, NumbersReadBackAsTheSameDoubleInTheShortestText) {
    // The values sit around the points where the shortest form changes: 99700 stays plain, 100000
    // becomes 1e+05, and 120000 stays plain because 1.2e+05 is longer. Negative zero must keep its
    // sign, and 9007199254740992 is 2^53, above which not every whole number has its own double.
    const double values[] = {
        0,
        -0.0,
        1,
        -1,
        7,
        1200,
        99700,
        -99999,
        100000,
        -100000,
        120000,
        123456,
        1000000,
        1500000,
        1230000000,
        999999999999,
        1e15,
        1e15 + 1,
        -2e15,
        9007199254740991.0,
        9007199254740992.0,
        9007199254740994.0,
        1e20,
        0.5,
        -1234.6,
        1e-7,
        std::numeric_limits<double>::max(),
    };
    for (double value : values) {
        // The shortest text of a double needs at most 24 characters, so 40 is enough. to_chars
        // writes no terminator, hence the end pointer.
        char expected[40];
        auto end = std::to_chars(expected, expected + sizeof expected, value).ptr;
        std::string text;
        TextWriter out(StringSink(text));
        JsonWriter json(out);
        json.Number(value);
        out.Finish();
        EXPECT_EQ(text, std::string(expected, end)) << text;
    }
}

TEST(JsonWriter, IntegersCommasAndValuesThatAreNotNumbers) {
    EXPECT_EQ(ArrayText([](JsonWriter& json) {
                  for (long long value : {0LL, 9LL, 10LL, 999LL, 9999LL, 10000LL, -1LL, -32768LL}) {
                      json.Integer(value);
                  }
                  // JSON has no infinity or NaN, so both come out as null, the same text that Null
                  // writes.
                  json.Number(std::numeric_limits<double>::infinity());
                  json.Number(std::nan(""));
                  json.Null();
                  json.String("a\"\\\n");
              }),
              "[0,9,10,999,9999,10000,-1,-32768,null,null,null,\"a\\\"\\\\\\u000a\"]");
}

}  // namespace
}  // namespace ledgora
