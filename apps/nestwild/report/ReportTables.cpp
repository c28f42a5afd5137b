/*
 * Flattens run records into two CSV texts, returned as strings for the caller to write. Both
 * methods walk the records in order and repeat the variant and seed in each row, so a row can be
 * read without its neighbours.
 */
#include "ReportTables.h"

#include "CsvWriter.h"

namespace report {

// The values in Row follow the column names by position, so a new column goes into both lists at
// the same place. A run that reached no milestone has no row here.
std::string ReportTables::Runs(const std::vector<RunRecord>& records) {
    CsvWriter csv({"variant", "seed", "milestone", "seconds", "coins", "built"});
    for (const RunRecord& record : records) {
        for (const RunRecord::Milestone& milestone : record.milestones) {
            csv.Row({record.variant, std::to_string(record.seed), milestone.name,
                     CsvWriter::Decimal(milestone.seconds, 2), CsvWriter::Integer(milestone.coins),
                     CsvWriter::Integer(milestone.built)});
        }
    }
    return csv.Contents();
}

// The same pairing by position holds here. Coins, earned and spent are copied as sampled, not as
// differences between seconds.
std::string ReportTables::Timeline(const std::vector<RunRecord>& records) {
    CsvWriter csv({"variant", "seed", "second", "coins", "earned", "spent", "built", "items", "visitors", "idle"});
    for (const RunRecord& record : records) {
        for (const RunRecord::Sample& sample : record.timeline) {
            csv.Row({record.variant, std::to_string(record.seed), CsvWriter::Integer(sample.second),
                     CsvWriter::Integer(sample.coins), CsvWriter::Integer(sample.earned),
                     CsvWriter::Integer(sample.spent), CsvWriter::Integer(sample.built),
                     CsvWriter::Integer(sample.items), CsvWriter::Integer(sample.visitors),
                     CsvWriter::Decimal(sample.idleSeconds, 2)});
        }
    }
    return csv.Contents();
}

} // namespace report
