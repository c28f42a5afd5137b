#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace report {

// A CSV table in memory: a header, then rows of as many cells. Cells holding a
// comma, a quote or a line break are quoted (quotes doubled). Numbers are
// written by the helpers below, with a point whatever the culture, so the
// same runs give the same bytes on every machine.
class CsvWriter {
public:
    explicit CsvWriter(const std::vector<std::string>& header);

    // As many cells as the header has columns.
    void Row(const std::vector<std::string>& cells);
    const std::string& Contents() const { return _contents; }

    static std::string Integer(std::int64_t value);
    static std::string Decimal(double value, int places);

private:
    void AppendLine(const std::vector<std::string>& cells);

    std::size_t _columns = 0;
    std::string _contents;
};

} // namespace report
