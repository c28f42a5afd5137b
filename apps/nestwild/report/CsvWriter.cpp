/*
 * Builds a CSV table as one growing string. The constructor writes the header and fixes the column
 * count, Row holds later lines to it, and both go through AppendLine, which does the quoting.
 * Integer and Decimal only make cell text; they touch no table.
 */
#include "CsvWriter.h"

#include <cassert>
#include <charconv>
#include <cmath>

namespace report {

namespace {

bool NeedsQuotes(const std::string& cell) {
    return cell.find_first_of(",\"\r\n") != std::string::npos;
}

} // namespace

CsvWriter::CsvWriter(const std::vector<std::string>& header) : _columns(header.size()) {
    AppendLine(header);
}

void CsvWriter::Row(const std::vector<std::string>& cells) {
    // Gone when NDEBUG is defined; the row is then appended whatever its length.
    assert(cells.size() == _columns && "a CSV row has one cell per column");
    AppendLine(cells);
}

void CsvWriter::AppendLine(const std::vector<std::string>& cells) {
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (i > 0) {
            _contents += ',';
        }
        if (!NeedsQuotes(cells[i])) {
            _contents += cells[i];
            continue;
        }
        // The cell a"b,c comes out as "a""b,c".
        _contents += '"';
        for (char c : cells[i]) {
            _contents += c;
            if (c == '"') {
                _contents += '"';
            }
        }
        _contents += '"';
    }
    _contents += '\n';
}

std::string CsvWriter::Integer(std::int64_t value) {
    return std::to_string(value);
}

std::string CsvWriter::Decimal(double value, int places) {
    // Infinity and NaN become an empty cell.
    if (!std::isfinite(value)) {
        return "";
    }
    // Neither the C locale nor the stream's decides the point: to_chars never looks.
    char buffer[64];
    auto [end, status] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, places);
    // Reached when the digits do not fit the buffer, as with 1e70 in fixed notation.
    if (status != std::errc()) {
        return "";
    }
    std::string text(buffer, end);
    // A value that rounds to zero from below would read "-0.00", as if it were another.
    if (text.front() == '-' && text.find_first_not_of("-0.") == std::string::npos) {
        // With two places -0.004 gives "-0.00" and ends as "0.00"; "-0.01" has another digit and
        // keeps its sign.
        text.erase(0, 1);
    }
    return text;
}

} // namespace report
