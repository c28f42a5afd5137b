/*
 * Checks the report's CSV text: when a cell is quoted, and that numbers are formatted alike under
 * any global locale. The number test installs a locale with a decimal comma for the two calls it
 * is about and puts the old one back before it compares.
 */
#include "CsvWriter.h"

#include <gtest/gtest.h>

#include <clocale>
#include <locale>

namespace report {
namespace {

// A culture that writes "1,5" and groups thousands, as German does.
class CommaDecimal : public std::numpunct<char> {
protected:
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    // The character with the value 3, not the digit: groups of three.
    std::string do_grouping() const override { return "\3"; }
};

// A comma, a quote or a line break gets a cell quoted, and quotes inside it are doubled; a space
// does not, and an empty cell stays empty.
TEST(CsvWriterTest, HeaderThenRowsWithOnlyTheCellsThatNeedItQuoted) {
    CsvWriter csv({"seed", "milestone", "seconds"});
    csv.Row({"1", "park complete", "17.57"});
    csv.Row({"2", "Shelf, north", "3.00"});
    csv.Row({"3", "the \"big\" one", ""});
    csv.Row({"4", "two\nlines", "1.00"});

    EXPECT_EQ(csv.Contents(), "seed,milestone,seconds\n"
                              "1,park complete,17.57\n"
                              "2,\"Shelf, north\",3.00\n"
                              "3,\"the \"\"big\"\" one\",\n"
                              "4,\"two\nlines\",1.00\n");
}

TEST(CsvWriterTest, NumbersAreTheSameWhateverTheCulture) {
    // The locale owns the facet and deletes it with its last reference.
    const std::locale before = std::locale::global(std::locale(std::locale::classic(), new CommaDecimal));
    const std::string decimal = CsvWriter::Decimal(1234.5, 2);
    const std::string integer = CsvWriter::Integer(1234567);
    std::locale::global(before);

    EXPECT_EQ(decimal, "1234.50");
    EXPECT_EQ(integer, "1234567");
    struct Case {
        double value;
        int places;
        // A value that rounds to zero loses its minus sign: -0.001 gives 0.00.
        const char* expected;
    } cases[] = {{17.566667, 2, "17.57"}, {3.0, 2, "3.00"}, {-0.001, 2, "0.00"}, {-2.5, 1, "-2.5"}, {0.125, 0, "0"}};
    for (const Case& c : cases) {
        EXPECT_EQ(CsvWriter::Decimal(c.value, c.places), c.expected) << c.value;
    }
}

} // namespace
} // namespace report
